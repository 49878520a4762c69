#pragma once
// Console text on the graphics screen: the text cursor on its 80 × 30
// cells, and the characters written there.
#include "platform/text/text_grid.h"

namespace platform {

TextCursor text_cursor();
void set_text_cursor(TextCursor at);
// Writes one character at the text cursor and moves it on, wrapping at the
// last column and scrolling past the last row; '\n' starts the next row.
void put_text_char(unsigned char c);
// How many rows the text has scrolled up since the program started.
long text_scroll_count();

}  // namespace platform
