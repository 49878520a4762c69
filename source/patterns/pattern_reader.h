#pragma once
// F)ile's pattern files. In the program's own format the characters 0 and
// 1 set cells, 2 ends a row, every other byte just uses up a position. Rows
// are 78 positions long and there are 100 of them; the bytes arrive as a
// text-mode read delivers them, with carriage returns dropped and Ctrl-Z
// ending the data. The formats that Life players share (shared_formats.h)
// are told apart from it by their start.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "source/field.h"
#include "source/patterns/rule_notation.h"
#include "source/patterns/shared_formats.h"

constexpr int kPatternRowLength = 78;
constexpr int kEndOfData = -1;

// Reads raw bytes through next_byte, which returns 0 to 255 or kEndOfData,
// and writes the cells they set into grid. Returns how many bytes were
// taken from next_byte: at most 7,800 delivered bytes' worth.
size_t load_pattern(const std::function<int()>& next_byte, Grid& grid);

// The formats that Life patterns are shared in are read whole, up to this
// many bytes.
constexpr size_t kMostSharedPatternBytes = size_t{1} << 20;

struct PatternRead {
    PatternFormat format = PatternFormat::kOwn;
    size_t taken = 0;                    // bytes taken from next_byte
    std::optional<BirthSurvival> rule;   // the rule the file sets
    bool cut = false;                    // cut to the interior
    std::string problem;                 // why nothing was loaded, for the message box
};

// Tells the file's format by its start and reads it: the program's own
// format as load_pattern() does; a shared format into the interior,
// centred, when the file is well-formed and its rule one the program runs;
// a format it does not read (unread_formats.h) not at all.
PatternRead read_pattern(const std::function<int()>& next_byte, Grid& grid);
