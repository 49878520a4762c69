#pragma once
// The line editor on a text console: command and text lines typed with
// the console's line input (Backspace, Esc, Ctrl+Z), its answers written
// on the console. Ctrl+Z ends the input as Ctrl+D does at a terminal: once,
// after what was typed before it on its line; typing goes on after it.
#include "platform/line_editor/editor_io.h"
#include "platform/line_editor/text_console.h"

namespace platform::line_editor {

class ConsoleTerminal final : public Terminal {
public:
    explicit ConsoleTerminal(TextConsole& console) : console_(console) {}

    std::optional<std::string> read_line() override;
    void write_output(std::string_view text) override { console_.write(text); }
    void write_diagnostic(std::string_view text) override { console_.write(text); }

private:
    TextConsole& console_;
    // The line just handed over ended with Ctrl+Z: the end of input is next.
    bool end_next_ = false;
};

}  // namespace platform::line_editor
