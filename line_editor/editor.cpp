#include "line_editor/editor.h"

#include <algorithm>

#include "line_editor/characters.h"
#include "line_editor/listing.h"

namespace line_editor {
namespace {

// The terminal ed answers at is 80 × 25: z shows two rows fewer, and l
// breaks its rows eight columns short of the edge.
constexpr int kTerminalRows = 25;
constexpr int kTerminalColumns = 80;
constexpr int kListWidth = kTerminalColumns - 8;

}  // namespace

Error Editor::read_suffix(std::string_view rest, int& flags) {
    flags = 0;
    for (const char c : rest) {
        const int flag = c == 'p' ? kPrint : c == 'l' ? kList : c == 'n' ? kNumber : 0;
        if (flag == 0 || (flags & flag) != 0) return Error::kInvalidCommandSuffix;
        flags |= flag;
    }
    return Error::kNone;
}

Editor::Editor(EditorTerminal& terminal, FileStore& files)
    : terminal_(terminal), files_(files), window_lines_(kTerminalRows - 2) {}

int Editor::run() {
    while (!quitting_) {
        if (prompt_on_) terminal_.write_output("*");
        const NextLine line = typed_line(false);
        warned_before_ = warned_;
        warned_ = false;
        if (line.kind == NextLine::Kind::kInterrupt) {
            report(Error::kInterrupt);
            continue;
        }
        at_end_of_input_ = line.kind == NextLine::Kind::kEnd;
        const Error error = at_end_of_input_ ? quit(false) : execute(line.text);
        // What does not fit is refused whole, a global command's list too.
        if (error == Error::kBufferFull) buffer_.refuse_change();
        if (failed(error)) report(error);
    }
    return status_;
}

Editor::NextLine Editor::next_line(bool for_text) {
    if (!list_) return typed_line(for_text);
    if (list_next_ >= list_->size()) return {NextLine::Kind::kEnd, ""};
    return {NextLine::Kind::kLine, next_list_line()};
}

// A terminal hands over what was typed before the end-of-input key in
// mid-line, and the line goes on; the key at a line's start ends the input,
// and a partial line before it is lost.
Editor::NextLine Editor::typed_line(bool for_text) {
    std::string pending;
    for (;;) {
        TypedInput typed = terminal_.read();
        if (typed.kind == TypedInput::Kind::kInterrupt) return {NextLine::Kind::kInterrupt, ""};
        if (typed.kind == TypedInput::Kind::kEndOfInput) {
            if (for_text && !pending.empty()) {
                last_error_ = Error::kUnexpectedEndOfFile;
            }
            return {NextLine::Kind::kEnd, ""};
        }
        pending += typed.text;
        if (!pending.empty() && pending.back() == '\n') {
            pending.pop_back();
            return {NextLine::Kind::kLine, pending};
        }
    }
}

void Editor::report(Error error) {
    last_error_ = error;
    terminal_.write_output(error == Error::kInterrupt ? "\n?\n" : "?\n");
    if (help_on_) terminal_.write_output(last_help() + "\n");
    // An interrupt is no failure of the session.
    if (error == Error::kInterrupt) return;
    status_ = error == Error::kBufferModified && at_end_of_input_ ? 2 : std::max(status_, 1);
}

// A pattern that would not compile is explained in the regular expression
// library's words.
std::string Editor::last_help() const {
    return last_error_ == Error::kInvalidPattern ? regex_error_ : help_text(last_error_);
}

Error Editor::execute(std::string_view line) {
    Addresses given;
    if (const Error error = read_addresses(line, *this, given); failed(error)) return error;
    const char letter = line.empty() ? '\n' : line.front();
    if (!line.empty()) line.remove_prefix(1);
    return execute_command(letter, given, line);
}

Error Editor::execute_command(char letter, const Addresses& given, std::string_view rest) {
    int flags = 0, first = 0, second = 0;
    switch (letter) {
    case 'a':
    case 'i':
    case 'c':
        return add_text(letter, given, rest);
    case 'd':
        return remove(given, rest);
    case 'e':
    case 'E':
        return edit(given, rest, letter == 'E' || warned_before_);
    case 'f':
        return file_name_command(given, rest);
    case 'g':
    case 'v':
    case 'G':
    case 'V':
        return global(given, rest, letter == 'g' || letter == 'G', letter == 'G' || letter == 'V');
    case 'h':
    case 'H':
        if (given.count > 0) return Error::kUnexpectedAddress;
        if (!rest.empty()) return Error::kInvalidCommandSuffix;
        if (letter == 'H') help_on_ = !help_on_;
        if ((letter == 'h' || help_on_) && last_error_ != Error::kNone) terminal_.write_output(last_help() + "\n");
        return Error::kNone;
    case 'j':
        return join(given, rest);
    case 'k': {
        if (const Error error = one_line(given, buffer_.current(), false, second); failed(error)) return error;
        if (rest.empty()) return Error::kInvalidCommandSuffix;
        const char mark = rest.front();
        rest.remove_prefix(1);
        if (const Error error = read_suffix(rest, flags); failed(error)) return error;
        if (!buffer_.set_mark(mark, second)) return Error::kInvalidMarkCharacter;
        return print_current(flags);
    }
    case 'l':
    case 'n':
    case 'p':
        if (const Error error = range(given, buffer_.current(), buffer_.current(), false, first, second); failed(error))
            return error;
        if (const Error error = read_suffix(rest, flags); failed(error)) return error;
        flags |= letter == 'l' ? kList : letter == 'n' ? kNumber : kPrint;
        print_lines(first, second, flags);
        buffer_.set_current(second);
        return Error::kNone;
    case 'm':
    case 't':
        return move_or_copy(letter, given, rest);
    case 'P':
        if (given.count > 0) return Error::kUnexpectedAddress;
        if (!rest.empty()) return Error::kInvalidCommandSuffix;
        prompt_on_ = !prompt_on_;
        return Error::kNone;
    case 'q':
    case 'Q':
    case 'u':
        if (given.count > 0) return Error::kUnexpectedAddress;
        if (const Error error = read_suffix(rest, flags); failed(error)) return error;
        if (letter != 'u') return quit(letter == 'Q' || warned_before_);
        if (!buffer_.undo()) return Error::kNothingToUndo;
        // In a global command, undo takes back all it has done so far, and
        // ends it.
        undone_in_global_ = in_global();
        return print_current(flags);
    case 'r':
        return read_file(given, rest);
    case 's':
        return substitute(given, rest);
    case 'w':
    case 'W':
        return write_file(given, rest, letter == 'W');
    case 'x':
        return put(given, rest);
    case 'y':
        if (const Error error = range(given, buffer_.current(), buffer_.current(), false, first, second); failed(error))
            return error;
        if (const Error error = read_suffix(rest, flags); failed(error)) return error;
        cut_.clear();
        for (int line = first; line <= second; ++line) cut_.push_back(buffer_.text(line));
        return print_current(flags);
    case 'z':
        return scroll(given, rest);
    case '=':
        if (const Error error = read_suffix(rest, flags); failed(error)) return error;
        terminal_.write_output(std::to_string(given.count > 0 ? given.second : buffer_.last()) + "\n");
        return print_current(flags);
    case '#':
        return Error::kNone;
    case '!':
        return Error::kNoShell;
    case '\n':
        return null_command(given);
    default:
        return Error::kUnknownCommand;
    }
}

// z: a window of lines from the one addressed, as many as the last z
// asked for, at first the terminal's rows less two.
Error Editor::scroll(const Addresses& given, std::string_view rest) {
    int line = 0, flags = 0;
    if (const Error error = one_line(given, buffer_.current() + 1, false, line); failed(error)) return error;
    if (!rest.empty() && is_digit(rest.front())) {
        int lines = 0;
        bool too_large = false;
        if (rest.front() == '0' || !read_count(rest, lines, &too_large))
            return too_large ? Error::kNumberOutOfRange : Error::kInvalidCommandSuffix;
        window_lines_ = lines;
    }
    if (const Error error = read_suffix(rest, flags); failed(error)) return error;
    const int last = static_cast<int>(std::min<long long>(buffer_.last(), static_cast<long long>(line) + window_lines_ - 1));
    print_lines(line, last, flags | kPrint);
    buffer_.set_current(last);
    return Error::kNone;
}

// An address alone shows its line; an empty line shows the next one.
Error Editor::null_command(const Addresses& given) {
    int line = 0;
    if (const Error error = one_line(given, buffer_.current() + 1, false, line); failed(error)) return error;
    print_lines(line, line, kPrint);
    buffer_.set_current(line);
    return Error::kNone;
}

// q with unsaved changes is refused once; Q and a second q quit anyway.
Error Editor::quit(bool unconditionally) {
    if (buffer_.modified() && !unconditionally && !warned_before_) {
        warned_ = true;
        return Error::kBufferModified;
    }
    quitting_ = true;
    return Error::kNone;
}

Error Editor::pattern(const std::string& text, bool ignore_case, std::shared_ptr<const Regex>& regex) {
    if (text.empty()) {
        if (!last_regex_) return Error::kNoPreviousPattern;
        if (ignore_case) return Error::kCaseSuffixOnEmptyPattern;
        regex = last_regex_;
        return Error::kNone;
    }
    // A global command's list compiles the same pattern for every line:
    // the last one is kept.
    if (last_regex_ && last_regex_->is(text, ignore_case)) {
        regex = last_regex_;
        return Error::kNone;
    }
    auto compiled = std::make_shared<const Regex>(text, ignore_case);
    if (!compiled->compiled()) {
        regex_error_ = compiled->error();
        return Error::kInvalidPattern;
    }
    regex = last_regex_ = compiled;
    return Error::kNone;
}

// A pattern after its delimiter, up to the closing one and an 'I' after it
// (which makes case not matter).
Error Editor::read_pattern(std::string_view& rest, char delimiter, std::shared_ptr<const Regex>& regex) {
    std::string text;
    const PatternEnd end = read_delimited_pattern(rest, delimiter, text);
    if (end == PatternEnd::kUnbalancedBrackets) return Error::kUnbalancedBrackets;
    if (end == PatternEnd::kTrailingBackslash) return Error::kTrailingBackslash;
    const bool ignore_case = !rest.empty() && rest.front() == 'I';
    if (ignore_case) rest.remove_prefix(1);
    return pattern(text, ignore_case, regex);
}

Error Editor::find(std::string_view& rest, char delimiter, int& line) {
    std::shared_ptr<const Regex> regex;
    if (const Error error = read_pattern(rest, delimiter, regex); failed(error)) return error;
    const int last = buffer_.last();
    int at = buffer_.current();
    for (int tried = 0; tried < last; ++tried) {
        at = delimiter == '/' ? at % last + 1 : (at <= 1 ? last : at - 1);
        if (regex->matches(buffer_.text(at))) {
            line = at;
            return Error::kNone;
        }
    }
    return Error::kNoMatch;
}

Error Editor::marked(char letter, int& line) const {
    if (letter < 'a' || letter > 'z') return Error::kInvalidMarkCharacter;
    // A mark on no line of the buffer is an error, but in an empty buffer
    // it stands for line 0.
    const std::optional<int> found = buffer_.marked(letter);
    if (!found && buffer_.last() > 0) return Error::kInvalidAddress;
    line = found.value_or(0);
    return Error::kNone;
}

// The lines addressed, or the default ones; all must be in the buffer (0
// only where text may go in at the top), and not run backwards.
Error Editor::range(const Addresses& given, int first, int second, bool zero_allowed, int& from, int& to) const {
    from = given.count > 0 ? given.first : first;
    to = given.count > 0 ? given.second : second;
    const int lowest = zero_allowed ? 0 : 1;
    if (from < lowest || to > buffer_.last() || from > to) return Error::kInvalidAddress;
    return Error::kNone;
}

Error Editor::one_line(const Addresses& given, int line, bool zero_allowed, int& to) const {
    int from = 0;
    return range({given.count, given.second, given.second}, line, line, zero_allowed, from, to);
}

// Commands that change the buffer: undo takes back a global command
// whole, so the change starts with it and not with the commands it runs.
void Editor::start_change() {
    if (!in_global()) buffer_.start_change();
}

void Editor::print_lines(int first, int last, int flags) {
    for (int line = first; line <= last; ++line) {
        std::string text = (flags & kNumber) ? std::to_string(line) + "\t" : std::string();
        const int tab_stop = (flags & kNumber) ? 8 : 0;
        text += (flags & kList) ? listed(buffer_.text(line), kListWidth, tab_stop) : buffer_.text(line) + "\n";
        terminal_.write_output(text);
    }
}

Error Editor::print_current(int flags) {
    if (flags == 0) return Error::kNone;
    if (buffer_.current() == 0) return Error::kInvalidAddress;
    print_lines(buffer_.current(), buffer_.current(), flags);
    return Error::kNone;
}

}  // namespace line_editor
