#pragma once
// Live cells as a list of (row, column), in the order they were found: row
// by row, left to right.
#include <utility>
#include <vector>

using CellList = std::vector<std::pair<int, int>>;
