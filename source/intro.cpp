// The line-and-circle animation that opens and closes the program, and the
// title and credits panels shown over it.
#include "platform/console.h"
#include "platform/graphics.h"
#include "source/mervo.h"
#include "source/screen_text.h"

namespace {

constexpr int kBlue = 1, kWhite = 15;

void say(int x, int y, const char* line) {
    moveto(x, y);
    outtext(line);
}

// A white outline with a solid blue band inside it. The outline takes the
// drawing colour that the animation left, which is white.
void panel(int bottom) {
    Box(50, 190, getmaxx() - 50, bottom);
    setfillstyle(SOLID_FILL, kBlue);
    setcolor(kWhite);
    bar(51, 191, getmaxx() - 51, bottom - 1);
}

void wait_then_clear() {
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
    panel(250);
    say(125, 195, text::kTitlePanelHeading);
    say(125, 210, text::kTitlePanelAuthors);
    say(125, 225, text::kTitlePanelNotice);
    say(125, 240, text::kTitlePanelStart);
    wait_then_clear();
}

void Credits() {
    panel(270);
    say(125, 195, text::kCreditsHeading);
    say(110, 210, text::kCreditsContact);
    say(100, 225, text::kCreditsRequest1);
    say(125, 240, text::kCreditsRequest2);
    say(125, 255, text::kCreditsExit);
    wait_then_clear();
}
