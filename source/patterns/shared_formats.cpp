/*
 * Recognises the RLE, plaintext and Life texts and turns the first two into runs of live cells.
 * shared_format_text() must come first, since what follows expects LF line ends; format_of() then
 * names the format, and the matching parser relies on that finding. HeaderScanner serves both
 * recognition and parsing of the RLE header, and RunReader takes over for the cells after it. RLE
 * errors come back as values with a position in the whole text.
 */
#include "source/patterns/shared_formats.h"

#include "source/patterns/life_105_106.h"

namespace {

// Keeps each count below 1,000,000,000, far from overflowing the 64-bit row and column it is added
// to. Leading zeros use up digits too.
constexpr int kMostCountDigits = 9;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kCarriageReturn = 0x0D;

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Reads the header's tokens, blanks allowed before each.
class HeaderScanner {
public:
    explicit HeaderScanner(std::string_view line) : line_(line) {}

    // Matches a prefix, not a whole word. On a mismatch the blanks stay skipped, so position()
    // points at the character that did not fit.
    bool take(std::string_view word) {
        skip_blanks();
        if (line_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }
    bool number() {
        skip_blanks();
        const size_t start = pos_;
        while (pos_ < line_.size() && is_digit(line_[pos_])) ++pos_;
        return pos_ > start;
    }
    // The rule, blanks skipped before it: up to a blank, or to a comma that
    // starts another field (", name ="), as a rule may hold commas itself
    // (B3/S23:T10,10).
    std::string_view rule() {
        // In "B3/S23:T10,10, name = a" the first comma is followed by a digit, so it stays in the
        // rule; the second is followed by a word and =, so the rule ends there.
        skip_blanks();
        const size_t start = pos_;
        while (pos_ < line_.size() && !is_blank(line_[pos_]) && !starts_field(line_.substr(pos_))) ++pos_;
        return line_.substr(start, pos_ - start);
    }
    bool at_end() {
        skip_blanks();
        return pos_ == line_.size();
    }
    size_t position() const { return pos_; }

private:
    void skip_blanks() {
        while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
    }
    bool word() {
        skip_blanks();
        const size_t start = pos_;
        while (pos_ < line_.size() && is_letter(line_[pos_])) ++pos_;
        return pos_ > start;
    }
    static bool starts_field(std::string_view text) {
        HeaderScanner field(text);
        return field.take(",") && field.word() && field.take("=");
    }
    std::string_view line_;
    size_t pos_ = 0;
};

// Leaves the scanner just after the height, from where parse_rle() reads on: in "x = 3, y = 3,
// rule = B3/S23" that is the second comma.
bool starts_header(HeaderScanner& scan) {
    return scan.take("x") && scan.take("=") && scan.number() && scan.take(",") && scan.take("y") &&
           scan.take("=") && scan.number();
}

// Text after the height is ignored here, so a header with a faulty rest still counts as RLE and
// parse_rle() can report where it goes wrong.
bool is_header(std::string_view line) {
    HeaderScanner scan(line);
    return starts_header(scan);
}

// What may come before the RLE header: `#` lines and blank ones.
bool is_rle_preamble(std::string_view line) { return (!line.empty() && line[0] == '#') || is_blank_line(line); }

bool is_comment(std::string_view line) { return !line.empty() && line[0] == '!'; }

// A plaintext row without the blanks and tabs that may end it.
std::string_view plaintext_cells(std::string_view row) {
    while (!row.empty() && is_blank(row.back())) row.remove_suffix(1);
    return row;
}

bool is_plaintext_row(std::string_view line) {
    return plaintext_cells(line).find_first_not_of(".O*") == std::string_view::npos;
}

// The runs after the header, up to '!' or the end of the text: b and .
// dead, every other letter live, $ a row end. A count may stand apart
// from its tag, even on an earlier line.
class RunReader {
public:
    RunReader(std::string_view text, size_t body) : text_(text), pos_(body) {}

    // In "3o$2bo!" 3o gives the run {0, 0, 3}, $ moves to row 1, column 0, 2b moves to column 2
    // and the last o gives {1, 2, 1}. Only a small b is dead; a capital B is live.
    std::optional<FormatError> read(std::vector<LiveRun>& live) {
        int count_digits = 0;
        size_t count_start = 0;
        int64_t count = 0;
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (is_digit(c)) {
                if (count_digits == 0) count_start = pos_;
                if (++count_digits > kMostCountDigits) return error("a count of more than nine digits");
                count = count * 10 + (c - '0');
                continue;
            }
            if (c == '\n' || is_blank(c)) continue;
            if (c == '!') break;
            if (c != '$' && c != '.' && !is_letter(c)) return error("unexpected " + shown_character(c));
            // count_digits tells a written 0, which is refused, from no count at all, which means
            // 1.
            if (count_digits > 0 && count == 0) return error("a count of 0");
            const int64_t n = count_digits > 0 ? count : 1;
            if (c == '$') {
                // 3$ moves down three rows, which leaves two empty ones between.
                row_ += n;
                col_ = 0;
            } else {
                if (c != 'b' && c != '.') live.push_back({row_, col_, n});
                col_ += n;
            }
            count = 0;
            count_digits = 0;
        }
        if (count_digits > 0) {
            // At a '!' the fault is there; at the text's end, it is the count.
            if (pos_ == text_.size()) pos_ = count_start;
            return error("a count with no cell or $ after it");
        }
        return std::nullopt;
    }

private:
    FormatError error(std::string what) const { return error_at(text_, pos_, std::move(what)); }

    std::string_view text_;
    size_t pos_;
    int64_t row_ = 0, col_ = 0;
};

}  // namespace

const char* format_name(PatternFormat format) {
    switch (format) {
        case PatternFormat::kRle: return "RLE";
        case PatternFormat::kPlaintext: return "plaintext";
        case PatternFormat::kLife105: return "Life 1.05";
        case PatternFormat::kLife106: return "Life 1.06";
        case PatternFormat::kOwn:
        case PatternFormat::kUnread: break;
    }
    return "pattern file";
}

bool may_start_shared_format(int b) {
    // The cast is needed where char is signed: 0xEF would be -17 there and never equal a byte from
    // 0 to 255.
    return b == '!' || b == '#' || b == 'x' || b == ' ' || b == '\t' || b == '\n' || b == kCarriageReturn ||
           b == static_cast<unsigned char>(kByteOrderMark[0]);
}

std::string shared_format_text(std::string_view file) {
    if (file.substr(0, kByteOrderMark.size()) == kByteOrderMark) file.remove_prefix(kByteOrderMark.size());
    std::string text;
    text.reserve(file.size());
    for (size_t i = 0; i < file.size(); ++i) {
        // A CR before LF is dropped, as the LF itself is copied next; any other CR becomes LF, so
        // "a\r\nb\rc" gives three lines.
        if (file[i] != kCarriageReturn) text += file[i];
        else if (i + 1 == file.size() || file[i + 1] != '\n') text += '\n';
    }
    return text;
}

PatternFormat format_of(std::string_view text) {
    Lines lines(text);
    std::string_view line;
    lines.next(line);
    // The Life headers start with # and would pass for RLE preamble below, so they are compared
    // first.
    if (line == kLife105Header) return PatternFormat::kLife105;
    if (line == kLife106Header) return PatternFormat::kLife106;
    if (is_comment(line)) {
        while (lines.next(line))
            if (!is_comment(line) && !is_plaintext_row(line)) return PatternFormat::kOwn;
        return PatternFormat::kPlaintext;
    }
    // The first line past the preamble decides; a text of preamble alone is the program's own.
    do {
        if (!is_rle_preamble(line)) return is_header(line) ? PatternFormat::kRle : PatternFormat::kOwn;
    } while (lines.next(line));
    return PatternFormat::kOwn;
}

ParsedPattern parse_rle(std::string_view text) {
    Lines lines(text);
    std::string_view line;
    while (lines.next(line) && is_rle_preamble(line)) {
    }

    SharedPattern pattern;
    HeaderScanner header(line);
    // Called for its movement past the height; format_of() has already seen it succeed.
    starts_header(header);
    if (!header.at_end()) {
        const auto error = [&](size_t at, const char* what) { return error_at(text, lines.start() + at, what); };
        constexpr char kMoreFields[] = "the header holds more than x, y and rule";
        if (!header.take(",") || !header.take("rule") || !header.take("="))
            return error(header.position(), kMoreFields);
        const size_t after_equals = header.position();
        const std::string_view rule = header.rule();
        if (rule.empty()) return error(after_equals, "no rule after rule =");
        if (!header.at_end()) return error(header.position(), kMoreFields);
        pattern.rule = std::string(rule);
    }

    if (auto error = RunReader(text, lines.position()).read(pattern.live)) return *error;
    return pattern;
}

SharedPattern parse_plaintext(std::string_view text) {
    SharedPattern pattern;
    Lines lines(text);
    std::string_view line;
    int64_t row = 0;
    // Comment lines take no row but blank lines do: "!a\n.O\n\nO" gives runs at (0, 1) and (2, 0).
    // Any cell but . is live, as format_of() let only O and * through.
    while (lines.next(line)) {
        if (is_comment(line)) continue;
        const std::string_view cells = plaintext_cells(line);
        for (size_t col = 0; col < cells.size(); ++col)
            if (cells[col] != '.') pattern.live.push_back({row, static_cast<int64_t>(col), 1});
        ++row;
    }
    return pattern;
}
