// s: the matches of a pattern in the lines addressed replaced, the first
// one, the Nth or all of them; without a pattern the last substitution
// again.
#include "line_editor/editor.h"

#include "line_editor/characters.h"

namespace line_editor {
Error Editor::substitute(const Addresses& given, std::string_view rest) {
    int first = 0, second = 0;
    if (const Error error = range(given, buffer_.current(), buffer_.current(), false, first, second); failed(error))
        return error;
    const bool repeat = rest.empty() || rest.front() == 'g' || rest.front() == 'p' || rest.front() == 'r' ||
                        (is_digit(rest.front()) && rest.front() != '0');
    if (repeat) return repeat_substitution(first, second, rest);
    std::shared_ptr<const Regex> regex;
    int print_flags = 0;
    const char delimiter = rest.front();
    if (delimiter == ' ' || delimiter == '\n') return Error::kInvalidPatternDelimiter;
    rest.remove_prefix(1);
    std::string text;
    const PatternEnd end = read_delimited_pattern(rest, delimiter, text);
    if (end == PatternEnd::kUnbalancedBrackets) return Error::kUnbalancedBrackets;
    if (end == PatternEnd::kTrailingBackslash) return Error::kTrailingBackslash;
    if (end == PatternEnd::kUnclosed) return Error::kMissingPatternDelimiter;
    // A missing pattern is noticed before the replacement is read, which
    // may take in the next line.
    if (text.empty() && !last_regex_) return Error::kNoPreviousPattern;
    std::string remaining(rest);
    std::string written;
    bool closed = false;
    if (const Error error = read_replacement(remaining, delimiter, written, closed); failed(error)) return error;
    // The replacement is remembered once read, the pattern only once the
    // whole command is.
    if (written == "%" && !last_replacement_) return Error::kNoPreviousSubstitution;
    if (written != "%") last_replacement_ = Replacement(written);
    std::string_view flags = remaining;
    bool all = false, ignore_case = false;
    int count = 0;
    if (!closed) print_flags = kPrint;
    while (!flags.empty()) {
        const char c = flags.front();
        int flag = c == 'p' ? kPrint : c == 'l' ? kList : c == 'n' ? kNumber : 0;
        if (flag != 0 && (print_flags & flag) == 0) {
            print_flags |= flag;
            flags.remove_prefix(1);
        } else if (c == 'g' && !all && count == 0) {
            all = true;
            flags.remove_prefix(1);
        } else if ((c == 'I' || c == 'i') && !ignore_case) {
            ignore_case = true;
            flags.remove_prefix(1);
        } else if (is_digit(c) && c != '0' && count == 0 && !all) {
            if (!read_count(flags, count)) return Error::kInvalidCommandSuffix;
        } else {
            return Error::kInvalidCommandSuffix;
        }
    }
    if (const Error error = pattern(text, ignore_case, regex); failed(error)) return error;
    substitution_regex_ = regex;
    substitute_all_ = all;
    substitute_count_ = count == 0 ? 1 : count;
    substitute_print_ = print_flags;
    substitute_printing_ = print_flags != 0;
    return substitute_lines(first, second, *regex, print_flags);
}

// s with suffixes only: the last substitution again. 'g', 'p' and the
// count take effect as they are read, as in ed, even when a suffix after
// them is refused; each is allowed once, and a count only without 'g'.
Error Editor::repeat_substitution(int first, int second, std::string_view rest) {
    bool all_seen = false, print_seen = false, search_seen = false, count_seen = false;
    while (!rest.empty()) {
        const char c = rest.front();
        if (c == 'g' && !all_seen && !count_seen) {
            // Replacing every match turns on or off, and the count goes
            // back to 1.
            all_seen = true;
            substitute_all_ = !substitute_all_;
            substitute_count_ = 1;
        } else if (c == 'p' && !print_seen) {
            // Printing turns on or off; on, it prints as the last
            // substitution's suffixes did, or as 'p' when it had none.
            print_seen = true;
            substitute_printing_ = !substitute_printing_;
        } else if (c == 'r' && !search_seen) {
            search_seen = true;
        } else if (is_digit(c) && !count_seen && !all_seen) {
            count_seen = true;
            int count = 0;
            if (!read_count(rest, count)) return Error::kInvalidCommandSuffix;
            // The count replaces only that match, whatever the last did.
            substitute_count_ = count;
            substitute_all_ = false;
            continue;
        } else {
            return Error::kInvalidCommandSuffix;
        }
        rest.remove_prefix(1);
    }
    if (!substitution_regex_ || !last_replacement_) return Error::kNoPreviousSubstitution;
    // 'r': the last search's pattern instead, once the suffixes are good.
    if (search_seen) {
        if (!last_regex_) return Error::kNoPreviousPattern;
        substitution_regex_ = last_regex_;
    }
    const int flags = !substitute_printing_ ? 0 : substitute_print_ != 0 ? substitute_print_ : int{kPrint};
    return substitute_lines(first, second, *substitution_regex_, flags);
}

// The replacement up to its closing delimiter; an escaped line end at the
// end of the line brings in the next line (in a global command's list, the
// backslash that carried the line on to the next one).
Error Editor::read_replacement(std::string& rest, char delimiter, std::string& written, bool& closed) {
    size_t i = 0;
    closed = false;
    for (;;) {
        if (i == rest.size()) {
            if (!in_global() || !list_line_continues_) break;
            rest += '\\';
        }
        const char c = rest[i];
        if (c == delimiter) {
            closed = true;
            rest.erase(0, i + 1);
            return Error::kNone;
        }
        if (c == '\\' && i + 1 == rest.size()) {
            NextLine more = next_line(false);
            if (more.kind == NextLine::Kind::kInterrupt) return Error::kInterrupt;
            if (more.kind == NextLine::Kind::kEnd) return Error::kUnexpectedEndOfFile;
            written += "\\\n";
            rest.erase(i);
            rest += more.text;
            continue;
        }
        if (c == '\\') {
            written += rest.substr(i, 2);
            i += 2;
            continue;
        }
        written += c;
        ++i;
    }
    rest.clear();
    return Error::kNone;
}

// The matches are found as ed finds them: each search goes on where the
// last match ended, as a string that no longer starts the line, up to the
// end of the line. An empty match where such a search starts is found
// again and again: it is the one that the count replaces, and with 'g'
// the substitution would never end.
Error Editor::substitute_lines(int first, int last, const Regex& regex, int print_flags) {
    start_change();
    bool any = false;
    std::vector<regmatch_t> groups;
    std::string copy;
    for (int line = first; line <= last; ++line) {
        const std::string& text = buffer_.text(line);
        const std::string& searched = searchable(text, copy);
        // The line may grow only as far as the buffer has room.
        const auto fits = [&](size_t length) {
            return length <= text.size() || buffer_.has_room_for(length - text.size());
        };
        std::string out;
        size_t from = 0;
        int found = 0;
        bool replaced = false;
        while (regex.search(searched, from, found == 0, groups)) {
            const size_t start = static_cast<size_t>(groups[0].rm_so), end = static_cast<size_t>(groups[0].rm_eo);
            const bool stuck = found > 0 && start == end && start == from;
            if (stuck && substitute_all_) return Error::kInfiniteSubstitution;
            ++found;
            out.append(text, from, start - from);
            const bool chosen = stuck || substitute_all_ || found == substitute_count_;
            if (chosen) {
                out += last_replacement_->for_match(text, groups, regex.subexpressions());
                replaced = true;
                if (!fits(out.size())) return Error::kBufferFull;
            } else {
                out.append(text, start, end - start);
            }
            from = end;
            if ((chosen && !substitute_all_) || from >= text.size()) break;
        }
        if (!replaced) continue;
        if (from < text.size()) out.append(text, from);
        if (!fits(out.size())) return Error::kBufferFull;
        const std::vector<std::string> lines = split_lines(out);
        cut_.assign(1, buffer_.replace(line, lines));
        const int added = static_cast<int>(lines.size()) - 1;
        line += added;
        last += added;
        any = true;
    }
    // In a global command a line without a match is no error, and the
    // print suffix shows it all the same.
    if (!any && !in_global()) return Error::kNoMatch;
    return print_current(print_flags);
}

}  // namespace line_editor
