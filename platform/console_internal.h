#pragma once
// Pieces of the console that its parts share with each other.
#include <cstdint>

#include "platform/backend.h"

namespace platform {

// Takes the next key from the queue, waiting for one when it is empty;
// `wait` says what for.
uint8_t pop_key(KeyWait wait = KeyWait::kAnyKey);

// Text cells of the console on the graphics screen.
constexpr int kTextColumns = 80;
constexpr int kTextRows = 30;

struct TextCursor {
    int col;  // 1-based
    int row;  // 1-based
};
TextCursor text_cursor();
void set_text_cursor(TextCursor at);
// Writes one character at the text cursor and moves it on, wrapping at the
// last column and scrolling past the last row; '\n' starts the next row.
void put_text_char(unsigned char c);
// How many rows the text has scrolled up since the program started.
long text_scroll_count();

}  // namespace platform
