#pragma once
// The pattern file format: the characters 0 and 1 set cells, 2 ends a row,
// every other byte just uses up a position. Rows are 78 positions long and
// there are 100 of them; the bytes arrive as a text-mode read delivers
// them, with carriage returns dropped and Ctrl-Z ending the data.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "source/mervo.h"

constexpr int kPatternRowLength = 78;
constexpr int kEndOfData = -1;

using Grid = int16_t[kGridSize][kGridSize];

// Reads raw bytes through next_byte, which returns 0 to 255 or kEndOfData,
// and writes the cells they set into grid. Returns how many bytes were
// taken from next_byte: at most 7,800 delivered bytes' worth.
size_t load_pattern(const std::function<int()>& next_byte, Grid& grid);
