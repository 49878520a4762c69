// The global commands: g and v run a command list on every line that
// matches (or does not match) a pattern; G and V ask for the list at each
// such line. Undo takes the whole of one back.
#include "line_editor/editor.h"

namespace line_editor {
namespace {

// A line that ends in an odd number of backslashes goes on on the next.
bool continues(const std::string& line) {
    size_t backslashes = 0;
    while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\') ++backslashes;
    return backslashes % 2 == 1;
}

}  // namespace

// The next line of the list being run, without the backslash that carries
// it on to the one after.
std::string Editor::next_list_line() {
    std::string line = (*list_)[list_next_++];
    list_line_continues_ = continues(line);
    if (list_line_continues_) line.pop_back();
    return line;
}

// The list's lines: the first is what follows the pattern, and every line
// that ends in a backslash brings in the next typed one.
Error Editor::command_list(std::string_view first_line, std::vector<std::string>& list) {
    list.assign(1, std::string(first_line));
    while (continues(list.back())) {
        NextLine more = typed_line(false);
        if (more.kind == NextLine::Kind::kInterrupt) return Error::kInterrupt;
        if (more.kind == NextLine::Kind::kEnd) return Error::kUnexpectedEndOfFile;
        list.push_back(std::move(more.text));
    }
    return Error::kNone;
}

// Runs the list's commands in turn, text lines of a, i and c taken from the
// list too; an empty list prints the line.
Error Editor::run_list(const std::vector<std::string>& list) {
    static const std::vector<std::string> kPrintLine{"p"};
    const bool empty = list.size() == 1 && list.front().empty();
    list_ = empty ? &kPrintLine : &list;
    list_next_ = 0;
    Error error = Error::kNone;
    // q or Q in the list quits at once, the rest of the list and the lines
    // left unvisited.
    while (!failed(error) && !undone_in_global_ && !quitting_ && list_next_ < list_->size())
        error = execute(next_list_line());
    list_ = nullptr;
    return error;
}

Error Editor::global(const Addresses& given, std::string_view rest, bool matching, bool interactive) {
    if (in_global()) return Error::kCannotNestGlobal;
    int first = 0, second = 0;
    if (const Error error = range(given, 1, buffer_.last(), false, first, second); failed(error)) return error;
    if (rest.empty() || rest.front() == ' ') return Error::kInvalidPatternDelimiter;
    const char delimiter = rest.front();
    rest.remove_prefix(1);
    std::shared_ptr<const Regex> regex;
    if (const Error error = read_pattern(rest, delimiter, regex); failed(error)) return error;
    std::vector<std::string> list;
    if (!interactive) {
        if (const Error error = command_list(rest, list); failed(error)) return error;
    } else if (!rest.empty()) {
        return Error::kInvalidCommandSuffix;
    }
    std::vector<Buffer::LineId> chosen;
    for (const Buffer::LineId line : buffer_.lines(first, second)) {
        if (regex->matches(Buffer::text_of(line)) == matching) chosen.push_back(line);
    }
    buffer_.start_change();
    undone_in_global_ = false;
    last_interactive_list_.clear();
    Error error = Error::kNone;
    const unsigned long resets = buffer_.resets();
    for (const Buffer::LineId identity : chosen) {
        // An e in the list has read another file: no chosen line is left.
        if (buffer_.resets() != resets) break;
        const std::optional<int> line = buffer_.line_of(identity);
        if (!line) continue;
        buffer_.set_current(*line);
        if (interactive) {
            print_lines(*line, *line, kPrint);
            NextLine typed = typed_line(false);
            if (typed.kind == NextLine::Kind::kInterrupt) {
                error = Error::kInterrupt;
                break;
            }
            if (typed.kind == NextLine::Kind::kEnd) {
                error = Error::kUnexpectedEndOfFile;
                break;
            }
            if (typed.text.empty()) continue;
            if (typed.text == "&") {
                if (last_interactive_list_.empty()) {
                    error = Error::kNoPreviousCommand;
                    break;
                }
                list = last_interactive_list_;
            } else if (error = command_list(typed.text, list); failed(error)) {
                break;
            }
            last_interactive_list_ = list;
        }
        if (error = run_list(list); failed(error) || undone_in_global_ || quitting_) break;
    }
    return error;
}

}  // namespace line_editor
