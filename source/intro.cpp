// The line-and-circle animation that opens and closes the program, and the
// title and credits panels shown over it.
#include <initializer_list>

#include "platform/console.h"
#include "platform/graphics.h"
#include "source/mervo.h"
#include "source/random.h"
#include "source/screen_text.h"

namespace {

constexpr int kBlue = 1, kWhite = 15;

void say(int x, int y, const char* line) {
    moveto(x, y);
    outtext(line);
}

struct PanelLine {
    int x;
    const char* text;
};

// A white outline with a solid blue band inside it and the lines of text on
// it, 15 pixels apart from y = 195; then a key, and the screen is cleared.
// The outline takes the drawing colour that the animation left: white.
void show_panel(int bottom, std::initializer_list<PanelLine> lines) {
    Box(50, 190, getmaxx() - 50, bottom);
    setfillstyle(SOLID_FILL, kBlue);
    setcolor(kWhite);
    bar(51, 191, getmaxx() - 51, bottom - 1);
    int y = 195;
    for (const PanelLine& line : lines) {
        say(line.x, y, line.text);
        y += 15;
    }
    getch();
    cleardevice();
}

}  // namespace

void DOODLE() {
    cleardevice();
    randomize();
    for (int k = 0; k < 2; ++k) {
        const int maxx = getmaxx(), maxy = getmaxy();
        // Sweep across: line i joins (i, 0) to (maxx - i, maxy).
        for (int i = 0, x1 = 0, x2 = maxx; i < getmaxx(); ++i, ++x1, --x2) {
            setcolor(random(8));
            line(x1, 0, x2, maxy);
        }
        // Sweep down: the line keeps turning through the middle.
        for (int y1 = 0, y2 = maxy; y1 < getmaxy(); ++y1, --y2) {
            setcolor(random(8));
            line(maxx, y1, 0, y2);
        }
    }
    const int midx = getmaxx() / 2, midy = getmaxy() / 2;
    for (int rad = midy; rad >= 1; --rad) {
        setcolor(random(8));
        circle(midx, midy, rad);
    }
    setcolor(kWhite);
    say(225, 225, text::kPressAnyKey);
}

void OpenMessage() {
    show_panel(250, {{125, text::kTitlePanelHeading},
                     {125, text::kTitlePanelAuthors},
                     {125, text::kTitlePanelNotice},
                     {125, text::kTitlePanelStart}});
}

void Credits() {
    show_panel(270, {{125, text::kCreditsHeading},
                     {110, text::kCreditsContact},
                     {100, text::kCreditsRequest1},
                     {125, text::kCreditsRequest2},
                     {125, text::kCreditsExit}});
}
