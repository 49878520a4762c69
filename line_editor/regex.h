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
    const std::string& error() const { return error_; }
    size_t subexpressions() const { return compiled_regex_.re_nsub; }

    // The leftmost match in `text` that starts at `from` or later, with its
    // subexpressions, into `groups` (ten of them; an unmatched one is -1).
    bool search(const std::string& text, size_t from, std::vector<regmatch_t>& groups) const;
    bool matches(const std::string& text) const;

private:
    regex_t compiled_regex_;
    bool compiled_ = false;
    std::string error_;
};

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
