#include "platform/window/shell_command.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform::window {
namespace {

// Whether the program's own process group has the terminal now, so that
// it can hand it over.
bool owns_terminal() { return isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp(); }

// tcsetpgrp() from a group without the terminal would stop the caller.
void give_terminal_to(pid_t group) {
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGTTOU, &ignore, &previous);
    tcsetpgrp(STDIN_FILENO, group);
    sigaction(SIGTTOU, &previous, nullptr);
}

// In the child, between fork and exec: only async-signal-safe calls. An
// exec that fails writes its errno into `report`, which closes unwritten
// when the exec succeeds.
[[noreturn]] void become_shell(const char* command, bool take_terminal, int report) {
    setpgid(0, 0);
    if (take_terminal) give_terminal_to(getpid());
    execl("/bin/sh", "sh", "-c", command, static_cast<char*>(nullptr));
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
    _exit(127);
}

int status_of(int wait_status) {
    if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
    return 128 + WTERMSIG(wait_status);
}

int wait_for(pid_t pid) {
    int wait_status = 0;
    pid_t ended;
    do {
        ended = waitpid(pid, &wait_status, 0);
    } while (ended < 0 && errno == EINTR);
    return ended == pid ? status_of(wait_status) : -1;
}

}  // namespace

bool ShellCommand::start(const char* command, std::function<void()> on_end) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    status_ = -1;
    has_terminal_ = owns_terminal();
    group_ = fork();
    if (group_ == 0) become_shell(command, has_terminal_, report[1]);
    close(report[1]);
    if (group_ > 0) {
        // Both sides set the group and the terminal, whichever comes first.
        setpgid(group_, group_);
        if (has_terminal_) give_terminal_to(group_);
    }
    int exec_error = 0;
    ssize_t got = -1;
    while (group_ > 0 && (got = read(report[0], &exec_error, sizeof exec_error)) < 0 && errno == EINTR) {
    }
    const bool started = got == 0;
    close(report[0]);
    if (!started) {
        if (group_ > 0) finish();
        return false;
    }
    waiter_ = std::thread([this, on_end = std::move(on_end)] {
        status_ = wait_for(group_);
        if (on_end) on_end();
    });
    return true;
}

int ShellCommand::finish() {
    if (waiter_.joinable()) {
        waiter_.join();
    } else if (group_ > 0) {
        wait_for(group_);
    }
    if (has_terminal_) give_terminal_to(getpgrp());
    has_terminal_ = false;
    group_ = -1;
    return status_;
}

void ShellCommand::kill() {
    if (!waiter_.joinable()) return;
    ::kill(-group_, SIGKILL);
    finish();
}

}  // namespace platform::window
