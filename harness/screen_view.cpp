/*
 * Reads the main screen at fixed positions, text through the screen reader's fonts and each cell
 * from a single pixel, its block's top left.
 */
#include "harness/screen_view.h"

#include "harness/screen_reader.h"

namespace {

constexpr int kLive = 14;
constexpr char kPassesPrompt[] = "Enter Number of passes \xFE\xFE\xFE\xFE\xFE> ";

}  // namespace

// Each cell is a 7 × 4 block from (4, 72) on.
int cell_colour(const platform::IndexedPicture& screen, int row, int col) {
    // The last cell, row 99 and column 90, is read at (634, 468).
    return screen.at(4 + 7 * col, 72 + 4 * row);
}

std::string message_text(const platform::IndexedPicture& screen) {
    const std::string text = console_text(screen, 4, 2, 79);  // column 80 holds the box's edge
    // On a blank row the search gives npos, and npos + 1 wraps to 0, leaving an empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool shows_passes_prompt(const platform::IndexedPicture& screen) {
    return graphics_text(screen, 2, 50, sizeof kPassesPrompt - 1) == kPassesPrompt;
}

CellList live_cells(const platform::IndexedPicture& screen) {
    CellList live;
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c <= 90; ++c)
            if (cell_colour(screen, r, c) == kLive) live.emplace_back(r, c);
    return live;
}
