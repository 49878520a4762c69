/*
 * Rebuilds the whole picture from the terminal's cells on each call, keeping nothing from the
 * previous frame, then lays the cursor on top.
 */
#include "platform/textmode/console_picture.h"

#include "platform/text/console_cells.h"

namespace platform::textmode {

static_assert(kColumns == kConsoleColumns && kRows == kConsoleRows);

void render_console(const Terminal& terminal, bool cursor_on, IndexedPicture& picture) {
    picture.width = kScreenWidth;
    picture.height = kScreenHeight;
    // Zero fills the bands above and below the text, which no cell paints.
    picture.pixels.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
    picture.palette.assign(kStandardPalette, kStandardPalette + 16);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const Cell cell = terminal.cell(row, col);
            draw_console_cell(picture.pixels.data(), row, col, {cell.ch, cell.fg, cell.bg});
        }
    }
    const Cursor cursor = terminal.cursor();
    // The range check keeps an off-grid cursor from being drawn outside its cell grid.
    if (cursor_on && cursor.visible && cursor.row >= 0 && cursor.row < kRows && cursor.col >= 0 &&
        cursor.col < kColumns) {
        // Must follow the cells, which would paint over it; it takes the foreground of the cell
        // beneath.
        draw_console_cursor(picture.pixels.data(), cursor.row, cursor.col,
                            terminal.cell(cursor.row, cursor.col).fg);
    }
}

}  // namespace platform::textmode
