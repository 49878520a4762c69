/*
 * Cuts one row of text cells out of the console picture, turns it into a white-on-black picture of
 * its own and has the screen reader turn that into text.
 */
#include "tests/textmode/console_reading.h"

#include "harness/screen_reader.h"
#include "platform/textmode/terminal_picture.h"

std::string console_row(const platform::IndexedPicture& picture, int row) {
    using namespace platform;
    using namespace platform::textmode;
    // The screen reader reads white strokes in the top row of cells.
    platform::IndexedPicture lit;
    lit.width = picture.width;
    lit.height = kCellHeight;
    const int top = kTextModeTop + row * kCellHeight;
    for (int y = top; y < top + kCellHeight; ++y)
        for (int x = 0; x < picture.width; ++x) lit.pixels.push_back(picture.at(x, y) != 0 ? 15 : 0);
    const std::string text = console_text(lit, 1);
    // For a blank row the search gives npos, and npos + 1 wraps to 0, which leaves an empty
    // string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}
