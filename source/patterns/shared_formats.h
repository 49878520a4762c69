#pragma once
// The text formats that Life patterns are shared in: RLE (`#` and blank
// lines, a header "x = W, y = H[, rule = R]", then runs of b, o and $ up to
// !), plaintext (leading `!` lines, then rows of `.` and `O` or `*`), and
// Life 1.05 and 1.06 (life_105_106.h). Each is known by its start; any other
// text is the program's own format.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "source/patterns/format_text.h"

// kUnread: a format known by its start that the program does not read
// (unread_formats.h).
enum class PatternFormat { kOwn, kRle, kPlaintext, kLife105, kLife106, kUnread };

// The name a message gives the format.
const char* format_name(PatternFormat format);

// Whether a file's first byte may start a shared format: a `#` or `!`
// line, an RLE header, a blank line, or a UTF-8 byte-order mark. A file
// that starts with any other is the program's own.
bool may_start_shared_format(int first_byte);

// A file's text as the shared formats read it: without a UTF-8 byte-order
// mark at its start, and with every line ended by LF, where the file had
// LF, CR LF or a lone CR.
std::string shared_format_text(std::string_view file);

// The format of a text that shared_format_text() gave.
PatternFormat format_of(std::string_view text);

// Live cells side by side in one row, in the pattern's own coordinates
// (row 0, column 0 at the top left of what the file describes).
struct LiveRun {
    int64_t row, col, length;
};

struct SharedPattern {
    std::vector<LiveRun> live;
    std::optional<std::string> rule;  // the rule text the file gives
};

using ParsedPattern = std::variant<SharedPattern, FormatError>;

// `text` is one that format_of() finds to be RLE, or plaintext.
ParsedPattern parse_rle(std::string_view text);
SharedPattern parse_plaintext(std::string_view text);
