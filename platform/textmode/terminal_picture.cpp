/*
 * Redraws the whole console from the emulator's cells into an indexed picture, keeping nothing of
 * the previous frame, and puts the cursor on last.
 */
#include "platform/textmode/terminal_picture.h"

#include "platform/text/cell_drawing.h"

namespace platform::textmode {


void render_console(const TerminalEmulator& terminal, bool cursor_on, IndexedPicture& picture) {
    picture.width = kScreenWidth;
    picture.height = kScreenHeight;
    // 25 rows of 16 pixels cover 400 of the 480 lines; the rest keep index 0.
    picture.pixels.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
    picture.palette.assign(kStandardPalette, kStandardPalette + 16);
    for (int row = 0; row < kTextModeRows; ++row) {
        for (int col = 0; col < kTextColumns; ++col) {
            const Cell cell = terminal.cell(row, col);
            draw_console_cell(picture.pixels.data(), row, col, {cell.ch, cell.fg, cell.bg});
        }
    }
    const Cursor cursor = terminal.cursor();
    // The range tests must precede cell(), as libvterm fills in nothing for a position off the
    // grid.
    if (cursor_on && cursor.visible && cursor.row >= 0 && cursor.row < kTextModeRows && cursor.col >= 0 &&
        cursor.col < kTextColumns) {
        draw_console_cursor(picture.pixels.data(), cursor.row, cursor.col,
                            terminal.cell(cursor.row, cursor.col).fg);
    }
}

}  // namespace platform::textmode
