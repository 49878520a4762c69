#include "platform/textmode/text_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "platform/textmode/terminal_picture.h"

namespace platform::textmode {
namespace {

// libvterm emulates a subset of xterm, and this is the entry its best-known
// host, Neovim's terminal, announces; it comes with ncurses-base, so every
// Debian system has it. Its 256 and RGB colours show as the nearest of 16.
constexpr const char* kTerminalType = "xterm-256color";

// What one read_output() takes in at most, so that a command that never
// stops writing cannot hold up the event loop.
constexpr size_t kReadLimit = 128 * 1024;

// What may wait to be sent to the command. One that floods the terminal
// with queries and never reads the answers would make them pile up without
// end; past this, later answers and keys are dropped.
constexpr size_t kMostUnsent = 32 * 1024;

// Appends what fits of `more` to `unsent`, stopping short of an escape
// sequence that would not fit whole, so that the command never reads half
// of one.
void append_what_fits(std::string& unsent, std::string_view more) {
    const size_t room = kMostUnsent - std::min(unsent.size(), kMostUnsent);
    if (more.size() > room) {
        const size_t last_start = more.rfind('\033', room);
        more = more.substr(0, last_start == std::string_view::npos ? room : last_start);
    }
    unsent.append(more);
}

}  // namespace

bool TextSession::start(const char* command) {
    closed_ = false;
    unsent_.clear();
    status_.reset();
    return child_.start({"/bin/sh", "-c", command}, kTerminalType, kTextModeRows, kTextColumns);
}

int TextSession::fd() const { return closed_ ? -1 : child_.master(); }

bool TextSession::read_output() {
    size_t taken = 0;
    char buffer[4096];
    while (fd() >= 0 && taken < kReadLimit) {
        const ssize_t n = read(fd(), buffer, sizeof buffer);
        if (n > 0) {
            terminal_.feed({buffer, static_cast<size_t>(n)});
            taken += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // Linux reports EIO once the last writer of the other side has
            // closed it; EAGAIN when there is nothing more for now.
            closed_ = n == 0 || errno != EAGAIN;
            break;
        }
    }
    send_replies();
    return taken > 0;
}

void TextSession::send_key(uint8_t code, uint8_t scan) {
    terminal_.press(code, scan);
    send_replies();
}

void TextSession::send_replies() {
    append_what_fits(unsent_, terminal_.take_replies());
    while (!unsent_.empty() && fd() >= 0) {
        const ssize_t n = write(fd(), unsent_.data(), unsent_.size());
        if (n > 0) {
            unsent_.erase(0, static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            if (n < 0 && errno != EAGAIN) unsent_.clear();  // no one is left to read it
            return;
        }
    }
}

bool TextSession::input_pending() const {
    if (fd() < 0) return false;
    // Typed input waits on the terminal's other side until the command reads
    // it. Polling a short-lived descriptor of that side first pushes what
    // was just typed through the line discipline (so it is echoed too), then
    // tells whether any is ready to be read; in canonical mode only whole
    // lines are.
    const int other_side = ioctl(fd(), TIOCGPTPEER, O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (other_side < 0) return false;
    pollfd input = {other_side, POLLIN, 0};
    const bool pending = poll(&input, 1, 0) > 0 && (input.revents & POLLIN) != 0;
    close(other_side);
    return pending;
}

bool TextSession::finished(int& status) {
    if (!status_ && child_.running() && child_.has_ended()) {
        read_output();  // its last output: a terminal holds less than one read takes
        status_ = child_.reap();
    }
    if (status_) status = *status_;
    return status_.has_value();
}

void TextSession::hang_up() {
    if (child_.running()) status_ = child_.hang_up();
}

void TextSession::render(IndexedPicture& picture, bool cursor_on) const {
    render_console(terminal_, cursor_on, picture);
}

}  // namespace platform::textmode
