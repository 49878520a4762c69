#pragma once
// The .lif formats of older pattern collections, each known by its first
// line. Life 1.05: `#P x y` blocks of `.` and `*` rows, the block's top
// left at column x, row y (a bare `#P` moves nothing); `#N` (Conway's
// rule) or `#R` rule lines in B/S notation (`#R 23/3`, `#R B234`);
// `#D` and other `#` lines are descriptions. Life 1.06: one live cell a
// line, as its x and y.
#include <string_view>

#include "source/patterns/shared_formats.h"

constexpr std::string_view kLife105Header = "#Life 1.05";
constexpr std::string_view kLife106Header = "#Life 1.06";

// `text` is one that format_of() finds to be Life 1.05, or Life 1.06.
ParsedPattern parse_life_105(std::string_view text);
ParsedPattern parse_life_106(std::string_view text);
