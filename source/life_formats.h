#pragma once
// The two text formats that Life patterns are shared in: RLE (`#` lines, a
// header "x = W, y = H[, rule = R]", then runs of b, o and $ up to !) and
// plaintext (leading `!` lines, then rows of `.` and `O` or `*`). Each is
// known by its start; any other text is the program's own format.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum class PatternFormat { kOwn, kRle, kPlaintext };

PatternFormat format_of(std::string_view text);

// Whether a file's first byte (past carriage returns) may start RLE (a `#`
// line or the header) or plaintext; a file that starts with any other is
// the program's own.
bool may_start_shared_format(int first_byte);

// Live cells side by side in one row, in the pattern's own coordinates
// (row 0, column 0 at the top left of what the file describes).
struct LiveRun {
    int64_t row, col, length;
};

struct SharedPattern {
    std::vector<LiveRun> live;
    std::optional<std::string> rule;  // the RLE header's rule text
};

// Where and why an RLE text is malformed; lines and columns count from 1.
struct FormatError {
    int line, column;
    std::string what;
};

// `text` is one that format_of() finds to be RLE, or plaintext.
std::variant<SharedPattern, FormatError> parse_rle(std::string_view text);
SharedPattern parse_plaintext(std::string_view text);
