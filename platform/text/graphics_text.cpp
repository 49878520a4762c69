// Console text on the graphics screen: 80 × 30 cells of 8 × 16 pixels, each
// character painting its whole cell, white on colour 0.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/graphics/screen.h"
#include "platform/keys/key_queue.h"
#include "platform/text/cell_drawing.h"
#include "platform/text/graphics_text.h"
#include "platform/text/shown_text.h"

namespace platform {
namespace {

constexpr uint8_t kTextColor = 15;

// Both parts count from 1. put_text_char() wraps as soon as a row is full, so between characters
// the column stays at 80 or less, given a valid start.
TextCursor cursor{1, 1};
// Only ever grows. Line input compares two readings to find how many rows an echoed character has
// moved up since it was drawn.
long scrolled = 0;

// The regions overlap, hence memmove. The shown-text rows have to move with the pixels, or later
// characters would be recorded beside text from the wrong row.
void scroll_up() {
    constexpr size_t row_bytes = sizeof screen.pixel[0];
    std::memmove(screen.pixel[0], screen.pixel[kCellHeight], row_bytes * (kScreenHeight - kCellHeight));
    std::memset(screen.pixel[kScreenHeight - kCellHeight], 0, row_bytes * kCellHeight);
    shown_text_scrolled();
    ++scrolled;
}

// On row 30 the cursor stays put and the picture moves up beneath it.
void next_row() {
    cursor.col = 1;
    if (cursor.row < kGraphicsTextRows) {
        ++cursor.row;
    } else {
        scroll_up();
    }
}

// Column 3, row 2 has its top left at pixel (16, 16). The character is also recorded as shown
// text, since pixels cannot be read back as characters.
void paint_cell(unsigned char c, int col, int row) {
    const int x = (col - 1) * kCellWidth, y = (row - 1) * kCellHeight;
    draw_glyph(&screen.pixel[0][0], x, y, {c, kTextColor, 0});
    text_drawn(x, y, kCellWidth, kCellHeight, std::string_view(reinterpret_cast<const char*>(&c), 1));
}

}  // namespace

TextCursor text_cursor() { return cursor; }
void set_text_cursor(TextCursor at) { cursor = at; }
long text_scroll_count() { return scrolled; }

void put_text_char(unsigned char c) {
    if (c == '\n') return next_row();
    if (c == '\r') {
        cursor.col = 1;
        return;
    }
    paint_cell(c, cursor.col, cursor.row);
    // Filling column 80 wraps at once, so a '\n' straight after a full row leaves an empty row.
    if (++cursor.col > kTextColumns) next_row();
}

}  // namespace platform

int getch() { return platform::pop_key(); }

void gotoxy(int col, int row) {
    using namespace platform;
    // A position off the grid leaves the cursor where it was; nothing is clamped.
    if (col < 1 || col > kTextColumns || row < 1 || row > kGraphicsTextRows) return;
    set_text_cursor({col, row});
}

void _setcursortype(int) {
    // No cursor is ever drawn on the graphics screen; text mode draws its own.
}

int cprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up `args`, so the pass that formats needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return length;
    }
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    // Counting to `length` leaves out the terminator but still writes a zero byte that %c put in
    // the text.
    for (int i = 0; i < length; ++i) platform::put_text_char(static_cast<unsigned char>(text[i]));
    platform::backend().text_written({text.data(), static_cast<size_t>(length)});
    return length;
}
