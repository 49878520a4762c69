/*
 * Runs a program on a pseudo-terminal of its own while the caller watches the other end,
 * terminal_. Output read while waiting gathers in output_, and the exit status is kept in status_
 * once the program is reaped, which decides what the destructor still has to do.
 */
#include "tests/hostile/pty_process.h"

#include <poll.h>
#include <pty.h>
#include <utmp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

PtyProcess::PtyProcess(const std::vector<std::string>& argv, const std::vector<std::string>& unset) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // openpty and login_tty rather than forkpty: the terminal's settings
    // are read before the program can change them.
    int program_side = -1;
    if (openpty(&terminal_, &program_side, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    termios settings{};
    if (tcgetattr(program_side, &settings) != 0) throw std::runtime_error("tcgetattr failed");
    starting_modes_ = settings.c_lflag;
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        close(terminal_);
        // Gives the child a new session with the terminal as its controlling terminal and standard
        // streams.
        if (login_tty(program_side) != 0) _exit(127);
        for (const std::string& name : unset) unsetenv(name.c_str());
        execv(args[0], args.data());
        // Reached only if execv fails; _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    // While the parent held this end open, reading terminal_ could not report that the program's
    // side had closed.
    close(program_side);
}

PtyProcess::~PtyProcess() {
    // A reaped pid may belong to another process, so only an unreaped program is killed.
    if (!status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(terminal_);
}

bool PtyProcess::wait_for_output(std::string_view text, std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    // Searching all output so far finds text split between reads, and text that came before the
    // call. Nothing is consumed, so the same text matches again.
    while (output_.find(text) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd readable = {terminal_, POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[512];
        const ssize_t got = read(terminal_, buffer, sizeof buffer);
        if (got <= 0) return false;  // the program's side closed
        output_.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

tcflag_t PtyProcess::local_modes() const {
    termios settings{};
    if (tcgetattr(terminal_, &settings) != 0) throw std::runtime_error("tcgetattr failed");
    return settings.c_lflag;
}

bool PtyProcess::wait_for_modes_off(tcflag_t mask, std::chrono::milliseconds patience) const {
    const auto deadline = Clock::now() + patience;
    // Goes on while even one bit of the mask is set.
    while (local_modes() & mask) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::optional<int> PtyProcess::wait(std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    while (!status_) {
        int status = 0;
        // Polled before the deadline is checked, so even zero patience looks once.
        if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        else if (Clock::now() >= deadline) break;
        else std::this_thread::sleep_for(5ms);
    }
    return status_;
}
