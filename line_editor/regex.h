#pragma once
// Regular expressions as ed has them: POSIX basic ones, compiled and run by
// the C library, and the delimited text they are written in.
#include <regex.h>

#include <string>
#include <string_view>
#include <vector>

namespace line_editor {

class Regex {
public:
    // Compiles `pattern`; when it does not compile, error() gives the
    // library's words for why.
    Regex(const std::string& pattern, bool ignore_case);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool compiled() const { return compiled_; }
    // Whether it was compiled from `pattern` with the same case rule.
    bool is(const std::string& pattern, bool ignore_case) const {
        return pattern == pattern_ && ignore_case == ignore_case_;
    }
    const std::string& error() const { return error_; }
    size_t subexpressions() const { return compiled_regex_.re_nsub; }

    // The leftmost match in the rest of `text` from `from` on, with its
    // subexpressions, into `groups` (ten of them; an unmatched one is -1),
    // counted from the start of `text`. As in ed, the rest is searched as a
    // string of its own, which starts a line only when `line_start` says
    // so: '^' matches only then, and '\<' at its start whenever its first
    // byte is a word's. `text` must be searchable().
    bool search(const std::string& text, size_t from, bool line_start, std::vector<regmatch_t>& groups) const;
    // Whether any line of `line` matches, NUL bytes and all.
    bool matches(const std::string& line) const;

private:
    std::string pattern_;
    bool ignore_case_;
    regex_t compiled_regex_;
    bool compiled_ = false;
    std::string error_;
};

// A line as the C library's regular expressions can search it: a NUL
// byte, which would end its string, stands as a line end, a byte no line
// holds and which '.' and "[^a]" match as they would match the NUL. The
// line itself when it holds no NUL, else `copy` made from it; the bytes
// stay where they were, so matches in it are matches in the line.
const std::string& searchable(const std::string& line, std::string& copy);

// Reads a pattern written between delimiters, from just past the first
// one, and moves `rest` past the closing one. '\' before the delimiter
// stands for the delimiter itself; inside a bracket expression the
// delimiter is an ordinary character.
enum class PatternEnd {
    kClosed,
    kUnclosed,  // the line ends before the closing delimiter
    kUnbalancedBrackets,  // or inside a bracket expression
    kTrailingBackslash,   // or just after a '\\'
};
PatternEnd read_delimited_pattern(std::string_view& rest, char delimiter, std::string& pattern);

}  // namespace line_editor
