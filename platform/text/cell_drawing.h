#pragma once
// Text cells drawn with the 8 × 16 font on the 640 × 480 screen: the cells
// of the 80 × 25 text console (text_grid.h), any glyph, and the cursor.
#include <chrono>
#include <cstdint>

#include "platform/text/text_grid.h"

namespace platform {

struct ConsoleCell {
    unsigned char ch;  // code page 437
    uint8_t fg, bg;    // palette indices
};

// `pixels` is 640 × 480 colour indices, row by row. Rows and columns
// count from 0.
void draw_console_cell(uint8_t* pixels, int row, int col, ConsoleCell cell);
// A character's 8 × 16 cell anywhere on the screen, its top left at (x, y).
void draw_glyph(uint8_t* pixels, int x, int y, ConsoleCell cell);
// The underline cursor blinks: lit for this long, then dark for as long.
constexpr std::chrono::milliseconds kCursorBlink{250};

// Whether the blinking cursor is lit `since_start` after the console opened:
// lit at first.
inline bool cursor_lit(std::chrono::steady_clock::duration since_start) {
    return (since_start / kCursorBlink) % 2 == 0;
}

// The underline cursor, on the scan lines a VGA text mode draws it on.
void draw_console_cursor(uint8_t* pixels, int row, int col, uint8_t colour);

}  // namespace platform
