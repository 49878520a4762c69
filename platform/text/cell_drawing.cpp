/*
 * Turns cell positions into offsets in a 640-pixel-wide buffer of colour indices and paints there,
 * without clipping, so callers must keep cells on the screen.
 */
#include "platform/text/cell_drawing.h"

#include <cstddef>

#include "platform/graphics/font.h"

namespace platform {
namespace {

constexpr int kCursorFirstLine = 13, kCursorLastLine = 14;

// Row 1, column 2 gives x = 16 and y = 40 + 16 = 56, so the offset is 56 × 640 + 16 = 35856.
uint8_t* cell_origin(uint8_t* pixels, int row, int col) {
    const int x = col * kCellWidth, y = kTextModeTop + row * kCellHeight;
    return pixels + static_cast<size_t>(y) * kScreenWidth + x;
}

}  // namespace

void draw_glyph(uint8_t* pixels, int x, int y, ConsoleCell cell) {
    const uint8_t* glyph = glyph8x16(cell.ch);
    uint8_t* line = pixels + static_cast<size_t>(y) * kScreenWidth + x;
    // Each glyph byte is one scan line with its top bit leftmost; clear bits paint the background,
    // so the old cell is fully replaced.
    for (int dy = 0; dy < kCellHeight; ++dy, line += kScreenWidth)
        for (int dx = 0; dx < kCellWidth; ++dx) line[dx] = (glyph[dy] & (0x80 >> dx)) ? cell.fg : cell.bg;
}

void draw_console_cell(uint8_t* pixels, int row, int col, ConsoleCell cell) {
    draw_glyph(pixels, col * kCellWidth, kTextModeTop + row * kCellHeight, cell);
}

void draw_console_cursor(uint8_t* pixels, int row, int col, uint8_t colour) {
    uint8_t* line = cell_origin(pixels, row, col) + kCursorFirstLine * kScreenWidth;
    for (int y = kCursorFirstLine; y <= kCursorLastLine; ++y, line += kScreenWidth)
        for (int x = 0; x < kCellWidth; ++x) line[x] = colour;
}

}  // namespace platform
