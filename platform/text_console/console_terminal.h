#pragma once
// The line editor on a text console, typed as at the window's terminal:
// keys from the key queue go through the terminal's line discipline and
// are echoed as a terminal echoes them (control characters as "^X", taken
// back from the screen as they are taken back from the line). Ctrl+Z is the
// end-of-input key beside Ctrl+D, which a browser may keep for itself.
#include <vector>

#include "line_editor/canonical_input.h"
#include "line_editor/editor_io.h"
#include "platform/text_console/text_console.h"

namespace platform::text_console {

using line_editor::CanonicalInput;
using line_editor::TypedInput;

class ConsoleTerminal final : public line_editor::EditorTerminal {
public:
    explicit ConsoleTerminal(TextConsole& console) : console_(console) {}

    TypedInput read() override;
    void write_output(std::string_view text) override { console_.write(text); }
    void write_diagnostic(std::string_view text) override { console_.write(text); }

private:
    void echo(unsigned char byte);
    void echo_line_change(size_t kept);

    TextConsole& console_;
    CanonicalInput typing_;
    // Where each character of the line typed so far was echoed.
    struct Echo {
        TextCursor at;
        long scroll;  // the console's scroll_count() then
    };
    std::vector<Echo> echoes_;
};

}  // namespace platform::text_console
