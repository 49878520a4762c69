/*
 * Wraps the C library's basic regular expressions for lines that may hold NUL bytes, and cuts
 * patterns out of command text. Text must go through searchable() before the library sees it: the
 * constructor and matches() do that themselves, while search() leaves it to its caller. Searching
 * needs a pattern that compiled.
 */
#include "line_editor/regex.h"

#include <algorithm>

namespace line_editor {
namespace {

// The whole match and subexpressions 1 to 9.
constexpr size_t kGroups = 10;

// A bracket expression from its '[' on, copied whole: a ']' first (after
// an optional '^') belongs to it, and so does anything inside "[:", "[."
// and "[=" up to their closing ":]", ".]" or "=]". False when the line
// ends before the closing ']'.
bool copy_bracket(std::string_view& rest, std::string& pattern) {
    size_t i = 1;
    if (i < rest.size() && rest[i] == '^') ++i;
    if (i < rest.size() && rest[i] == ']') ++i;
    while (i < rest.size() && rest[i] != ']') {
        if (rest[i] == '[' && i + 1 < rest.size() &&
            (rest[i + 1] == ':' || rest[i + 1] == '.' || rest[i + 1] == '=')) {
            const char kind = rest[i + 1];
            // The search starts past the opener, or the ":]" in "[:]" would pass for its closer.
            const size_t close = rest.find(std::string{kind, ']'}, i + 2);
            if (close != std::string_view::npos) {
                i = close + 2;
                continue;
            }
        }
        ++i;
    }
    // Neither argument has changed yet when this fails.
    if (i >= rest.size()) return false;
    ++i;  // the closing ']'
    pattern += rest.substr(0, i);
    rest.remove_prefix(i);
    return true;
}

}  // namespace

// The result refers to one of the two arguments, so both must outlive it.
const std::string& searchable(const std::string& line, std::string& copy) {
    if (line.find('\0') == std::string::npos) return line;
    copy = line;
    std::replace(copy.begin(), copy.end(), '\0', '\n');
    return copy;
}

Regex::Regex(const std::string& pattern, bool ignore_case) : pattern_(pattern), ignore_case_(ignore_case) {
    const int flags = ignore_case ? REG_ICASE : 0;
    std::string copy;
    const int failure = regcomp(&compiled_regex_, searchable(pattern, copy).c_str(), flags);
    if (failure == 0) {
        compiled_ = true;
        return;
    }
    char words[256];
    regerror(failure, &compiled_regex_, words, sizeof words);
    error_ = words;
}

Regex::~Regex() {
    // regfree may be called only on what regcomp compiled.
    if (compiled_) regfree(&compiled_regex_);
}

bool Regex::search(const std::string& text, size_t from, bool line_start, std::vector<regmatch_t>& groups) const {
    groups.assign(kGroups, regmatch_t{-1, -1});
    // The library counts from the pointer it is given, so a match it reports at 2 with `from` at 5
    // is moved to 7 below; unmatched groups keep their -1.
    if (regexec(&compiled_regex_, text.c_str() + from, kGroups, groups.data(), line_start ? 0 : REG_NOTBOL) != 0)
        return false;
    for (regmatch_t& group : groups) {
        if (group.rm_so < 0) continue;
        group.rm_so += static_cast<regoff_t>(from);
        group.rm_eo += static_cast<regoff_t>(from);
    }
    return true;
}

bool Regex::matches(const std::string& line) const {
    std::string copy;
    return regexec(&compiled_regex_, searchable(line, copy).c_str(), 0, nullptr, 0) == 0;
}

PatternEnd read_delimited_pattern(std::string_view& rest, char delimiter, std::string& pattern) {
    pattern.clear();
    while (!rest.empty()) {
        const char c = rest.front();
        if (c == delimiter) {
            rest.remove_prefix(1);
            return PatternEnd::kClosed;
        }
        if (c == '[') {
            if (!copy_bracket(rest, pattern)) {
                rest = {};
                return PatternEnd::kUnbalancedBrackets;
            }
            continue;
        }
        if (c == '\\' && rest.size() == 1) {
            rest = {};
            return PatternEnd::kTrailingBackslash;
        }
        if (c == '\\') {
            // Escapes are taken in pairs, so the second of two backslashes cannot escape a
            // delimiter after it. With '/' as the delimiter, "\/" gives "/" and "\." stays "\.".
            if (rest[1] != delimiter) pattern += '\\';
            pattern += rest[1];
            rest.remove_prefix(2);
            continue;
        }
        pattern += c;
        rest.remove_prefix(1);
    }
    // Here `pattern` holds all the text read and `rest` is empty; whether that is an error is the
    // caller's choice.
    return PatternEnd::kUnclosed;
}

}  // namespace line_editor
