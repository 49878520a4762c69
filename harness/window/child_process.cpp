/*
 * Runs a program in a session of its own and follows it through a pipe or a pseudo-terminal; its
 * standard error stays the test's. The constructor prepares arguments, environment and
 * descriptors, then forks, and become() turns the child into the program. read_line() collects raw
 * output in buffer_ and hands it out by line, while wait() keeps the status in status_ once the
 * child is reaped. The destructor ends the child before it closes the descriptors.
 */
#include "harness/window/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> environment_with(const ChildOptions& options) {
    std::vector<std::string> result;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        bool replaced = false;
        // Comparing the "=" as well keeps a name from matching a longer one: HOME does not replace
        // HOMEPAGE=x.
        for (const auto& [name, value] : options.environment)
            replaced |= entry.substr(0, name.size() + 1) == name + "=";
        if (!replaced) result.emplace_back(entry);
    }
    for (const auto& [name, value] : options.environment)
        if (value) result.push_back(name + "=" + *value);
    return result;
}

// The pointers lead into `strings`, which must stay alive and unchanged until exec; exec finds the
// end of the array by the null.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// In the child, between fork and exec.
[[noreturn]] void become(const ChildOptions& options, int stdin_fd, int stdout_fd, std::vector<char*>& argv,
                         std::vector<char*>& envp) {
    setsid();
    // Ends with the test, even when the test itself is killed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The copies made by dup2 do not carry the close-on-exec flag, so they stay open in the
    // program while the originals close.
    dup2(stdin_fd, STDIN_FILENO);
    dup2(stdout_fd, STDOUT_FILENO);
    // Changing directory comes before exec, so a relative program path with a slash is looked up
    // from there. _exit leaves the test's exit handlers and copied stdio buffers alone.
    if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(126);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const ChildOptions& options) {
    std::vector<std::string> args = options.argv, env = environment_with(options);
    // Built before the fork, so that the child need not allocate memory before exec.
    std::vector<char*> argv = pointers_to(args), envp = pointers_to(env);
    int child_in = -1, child_out = -1;
    if (options.on_terminal) {
        if (openpty(&output_, &terminal_, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("no pty");
        // Read before the program can change them.
        termios settings{};
        if (tcgetattr(terminal_, &settings) != 0) throw std::runtime_error("no terminal settings");
        starting_modes_ = settings.c_lflag;
        fcntl(output_, F_SETFD, FD_CLOEXEC);
        fcntl(terminal_, F_SETFD, FD_CLOEXEC);
        child_in = child_out = terminal_;
    } else {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        output_ = out[0];
        child_out = out[1];
        child_in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    pid_ = fork();
    if (pid_ == 0) become(options, child_in, child_out, argv, envp);
    // The pipe's write end has to close here, or read_line() would never see the end of the
    // output. The terminal's side stays open, since local_modes() asks it.
    if (!options.on_terminal) {
        close(child_in);
        close(child_out);
    }
    if (pid_ < 0) throw std::runtime_error("cannot fork");
}

ChildProcess::~ChildProcess() {
    end();
    if (output_ >= 0) close(output_);
    if (terminal_ >= 0) close(terminal_);
}

std::optional<std::string> ChildProcess::read_line(std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    for (;;) {
        const size_t end = buffer_.find('\n');
        // Buffered lines go out before the deadline is looked at, so even zero patience returns a
        // line already held.
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            // A terminal normally turns "\n" into "\r\n" on output.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        // Rounded up, so that a last fraction of a millisecond is still waited for instead of
        // counting as none.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{output_, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t got = ::read(output_, chunk, sizeof chunk);
        // An unfinished last line stays in buffer_, where unread_output() shows it.
        if (got <= 0) return std::nullopt;
        buffer_.append(chunk, static_cast<size_t>(got));
    }
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    // A child can be reaped only once, so later calls answer from status_. The child is checked
    // before the deadline, which makes zero patience a single look.
    while (!status_) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
        } else if (Clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return status_;
}

tcflag_t ChildProcess::local_modes() const {
    termios settings{};
    if (tcgetattr(terminal_, &settings) != 0) throw std::runtime_error("no terminal settings");
    return settings.c_lflag;
}

bool ChildProcess::wait_for_modes_off(tcflag_t mask, std::chrono::milliseconds patience) const {
    const auto deadline = Clock::now() + patience;
    // One mode of `mask` still on is enough to keep waiting.
    while (local_modes() & mask) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void ChildProcess::type(std::string_view bytes) {
    // What is written to this side of the terminal reaches the program as keyboard input. It needs
    // on_terminal, since otherwise output_ is a pipe's read end.
    if (::write(output_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot type on the terminal");
}

// Asks it to end, then makes it: whatever the test left running goes.
void ChildProcess::end() {
    // The wait with no patience reaps a child that has already ended, so no signal goes to a
    // process number that may since belong to another.
    if (pid_ <= 0 || wait(std::chrono::milliseconds(0))) return;
    kill(pid_, SIGTERM);
    if (wait(std::chrono::seconds(3))) return;
    kill(pid_, SIGKILL);
    wait(std::chrono::seconds(3));
}
