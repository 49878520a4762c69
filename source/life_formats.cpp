/*
 * Tells which format a pattern's text is in and turns RLE or plaintext into runs of live cells.
 * format_of() must come first: the parsers walk the text again from its start and rely on what it
 * found there. Both split the text with Lines; parse_rle() then hands the header line to
 * HeaderScanner and what follows it to RunReader. Only RLE can fail, with the line and column of
 * the fault.
 */
#include "source/life_formats.h"

#include <algorithm>

namespace {

// At most 999999999, so a single count stays far inside int64_t. Leading zeros use up digits too.
constexpr int kMostCountDigits = 9;

// The lines of a text, without their line ends.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    // An empty text gives one empty line, and a text that ends in a line end gives an empty last
    // one. After the last line pos_ is one past the size, which is what stops the next call.
    bool next(std::string_view& line) {
        if (pos_ > text_.size()) return false;
        const size_t end = std::min(text_.find('\n', pos_), text_.size());
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return true;
    }

    // Where the next line starts.
    size_t position() const { return pos_; }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Reads the header's tokens, blanks allowed before each.
class HeaderScanner {
public:
    explicit HeaderScanner(std::string_view line) : line_(line) {}

    bool take(std::string_view word) {
        skip_blanks();
        if (line_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }
    // Steps over the digits without keeping their value, so the stated width and height never
    // limit the pattern.
    bool number() {
        skip_blanks();
        const size_t start = pos_;
        while (pos_ < line_.size() && is_digit(line_[pos_])) ++pos_;
        return pos_ > start;
    }
    bool at_end() {
        skip_blanks();
        return pos_ == line_.size();
    }
    std::string_view rest() const { return line_.substr(pos_); }
    int column() const { return static_cast<int>(pos_) + 1; }

private:
    void skip_blanks() {
        while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
    }
    std::string_view line_;
    size_t pos_ = 0;
};

// On success the scanner stands just past the height, where parse_rle() goes on to look for the
// rule.
bool starts_header(HeaderScanner& scan) {
    return scan.take("x") && scan.take("=") && scan.number() && scan.take(",") && scan.take("y") &&
           scan.take("=") && scan.number();
}

bool is_header(std::string_view line) {
    HeaderScanner scan(line);
    return starts_header(scan);
}

// An empty line passes, as a row of dead cells; a blank or a carriage return does not.
bool is_plaintext_row(std::string_view line) { return line.find_first_not_of(".O*") == std::string_view::npos; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    return text;
}

std::string shown_character(char c) {
    if (c >= 0x21 && c <= 0x7E) return std::string("'") + c + "'";
    static const char kHex[] = "0123456789ABCDEF";
    // Unsigned first, as a negative char would give a negative index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

// The runs after the header, up to '!' or the end of the text: b and .
// dead, every other letter live, $ a row end. A count may stand apart
// from its tag, even on an earlier line.
class RunReader {
public:
    RunReader(std::string_view body, int first_line) : body_(body), line_(first_line) {}

    // "2b3o$" moves col_ to 2, adds the run {0, 2, 3}, then goes to row 1, column 0. The digits
    // are counted apart from the value so that a written 0, an error, differs from no count, which
    // means 1.
    std::optional<FormatError> read(std::vector<LiveRun>& live) {
        int count_digits = 0;
        int64_t count = 0;
        for (; pos_ < body_.size(); advance()) {
            const char c = body_[pos_];
            if (is_digit(c)) {
                if (++count_digits > kMostCountDigits) return error("a count of more than nine digits");
                count = count * 10 + (c - '0');
                continue;
            }
            if (c == '\n' || is_blank(c)) continue;
            if (c == '!') break;
            if (c != '$' && c != '.' && !is_letter(c)) return error("unexpected " + shown_character(c));
            if (count_digits > 0 && count == 0) return error("a count of 0");
            const int64_t n = count_digits > 0 ? count : 1;
            if (c == '$') {
                row_ += n;
                col_ = 0;
            } else {
                if (c != 'b' && c != '.') live.push_back({row_, col_, n});
                col_ += n;
            }
            count = 0;
            count_digits = 0;
        }
        if (count_digits > 0) return error("a count with no cell or $ after it");
        return std::nullopt;
    }

private:
    void advance() {
        // Looks at the character being left, so line_ and column_ stay those of body_[pos_], which
        // error() reports.
        if (body_[pos_] == '\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
        ++pos_;
    }
    FormatError error(std::string what) const { return {line_, column_, std::move(what)}; }

    std::string_view body_;
    size_t pos_ = 0;
    int line_, column_ = 1;
    int64_t row_ = 0, col_ = 0;
};

}  // namespace

// Blanks belong here because HeaderScanner allows them before the x.
bool may_start_shared_format(int b) { return b == '!' || b == '#' || b == 'x' || b == ' ' || b == '\t'; }

PatternFormat format_of(std::string_view text) {
    Lines lines(text);
    std::string_view line;
    if (!text.empty() && text[0] == '!') {
        while (lines.next(line))
            if (line.empty() || line[0] != '!')
                if (!is_plaintext_row(line)) return PatternFormat::kOwn;
        return PatternFormat::kPlaintext;
    }
    // The first line without a leading # decides, even an empty one, which makes the text the
    // program's own.
    while (lines.next(line))
        if (line.empty() || line[0] != '#') return is_header(line) ? PatternFormat::kRle : PatternFormat::kOwn;
    return PatternFormat::kOwn;
}

std::variant<SharedPattern, FormatError> parse_rle(std::string_view text) {
    Lines lines(text);
    std::string_view line;
    int line_number = 0;
    // The result of next() goes unchecked: the loop ends because format_of() has already found a
    // header after the # lines.
    do {
        lines.next(line);
        ++line_number;
    } while (!line.empty() && line[0] == '#');

    SharedPattern pattern;
    HeaderScanner header(line);
    starts_header(header);
    if (!header.at_end()) {
        if (!header.take(",") || !header.take("rule") || !header.take("="))
            return FormatError{line_number, header.column(), "the header holds more than x, y and rule"};
        const std::string_view rule = trimmed(header.rest());
        if (rule.empty()) return FormatError{line_number, header.column(), "no rule after rule ="};
        pattern.rule = std::string(rule);
    }

    // When the header is the last line and has no line end, position() is one past the size and
    // substr() would throw; the body is then empty and the pattern has no live cells.
    const std::string_view body = lines.position() < text.size() ? text.substr(lines.position()) : "";
    if (auto error = RunReader(body, line_number + 1).read(pattern.live)) return *error;
    return pattern;
}

// Lines that start with ! are skipped wherever they stand and take no row number, while empty
// lines do take one. Each live cell becomes a run of length 1.
SharedPattern parse_plaintext(std::string_view text) {
    SharedPattern pattern;
    Lines lines(text);
    std::string_view line;
    int64_t row = 0;
    while (lines.next(line)) {
        if (!line.empty() && line[0] == '!') continue;
        for (size_t col = 0; col < line.size(); ++col)
            if (line[col] != '.') pattern.live.push_back({row, static_cast<int64_t>(col), 1});
        ++row;
    }
    return pattern;
}
