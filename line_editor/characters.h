#pragma once
// What command lines and text are read by: the kinds of character, and the
// small pieces made of them.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace line_editor {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

inline void skip_blanks(std::string_view& line) {
    while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
}

// A count after a command: a positive number, held at 2^30 however long.
inline bool read_count(std::string_view& rest, int& count) {
    long long value = 0;
    while (!rest.empty() && is_digit(rest.front())) {
        value = std::min<long long>(value * 10 + (rest.front() - '0'), 1LL << 30);
        rest.remove_prefix(1);
    }
    count = static_cast<int>(value);
    return count > 0;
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
