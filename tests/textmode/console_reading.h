#pragma once
// Reads the text console's picture back as text, with the screen reader
// and the program's own 8 × 16 font.
#include <string>

#include "platform/pictures/png.h"

// Row `row` (from 0) of the console in `picture`, without trailing blanks.
// Any pixel off the black background counts as lit, so a cell with the
// cursor in it reads as '?'.
std::string console_row(const platform::IndexedPicture& picture, int row);
