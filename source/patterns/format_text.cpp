/*
 * Turns a pattern's text into lines and numbers, and byte offsets back into places a message can
 * name. A parser takes lines from Lines, reads within one by a position local to it, and adds
 * start() to that before calling error_at(). Line and column are counted only then, from the whole
 * text.
 */
#include "source/patterns/format_text.h"

#include <algorithm>

#include "source/message_line.h"

namespace {

constexpr int kMostDigits = 9;

}  // namespace

// pos_ may equal the size, so a text ending in LF yields one last empty line: "a\n" gives "a",
// then "", then false.
bool Lines::next(std::string_view& line) {
    if (pos_ > text_.size()) return false;
    const size_t end = std::min(text_.find('\n', pos_), text_.size());
    start_ = pos_;
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return true;
}

bool is_blank_line(std::string_view line) { return std::all_of(line.begin(), line.end(), is_blank); }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    return text;
}

std::string shown_character(char c) {
    if (c >= 0x21 && c <= 0x7E) return std::string("'") + c + "'";
    return "byte 0x" + hex_digits(static_cast<unsigned char>(c));
}

FormatError error_at(std::string_view text, size_t offset, std::string what) {
    if (!text.empty()) offset = std::min(offset, text.size() - 1);
    const std::string_view before = text.substr(0, offset);
    const size_t last_line_end = before.rfind('\n');
    const size_t line_start = last_line_end == std::string_view::npos ? 0 : last_line_end + 1;
    const auto line = static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
    return {line, static_cast<int>(offset - line_start) + 1, std::move(what)};
}

std::optional<int64_t> read_integer(std::string_view line, size_t& pos, std::string& fault) {
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    const bool negative = pos < line.size() && line[pos] == '-';
    if (negative) ++pos;
    int64_t value = 0;
    int digits = 0;
    for (; pos < line.size() && is_digit(line[pos]); ++pos, ++digits) {
        // Tested before the tenth digit is taken, so pos stays on that digit for the error's
        // column; leading zeros count as digits.
        if (digits == kMostDigits) {
            fault = "a number of more than nine digits";
            return std::nullopt;
        }
        value = value * 10 + (line[pos] - '0');
    }
    if (digits == 0) {
        fault = "a number expected";
        return std::nullopt;
    }
    return negative ? -value : value;
}
