/*
 * Models a scrolling text screen as an array of cells and paints it on request. Text passes
 * through put() one character at a time, which stores it, moves the cursor and scrolls when the
 * last row is passed. The cursor counts from 1, while the cell array and the drawing calls count
 * from 0.
 */
#include "platform/text_console/text_console.h"

#include <algorithm>

namespace platform::text_console {
namespace {

constexpr uint8_t kLightGrey = 7, kBlack = 0;
constexpr ConsoleCell kBlank{' ', kLightGrey, kBlack};
constexpr int kTabWidth = 8;

}  // namespace

TextConsole::TextConsole() {
    for (auto& row : cells_) row.fill(kBlank);
}

void TextConsole::write(std::string_view text) {
    for (const char c : text) put(static_cast<unsigned char>(c));
}

// Moving the cursor forgets a wrap, so a '\n' written next does start a new row.
void TextConsole::set_cursor(TextCursor at) {
    cursor_ = at;
    just_wrapped_ = false;
}

void TextConsole::put(unsigned char c) {
    if (c == '\n') {
        // After exactly 80 characters the cursor is already on the next row, so the first '\n'
        // adds nothing and a second one leaves an empty row.
        if (!just_wrapped_) next_row();
        just_wrapped_ = false;
        return;
    }
    just_wrapped_ = false;
    if (c == '\t') {
        // From column 3 this gives 9; from column 75 it would give 81, so it stops at 80. Cells
        // passed over keep their characters.
        cursor_.col = std::min(kTextColumns, (cursor_.col - 1) / kTabWidth * kTabWidth + kTabWidth + 1);
        return;
    }
    cells_[cursor_.row - 1][cursor_.col - 1] = {c, kLightGrey, kBlack};
    if (++cursor_.col > kTextColumns) {
        next_row();
        just_wrapped_ = true;
    }
}

void TextConsole::next_row() {
    cursor_.col = 1;
    if (cursor_.row < kTextModeRows) {
        ++cursor_.row;
        return;
    }
    std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
    cells_.back().fill(kBlank);
    // Lets holders of an earlier cursor position work out how far its row has since moved up.
    ++scrolled_;
}

std::string TextConsole::row_text(int row) const {
    std::string text;
    for (const ConsoleCell& cell : cells_[row]) text.push_back(static_cast<char>(cell.ch));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void TextConsole::draw(uint8_t* pixels, bool cursor_on) const {
    // Blackens the whole screen first, since the 25 rows of cells cover only 400 of its 480 lines.
    std::fill(pixels, pixels + kScreenWidth * kScreenHeight, kBlack);
    for (int row = 0; row < kTextModeRows; ++row)
        for (int col = 0; col < kTextColumns; ++col) draw_console_cell(pixels, row, col, cells_[row][col]);
    if (cursor_on) draw_console_cursor(pixels, cursor_.row - 1, cursor_.col - 1, kLightGrey);
}

}  // namespace platform::text_console
