#include "source/patterns/life_105_106.h"

#include <optional>
#include <string>

namespace {

// The rule text that `#N` stands for.
constexpr std::string_view kConwaysRule = "B3/S23";

// Reads the integers of a line from `pos` on: x and y, and nothing after.
class PairReader {
public:
    PairReader(std::string_view text, std::string_view line, size_t line_start, size_t pos)
        : text_(text), line_(line), line_start_(line_start), pos_(pos) {}

    std::optional<FormatError> read(int64_t& x, int64_t& y) {
        if (!number(x) || !number(y)) return error(fault_);
        while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
        if (pos_ < line_.size()) return error("more than x and y on the line");
        return std::nullopt;
    }

private:
    bool number(int64_t& value) {
        const auto read = read_integer(line_, pos_, fault_);
        if (read) value = *read;
        return read.has_value();
    }
    FormatError error(std::string what) const { return error_at(text_, line_start_ + pos_, std::move(what)); }

    std::string_view text_, line_;
    size_t line_start_, pos_;
    std::string fault_;
};

// Whether a line is the `#` line of `tag`: "#P -1 -1", "#N".
bool is_tagged(std::string_view line, char tag) {
    return line.size() >= 2 && line[0] == '#' && line[1] == tag && (line.size() == 2 || is_blank(line[2]));
}

}  // namespace

ParsedPattern parse_life_105(std::string_view text) {
    SharedPattern pattern;
    Lines lines(text);
    std::string_view line;
    lines.next(line);  // the header
    int64_t row = 0, left = 0;
    while (lines.next(line)) {
        if (is_tagged(line, 'N')) {
            pattern.rule = std::string(kConwaysRule);
        } else if (is_tagged(line, 'R')) {
            const std::string_view rule = trimmed(line.substr(2));
            if (rule.empty()) return error_at(text, lines.start() + line.size(), "no rule after #R");
            pattern.rule = std::string(rule);
        } else if (is_tagged(line, 'P')) {
            // A bare #P, as collections have it, moves nothing: its rows go
            // on below the ones before it, at 0 0 when it comes first.
            if (is_blank_line(line.substr(2))) continue;
            if (auto error = PairReader(text, line, lines.start(), 2).read(left, row)) return *error;
        } else if (line.empty() || line[0] != '#') {
            for (size_t col = 0; col < line.size(); ++col) {
                if (line[col] == '*') {
                    pattern.live.push_back({row, left + static_cast<int64_t>(col), 1});
                } else if (line[col] != '.') {
                    if (is_blank_line(line.substr(col))) break;
                    return error_at(text, lines.start() + col, "unexpected " + shown_character(line[col]));
                }
            }
            ++row;
        }
    }
    return pattern;
}

ParsedPattern parse_life_106(std::string_view text) {
    SharedPattern pattern;
    Lines lines(text);
    std::string_view line;
    lines.next(line);  // the header
    while (lines.next(line)) {
        if (is_blank_line(line) || line[0] == '#') continue;
        int64_t x = 0, y = 0;
        if (auto error = PairReader(text, line, lines.start(), 0).read(x, y)) return *error;
        pattern.live.push_back({y, x, 1});
    }
    return pattern;
}
