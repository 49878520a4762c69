/*
 * Typing abc and then Ctrl+Z gives "abc" from one read_line() and nothing from the next, with
 * end_next_ carrying the end over between the calls.
 */
#include "platform/line_editor/console_terminal.h"

namespace platform::line_editor {

std::optional<std::string> ConsoleTerminal::read_line() {
    if (end_next_) {
        end_next_ = false;
        return std::nullopt;
    }
    TypedLine typed = read_line_on(console_);
    if (!typed.end_of_input) {
        typed.text.pop_back();  // the line end
        return typed.text;
    }
    if (typed.text.empty()) return std::nullopt;
    end_next_ = true;
    return typed.text;
}

}  // namespace platform::line_editor
