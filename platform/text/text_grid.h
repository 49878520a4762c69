#pragma once
// The grids of text cells that the screen shows, in 8 × 16 cells of the
// console font: 80 × 30 over the whole graphics screen for console text in
// graphics mode, and 80 × 25 in text mode, in the middle with black bands
// above and below, as an 80 × 25 text mode shows on a 480-line display.
#include "platform/graphics/screen.h"

namespace platform {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr int kTextColumns = kScreenWidth / kCellWidth;
constexpr int kGraphicsTextRows = kScreenHeight / kCellHeight;
constexpr int kTextModeRows = 25;
constexpr int kTextModeTop = (kScreenHeight - kTextModeRows * kCellHeight) / 2;

// A cell of a text grid.
struct TextCursor {
    int col;  // 1-based
    int row;  // 1-based
};

}  // namespace platform
