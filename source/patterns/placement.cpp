/*
 * Centres a pattern by its bounding box: one row shift and one column shift, worked out from the
 * box, move every run alike. Runs are clipped to the interior only after shifting, so their own
 * coordinates may be negative or far out.
 */
#include "source/patterns/placement.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int64_t kFirst = kInteriorFirst, kLast = kInteriorLast;
constexpr int64_t kInterior = kInteriorSize;
constexpr int64_t kShownColumns = 90;         // columns 1 to 90 are on screen

// Rounds down for negatives too, where plain division rounds towards zero: -3 gives -2. A pattern
// 3 rows too high thus loses 2 at the top, 1 at the bottom.
int64_t floor_half(int64_t n) { return n >= 0 ? n / 2 : -((-n + 1) / 2); }

struct Bounds {
    int64_t top = std::numeric_limits<int64_t>::max(), left = top;
    int64_t bottom = std::numeric_limits<int64_t>::min(), right = bottom;
};

Bounds bounds_of(const std::vector<LiveRun>& live) {
    Bounds box;
    for (const LiveRun& run : live) {
        box.top = std::min(box.top, run.row);
        box.bottom = std::max(box.bottom, run.row);
        box.left = std::min(box.left, run.col);
        box.right = std::max(box.right, run.col + run.length - 1);
    }
    return box;
}

}  // namespace

bool place_pattern(const std::vector<LiveRun>& live, Grid& grid) {
    // Without a run the box keeps its extreme start values, and the height below would overflow.
    if (live.empty()) return false;
    const Bounds box = bounds_of(live);
    const int64_t height = box.bottom - box.top + 1, width = box.right - box.left + 1;
    const int64_t row_shift = kFirst + floor_half(kInterior - height) - box.top;
    const int64_t room = width > kShownColumns ? kInterior : kShownColumns;
    const int64_t col_shift = kFirst + floor_half(room - width) - box.left;
    for (const LiveRun& run : live) {
        const int64_t row = run.row + row_shift;
        if (row < kFirst || row > kLast) continue;
        // A run wholly outside ends up with from > to and writes nothing.
        const int64_t from = std::max(run.col + col_shift, kFirst);
        const int64_t to = std::min(run.col + run.length - 1 + col_shift, kLast);
        for (int64_t col = from; col <= to; ++col) grid[row][col] = 1;
    }
    return height > kInterior || width > kInterior;
}
