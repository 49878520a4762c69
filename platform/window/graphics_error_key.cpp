#include "platform/window/graphics_error_key.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/process/ending_signals.h"

namespace platform::window {
namespace {

constexpr uint8_t kEnter = 13;

// Standard input raw for its lifetime. A signal that ends the program
// meanwhile puts the settings back too.
class RawTerminal {
public:
    explicit RawTerminal(const termios& saved) : saved_(saved) {
        process::end_on_signals();
        process::restore_on_end(saved_);
        termios raw = saved_;
        raw.c_lflag &= ~(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    ~RawTerminal() {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
        process::forget_terminal_settings();
    }
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;

private:
    termios saved_;
};

}  // namespace

uint8_t read_terminal_key() {
    std::fflush(stdout);  // the prompt before it has no line end
    termios saved;
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return kEnter;
    const RawTerminal raw(saved);
    unsigned char byte = 0;
    ssize_t got;
    do {
        got = read(STDIN_FILENO, &byte, 1);
    } while (got < 0 && errno == EINTR);
    return got == 1 ? byte : kEnter;
}

}  // namespace platform::window
