#pragma once
// Reading the text of a pattern file in a shared format: its lines, its
// numbers, and the place where a fault lies, told as line and column.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The lines of a text whose every line ends with LF, without their ends.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    bool next(std::string_view& line);
    // Where the line last handed out starts, and where the next one does.
    size_t start() const { return start_; }
    size_t position() const { return pos_; }

private:
    std::string_view text_;
    size_t start_ = 0, pos_ = 0;
};

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether a line is empty or holds only blanks and tabs.
bool is_blank_line(std::string_view line);

// `text` without blanks and tabs at either end.
std::string_view trimmed(std::string_view text);

// A character as a message names it: 'x' when printable, else "byte 0x01".
std::string shown_character(char c);

// Where and why a text is malformed; lines and columns count from 1.
struct FormatError {
    int line, column;
    std::string what;
};

// The fault `what` at byte `offset` of `text`. An offset at or past the
// text's end names its last byte, so that the place is one the file has.
FormatError error_at(std::string_view text, size_t offset, std::string what);

// An integer at line[pos], blanks skipped before it: a '-' allowed before
// at most nine digits. pos is left after it, or when there is none, where
// it went wrong, with `fault` saying how.
std::optional<int64_t> read_integer(std::string_view line, size_t& pos, std::string& fault);
