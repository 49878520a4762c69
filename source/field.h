#pragma once
// The field: kGridSize cells a side. Its interior, rows and columns
// kInteriorFirst to kInteriorLast, follows the rule; the ring of cells
// around it is dead for good.
#include <cstdint>

constexpr int kGridSize = 100;
constexpr int kInteriorFirst = 1, kInteriorLast = kGridSize - 2;
constexpr int kInteriorSize = kInteriorLast - kInteriorFirst + 1;

using Grid = int16_t[kGridSize][kGridSize];
