#pragma once
// The line editor on a text console: command and text lines typed with
// the console's line input (Backspace, Esc, Ctrl+Z), its answers written
// on the console. A line with Ctrl+Z in it is the last: what came before
// the Ctrl+Z is still read, then the input has ended.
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
    bool ended_ = false;
};

}  // namespace platform::line_editor
