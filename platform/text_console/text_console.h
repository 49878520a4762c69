#pragma once
// The text console that the line editor runs on where there is no
// terminal: 80 × 25 cells of light grey on black, written as a terminal
// writes plain text. '\n' starts the next row, '\t' moves to the next
// multiple of eight columns; text wraps past the last column and scrolls
// up past the last row.
#include <array>
#include <string>
#include <string_view>

#include "platform/text/cell_drawing.h"

namespace platform::text_console {

class TextConsole final {
public:
    TextConsole();

    void write(std::string_view text);

    TextCursor cursor() const { return cursor_; }
    void set_cursor(TextCursor at);
    // Writes one character at the cursor and moves it on.
    void put(unsigned char c);
    // How many rows it has scrolled up so far.
    long scroll_count() const { return scrolled_; }

    // Rows and columns count from 0.
    ConsoleCell cell(int row, int col) const { return cells_[row][col]; }
    // The characters of one row, without its trailing blanks.
    std::string row_text(int row) const;

    // Draws the console into 640 × 480 colour indices, with the underline
    // cursor when `cursor_on`.
    void draw(uint8_t* pixels, bool cursor_on) const;

private:
    void next_row();

    std::array<std::array<ConsoleCell, kTextColumns>, kTextModeRows> cells_;
    TextCursor cursor_{1, 1};
    long scrolled_ = 0;
    // The last character filled the last column and the cursor moved on to
    // the next row: a '\n' now ends that row and adds no empty one.
    bool just_wrapped_ = false;
};

}  // namespace platform::text_console
