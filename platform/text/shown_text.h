#pragma once
// The text that the graphics screen shows, held as rows of console cells:
// what outtext and console text drew there, less what a bar or a cleared
// screen has covered since. A backend may tell it to those who do not read
// the screen itself (the page's live region, for screen readers).
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// `text` drawn from pixel (x, y), each character `width` × `height` pixels
// and `width` to the right of the one before: a character lands in the
// console cell under its middle, over what that cell held.
void text_drawn(long x, long y, int width, int height, std::string_view text);
// A filled area, its corners included: the cells whose middles it covers
// hold no text any more.
void area_covered(long left, long top, long right, long bottom);
// Console text scrolled up by one row.
void shown_text_scrolled();
void shown_text_cleared();

// The rows that hold text, top to bottom, in code page 437, each without
// the blanks it ends with. A row that a filled area has emptied since the
// last call gives the text it held last, so that what a run's last
// generation said is still told at the wait after the run.
std::vector<std::string> take_shown_text();

}  // namespace platform
