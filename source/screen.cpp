// The fixed main screen (frame, title bar, menu bar, message box) and the
// display of one generation in the cell area below them.
#include <cstdint>

#include "platform/console.h"
#include "platform/graphics.h"
#include "source/mervo.h"
#include "source/screen_text.h"

namespace {

constexpr int kBlue = 1, kGreen = 2, kRed = 4, kMagenta = 5, kYellow = 14;

// Cell (row, col) is one pixel; neighbours lie 7 pixels apart across and 4
// down, so most of the cell area shows the background.
constexpr int cell_x(int col) { return 4 + 7 * col; }
constexpr int cell_y(int row) { return 72 + 4 * row; }

}  // namespace

void Box(int left, int top, int right, int bottom) { rectangle(left, top, right, bottom); }

void changebox() {
    setfillstyle(SOLID_FILL, kBlue);
    Box(1, 42, getmaxx(), 67);
    bar(2, 43, getmaxx() - 1, 66);
}

void fullrec() { rectangle(0, 0, getmaxx(), getmaxy()); }

void LiFe::HEADING() {
    setfillstyle(SOLID_FILL, kGreen);
    Box(1, 0, getmaxx(), 19);
    bar(2, 1, getmaxx() - 1, 18);
    moveto(230, 5);
    outtext(text::kTitle);
    Box(1, 21, getmaxx(), 40);
    setfillstyle(SOLID_FILL, kMagenta);
    bar(2, 22, getmaxx() - 1, 39);
    moveto(3, 26);
    outtext(text::kMenu);
}

void LiFe::DISPLAY() {
    // Every cell is drawn, dead ones too, so the new generation replaces the
    // old one pixel for pixel with no clearing first.
    for (int i = 0; i < kGridSize; ++i) {
        const int16_t* row = critters[i];
        putpixel_row(cell_x(0), cell_y(i), cell_x(1) - cell_x(0), kGridSize,
                     [row](int j) { return row[j] == 1 ? kYellow : kRed; });
    }
    changebox();
    gotoxy(2, 4);
    cprintf(text::kStatusLine, gen, static_cast<int16_t>(PASSES - gen));
    ++gen;
}
