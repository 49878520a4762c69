#include "tests/line_editor/ed_on_terminal.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "tests/line_editor/scratch_directory.h"

namespace line_editor_test {

EdOnTerminal::EdOnTerminal(const std::filesystem::path& directory, Echo echo,
                           const std::filesystem::path& diagnostics)
    : echo_(echo) {
    winsize size = {};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
    if (echo == Echo::kOff) {
        termios modes;
        tcgetattr(slave_, &modes);
        modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        tcsetattr(slave_, TCSANOW, &modes);
    }
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        const int err = echo == Echo::kOff ? open(diagnostics.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600) : slave_;
        if (err < 0 || chdir(directory.c_str()) != 0 || setsid() < 0 || ioctl(slave_, TIOCSCTTY, 0) != 0) _exit(126);
        dup2(slave_, 0);
        dup2(slave_, 1);
        dup2(err, 2);
        close(master_);
        // Byte by byte, as our editor reads its text.
        setenv("LC_ALL", "C", 1);
        execl("/usr/bin/ed", "ed", static_cast<char*>(nullptr));
        _exit(127);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

EdOnTerminal::~EdOnTerminal() {
    if (pid_ > 0 && !exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(master_);
    close(slave_);
}

// Bytes that end a read are waited on until ed has woken to them and waits
// again. Printable bytes are waited on until the terminal has echoed them:
// an interrupt typed next flushes the terminal's output, and an echo still
// in it would be lost, which no terminal emulator reading promptly sees.
bool EdOnTerminal::type(const std::string& bytes) {
    if (!wait_for_read(0)) return false;
    const long sleeps = sleeps_so_far();
    const size_t shown = output_.size();
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("typing at ed failed");
    const bool printable = std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= ' ' && c <= '~'; });
    if (echo_ == Echo::kOn && printable) wait_for_echo(shown + bytes.size());
    const char last = bytes.back();
    const bool ends_read = last == '\n' || last == '\r' || last == 0x04 || last == 0x03;
    const bool running = wait_for_read(ends_read ? sleeps + 1 : 0);
    take_output_in_flight();
    return running;
}

int EdOnTerminal::status() const {
    if (!exited_) throw std::runtime_error("ed did not quit");
    if (!WIFEXITED(status_) || WEXITSTATUS(status_) >= 126) throw std::runtime_error("could not run /usr/bin/ed");
    return WEXITSTATUS(status_);
}

// Drains the terminal until `done` holds, giving up after ten seconds.
template <typename Done>
void EdOnTerminal::drain_until(Done done, const char* hang) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < give_up) {
        drain();
        if (done()) return;
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    throw std::runtime_error(hang);
}

// Until ed sleeps in a read of its terminal with nothing left to read,
// having gone to sleep at least `sleeps` times in all, or has quit. The
// count tells a read that has yet to see what was typed (the terminal
// passes it on a moment later) from the next one.
bool EdOnTerminal::wait_for_read(long sleeps) {
    drain_until(
        [&] {
            if (waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
            int unread = 0;
            ioctl(slave_, FIONREAD, &unread);
            return exited_ || (unread == 0 && sleeping_in_read() && sleeps_so_far() >= sleeps);
        },
        "ed hangs");
    return !exited_;
}

// What ed wrote before it slept again or quit may still be on its way
// through the terminal, and an interrupt typed next would flush it. A mark written to
// the terminal behind it comes out after it: once the mark is read, so is
// everything ed wrote. Control bytes only: the terminal counts printed
// ones in the column that its erase of a tab goes back from.
void EdOnTerminal::take_output_in_flight() {
    static constexpr std::string_view kMark{"\0\x1c\x1d\x1e\x1f\0", 6};
    if (write(slave_, kMark.data(), kMark.size()) != static_cast<ssize_t>(kMark.size()))
        throw std::runtime_error("writing to ed's terminal failed");
    // Echoes of keys typed before may still come after it.
    const size_t from = output_.size();
    size_t mark = std::string::npos;
    drain_until([&] { return (mark = output_.find(kMark, from)) != std::string::npos; },
                "the terminal does not pass output on");
    output_.erase(mark, kMark.size());
}

void EdOnTerminal::wait_for_echo(size_t bytes) {
    drain_until([&] { return output_.size() >= bytes; }, "the terminal does not echo");
}

bool EdOnTerminal::sleeping_in_read() const {
    const std::string proc = "/proc/" + std::to_string(pid_);
    const std::string stat = contents_of(proc + "/stat");
    const size_t after_name = stat.rfind(')');
    if (after_name == std::string::npos || stat.size() < after_name + 3 || stat[after_name + 2] != 'S') return false;
    return contents_of(proc + "/syscall").starts_with("0 0x0 ");
}

long EdOnTerminal::sleeps_so_far() const {
    const std::string status = contents_of("/proc/" + std::to_string(pid_) + "/status");
    constexpr std::string_view kField = "\nvoluntary_ctxt_switches:";
    const size_t at = status.find(kField);
    return at == std::string::npos ? 0 : std::atol(status.c_str() + at + kField.size());
}

void EdOnTerminal::drain() {
    char chunk[4096];
    ssize_t got;
    while ((got = read(master_, chunk, sizeof chunk)) > 0) output_.append(chunk, static_cast<size_t>(got));
}

}  // namespace line_editor_test
