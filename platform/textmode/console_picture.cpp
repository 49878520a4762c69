#include "platform/textmode/console_picture.h"

#include "platform/font.h"

namespace platform::textmode {
namespace {

// The scan lines of a cell that the cursor covers, as a VGA text mode
// draws its underline cursor.
constexpr int kCursorFirstLine = 13, kCursorLastLine = 14;

uint8_t* cell_origin(IndexedPicture& picture, int row, int col) {
    const int x = col * kCellWidth, y = kConsoleTop + row * kCellHeight;
    return &picture.pixels[static_cast<size_t>(y) * picture.width + x];
}

void draw_cell(IndexedPicture& picture, int row, int col, const Cell& cell) {
    const uint8_t* glyph = glyph8x16(cell.ch);
    uint8_t* line = cell_origin(picture, row, col);
    for (int y = 0; y < kCellHeight; ++y, line += picture.width)
        for (int x = 0; x < kCellWidth; ++x) line[x] = (glyph[y] & (0x80 >> x)) ? cell.fg : cell.bg;
}

void draw_cursor(IndexedPicture& picture, const Terminal& terminal) {
    const Cursor cursor = terminal.cursor();
    if (!cursor.visible || cursor.row < 0 || cursor.row >= kRows || cursor.col < 0 || cursor.col >= kColumns) return;
    const uint8_t colour = terminal.cell(cursor.row, cursor.col).fg;
    uint8_t* line = cell_origin(picture, cursor.row, cursor.col) + kCursorFirstLine * picture.width;
    for (int y = kCursorFirstLine; y <= kCursorLastLine; ++y, line += picture.width)
        for (int x = 0; x < kCellWidth; ++x) line[x] = colour;
}

}  // namespace

void render_console(const Terminal& terminal, bool cursor_on, IndexedPicture& picture) {
    picture.width = kScreenWidth;
    picture.height = kScreenHeight;
    picture.pixels.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
    picture.palette.assign(kStandardPalette, kStandardPalette + 16);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) draw_cell(picture, row, col, terminal.cell(row, col));
    if (cursor_on) draw_cursor(picture, terminal);
}

}  // namespace platform::textmode
