/*
 * Keeps a grid of characters in step with what is drawn on the graphics screen, without reading
 * pixels. Drawn text fills cells, filled areas and clears empty them, and scrolling shifts them
 * up. Before a filled area empties cells, their row is copied aside, and take_shown_text() falls
 * back on that copy when the row is blank. Each take ends the use of the copies made so far.
 */
#include "platform/text/shown_text.h"

#include <algorithm>
#include <cstring>

#include "platform/text/text_grid.h"

namespace platform {
namespace {

using Row = char[kTextColumns];

// 0 where a cell holds no text.
Row cells[kGraphicsTextRows];
// Each row as it was when a filled area last emptied part of it, since the
// last take_shown_text().
Row covered[kGraphicsTextRows];
// Whether the copy in `covered` counts; the copy itself is never wiped.
bool was_covered[kGraphicsTextRows];

std::string text_of(const Row& row) {
    std::string text(row, row + kTextColumns);
    std::replace(text.begin(), text.end(), '\0', ' ');
    // In a blank row the search gives npos, and npos + 1 is 0, so the whole string is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

void text_drawn(long x, long y, int width, int height, std::string_view text) {
    const long row = (y + height / 2) / kCellHeight;
    // The sum is tested before division because division rounds towards zero: a middle at -5 would
    // otherwise land in row 0.
    if (y + height / 2 < 0 || row >= kGraphicsTextRows) return;
    for (const char c : text) {
        const long middle = x + width / 2;
        if (middle >= 0 && middle / kCellWidth < kTextColumns) cells[row][middle / kCellWidth] = c;
        x += width;
    }
}

void area_covered(long left, long top, long right, long bottom) {
    for (int row = 0; row < kGraphicsTextRows; ++row) {
        const long middle_y = row * kCellHeight + kCellHeight / 2;
        if (middle_y < top || middle_y > bottom) continue;
        bool emptied = false;
        for (int col = 0; col < kTextColumns; ++col) {
            const long middle_x = col * kCellWidth + kCellWidth / 2;
            if (middle_x < left || middle_x > right || !cells[row][col]) continue;
            // Copied once per call, before the first cell goes, so the copy holds the whole row. A
            // later area that empties more of the row replaces it with what was left by then.
            if (!emptied) std::memcpy(covered[row], cells[row], sizeof covered[row]);
            emptied = was_covered[row] = true;
            cells[row][col] = 0;
        }
    }
}

void shown_text_scrolled() {
    std::memmove(cells[0], cells[1], sizeof cells - sizeof cells[0]);
    std::memset(cells[kGraphicsTextRows - 1], 0, sizeof cells[0]);
}

// Makes no copies, though those from earlier filled areas still count.
void shown_text_cleared() { std::memset(cells, 0, sizeof cells); }

std::vector<std::string> take_shown_text() {
    std::vector<std::string> rows;
    for (int row = 0; row < kGraphicsTextRows; ++row) {
        std::string text = text_of(cells[row]);
        if (text.empty() && was_covered[row]) text = text_of(covered[row]);
        was_covered[row] = false;
        if (!text.empty()) rows.push_back(text);
    }
    return rows;
}

}  // namespace platform
