#include "platform/line_editor/console_terminal.h"

namespace platform::line_editor {

std::optional<std::string> ConsoleTerminal::read_line() {
    if (ended_) return std::nullopt;
    TypedLine typed = read_line_on(console_);
    if (typed.end_of_input) {
        ended_ = true;
        if (typed.text.empty()) return std::nullopt;
    } else {
        typed.text.pop_back();  // the line end
    }
    return typed.text;
}

}  // namespace platform::line_editor
