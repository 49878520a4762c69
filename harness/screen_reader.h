#pragma once
// Reads text back off a picture of the screen with the program's own
// fonts, so tests can assert what the user sees.
#include <string>

#include "platform/pictures/png.h"

// Console text in the 8 × 16 cells of text row `row` (from 1), columns
// `first` to `last`; a cell that matches no glyph reads as '?'.
std::string console_text(const platform::IndexedPicture& picture, int row, int first = 1, int last = 80);

// Graphics text drawn in colour `color` from (x, y), `count` characters of
// the 8 × 8 font; a cell that matches no glyph reads as '?'.
std::string graphics_text(const platform::IndexedPicture& picture, int x, int y, int count, int color = 15);
