#include "platform/textmode/pty_child.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string_view>

#include "platform/process/ending_signals.h"

extern char** environ;

namespace platform::textmode {
namespace {

// The environment with TERM replaced, and without LINES and COLUMNS, which
// would override the terminal's own size for the programs that read them.
std::vector<std::string> child_environment(const char* term) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view e(*entry);
        if (!e.starts_with("TERM=") && !e.starts_with("LINES=") && !e.starts_with("COLUMNS=")) env.emplace_back(e);
    }
    env.push_back(std::string("TERM=") + term);
    return env;
}

std::vector<char*> pointers_to(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// In the child, between fork and exec: only async-signal-safe calls, as the
// parent may have other threads. Ignored signals and the blocked set
// survive exec, so the program gets them back as a fresh process has them;
// the parent's handlers go before the ending signals it holds off come in.
[[noreturn]] void exec_child(char* const argv[], char* const envp[], int report_fd) {
    struct sigaction fresh = {};
    fresh.sa_handler = SIG_DFL;
    for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM}) sigaction(sig, &fresh, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(argv[0], argv, envp);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(report_fd, &error, sizeof error);
    _exit(127);
}

int shell_status(int status) { return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status); }

}  // namespace

bool PtyChild::start(const std::vector<std::string>& argv, const char* term, int rows, int columns) {
    hang_up();
    std::vector<std::string> args = argv, env = child_environment(term);
    const std::vector<char*> arg_pointers = pointers_to(args), env_pointers = pointers_to(env);
    // The child reports on this pipe why exec failed; a successful exec
    // closes it unwritten.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    winsize size = {};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    int master = -1;
    pid_t pid;
    {
        // Held off across the fork, so that an ending signal finds the
        // program either not started or watched, to be hung up.
        const process::EndingSignalsHeld held;
        pid = forkpty(&master, nullptr, nullptr, &size);
        if (pid == 0) exec_child(arg_pointers.data(), env_pointers.data(), report[1]);
        if (pid > 0) process::watch_command(pid, master);
    }
    close(report[1]);
    if (pid < 0) {
        close(report[0]);
        return false;
    }
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    pid_ = pid;
    master_ = master;
    int exec_error = 0;
    ssize_t got;
    while ((got = read(report[0], &exec_error, sizeof exec_error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (got == 0) return true;
    reap();
    return false;
}

bool PtyChild::has_ended() const {
    siginfo_t info = {};
    if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return true;
    return info.si_pid != 0;
}

int PtyChild::reap() {
    const process::EndingSignalsHeld held;
    // Whatever is left in the group, the program too if it still runs. The
    // unreaped program holds the group's id, so no stranger can have it.
    kill(-pid_, SIGKILL);
    int status = 0;
    pid_t reaped;
    while ((reaped = waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
    }
    process::forget_command(pid_);
    close(master_);
    pid_ = -1;
    master_ = -1;
    return reaped < 0 ? -1 : shell_status(status);
}

int PtyChild::hang_up() {
    if (!running()) return -1;
    process::hang_up_group(pid_, master_);
    return reap();
}

}  // namespace platform::textmode
