#pragma once
// The line addresses in front of an editor command: numbers, '.', '$',
// '+' and '-' offsets, and ',' between them, read the way ed reads them.
#include <optional>
#include <string_view>

namespace platform::line_editor {

struct Addresses {
    int count = 0;  // how many were given: 0, 1 or 2
    int first = 0;
    int second = 0;
};

// Reads the addresses at the start of `line` and moves `line` past them.
// `current` is the line '.' stands for, `last` the one '$' stands for.
// Returns nothing for an address outside 0 … last, or a number where none
// belongs. Whether the first may lie past the second is up to the command.
std::optional<Addresses> read_addresses(std::string_view& line, int current, int last);

}  // namespace platform::line_editor
