#pragma once
// Fuzz input as the typed lines of a keyboard: '\n' ends a line as Enter
// does (the line keeps it), Ctrl-Z ends one as end of input (the line stops
// before it), and whatever follows the last of them is a last line ended by
// Ctrl-Z, so that every input ends in end of input.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/text/line_input.h"

inline std::vector<TypedLine> typed_lines(const uint8_t* data, size_t size) {
    std::vector<TypedLine> lines(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0x1A) {
            lines.back().end_of_input = true;
            lines.emplace_back();
            continue;
        }
        lines.back().text.push_back(static_cast<char>(data[i]));
        if (data[i] == '\n') lines.emplace_back();
    }
    lines.back().end_of_input = true;
    return lines;
}
