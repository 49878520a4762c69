// A small program on the window backend that the window tests drive.
//   window_probe picture FILE   draws a known picture, writes it to FILE as
//                               a PNG, says "ready", then prints each key
//                               until Esc
//   window_probe reopened FILE  the same, after closing graphics once and
//                               opening it again
//   window_probe draw           says "drawing" and draws lines until the
//                               window is closed
//   window_probe command CMD    says "running", runs CMD in text mode and
//                               prints its status
// Without a display it does what the program does: prints the graphics
// error, waits for a key and halts.
#include <cstdio>
#include <cstring>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/pictures/png.h"
#include "platform/process/host.h"
#include "platform/title/program_title.h"

namespace {

constexpr int kEscape = 27;

void draw_picture() {
    setbkcolor(1);
    for (int color = 0; color < 16; ++color) {
        setfillstyle(SOLID_FILL, color);
        bar(color * 40, 0, color * 40 + 39, 99);
    }
    for (int i = 0; i < 16; ++i) {
        setcolor(15 - i);
        line(0, 110 + i * 20, 639, 479 - i * 20);
    }
    setcolor(14);
    rectangle(100, 150, 539, 400);
    circle(320, 275, 100);
    moveto(260, 130);
    outtext("Window probe");
}

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void print_keys_until_escape() {
    say("ready");
    for (;;) {
        const int key = getch();
        std::printf("%d\n", key);
        std::fflush(stdout);
        if (key == kEscape) return;
    }
}

[[noreturn]] void draw_forever() {
    say("drawing");
    for (int i = 0;; ++i) {
        setcolor(i % 16);
        line(0, i % 480, 639, 479 - i % 480);
    }
}

int halt_on_graphics_error(int error) {
    std::printf("Graphics error: %s\n", grapherrormsg(error));
    std::printf("Press any key to halt:");
    const int key = getch();
    std::printf("\nkey %d\n", key);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Named as the program names its window, where the tests look for it.
    set_title_part("Life Simulation Program");
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    int error = graphresult();
    if (error == grOk && argc == 3 && std::strcmp(argv[1], "reopened") == 0) {
        closegraph();
        initgraph(&driver, &mode, "");
        error = graphresult();
    }
    if (error != grOk) return halt_on_graphics_error(error);
    if (argc == 3 && (std::strcmp(argv[1], "picture") == 0 || std::strcmp(argv[1], "reopened") == 0)) {
        draw_picture();
        if (!platform::write_png(argv[2], platform::picture_of(platform::screen))) return 2;
        print_keys_until_escape();
    } else if (argc == 2 && std::strcmp(argv[1], "draw") == 0) {
        draw_forever();
    } else if (argc == 3 && std::strcmp(argv[1], "command") == 0) {
        restorecrtmode();
        say("running");
        const int status = dos::system(argv[2]);
        setgraphmode(getgraphmode());
        std::printf("status %d\n", status);
    } else {
        std::fprintf(stderr, "usage: window_probe picture FILE | reopened FILE | draw | command CMD\n");
        return 2;
    }
    closegraph();
    return 0;
}
