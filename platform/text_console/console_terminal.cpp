#include "platform/text_console/console_terminal.h"

#include "platform/keys/key_queue.h"

namespace platform::text_console {
namespace {

constexpr uint8_t kExtendedKey = 0, kBackspace = 8, kEnter = 13, kCtrlZ = 26;

// The byte a key types at a terminal.
unsigned char terminal_byte(uint8_t key) {
    switch (key) {
    case kBackspace: return CanonicalInput::kErase;
    case kEnter: return '\n';
    case kCtrlZ: return CanonicalInput::kEndOfInput;
    default: return key;
    }
}

bool is_control(unsigned char c) { return (c < 32 && c != '\t') || c == 127; }

}  // namespace

TypedInput ConsoleTerminal::read() {
    for (;;) {
        const uint8_t key = pop_key(KeyWait::kTextLine);
        if (key == kExtendedKey) {
            pop_key(KeyWait::kTextLine);  // its scan code: no byte for a terminal
            continue;
        }
        const unsigned char byte = terminal_byte(key);
        const size_t before = typing_.line().size();
        std::optional<TypedInput> typed = typing_.type(byte);
        if (typed) {
            if (byte == CanonicalInput::kInterrupt || byte == '\n') echo(byte);
            echoes_.clear();
            return *typed;
        }
        const size_t after = typing_.line().size();
        if (after > before) {
            echo(byte);
        } else if (after < before) {
            echo_line_change(after);
        }
    }
}

void ConsoleTerminal::echo(unsigned char byte) {
    echoes_.push_back({console_.cursor(), console_.scroll_count()});
    if (is_control(byte) && byte != '\n') {
        console_.put('^');
        console_.put(byte == 127 ? '?' : static_cast<unsigned char>(byte + 64));
    } else {
        console_.write(std::string(1, static_cast<char>(byte)));
    }
}

// Characters taken back from the line are taken off the screen, back to
// where the first of them was echoed.
void ConsoleTerminal::echo_line_change(size_t kept) {
    while (echoes_.size() > kept) {
        Echo echo = echoes_.back();
        echoes_.pop_back();
        echo.at.row -= static_cast<int>(console_.scroll_count() - echo.scroll);
        if (echo.at.row < 1) continue;  // scrolled off the top
        const TextCursor end = console_.cursor();
        console_.set_cursor(echo.at);
        // Blank what the echo covered: up to where the cursor stood.
        while (console_.cursor().row < end.row || (console_.cursor().row == end.row && console_.cursor().col < end.col))
            console_.put(' ');
        console_.set_cursor(echo.at);
    }
}

}  // namespace platform::text_console
