#pragma once
// What command lines and text are read by: the kinds of character, and the
// small pieces made of them.
#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace line_editor {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

inline void skip_blanks(std::string_view& line) {
    while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
}

// A count after a command: digits up to the first that is not one. False
// for a count of 0 or one past the largest int, which `too_large` tells.
inline bool read_count(std::string_view& rest, int& count, bool* too_large = nullptr) {
    long long value = 0;
    bool large = false;
    while (!rest.empty() && is_digit(rest.front())) {
        value = value * 10 + (rest.front() - '0');
        if (value > INT_MAX) {
            large = true;
            value = 0;
        }
        rest.remove_prefix(1);
    }
    if (too_large) *too_large = large;
    count = static_cast<int>(value);
    return !large && count > 0;
}

// The lines of a text, split at its line ends: one more than it has of them.
inline std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        lines.emplace_back(text.substr(start, end - start));
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace line_editor
