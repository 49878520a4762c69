#pragma once
// The live cells of the field as a set of (row, column), for holding what
// the program computed against what a pattern is known to become.
#include <set>
#include <utility>

#include "source/mervo.h"

using Cells = std::set<std::pair<int, int>>;

// The live cells of the interior, rows and columns 1 to 98.
inline Cells live_interior(const LiFe& w) {
    Cells cells;
    for (int r = 1; r <= 98; ++r)
        for (int c = 1; c <= 98; ++c)
            if (w.critters[r][c]) cells.insert({r, c});
    return cells;
}

inline Cells shifted(const Cells& cells, int dr, int dc) {
    Cells moved;
    for (auto [r, c] : cells) moved.insert({r + dr, c + dc});
    return moved;
}
