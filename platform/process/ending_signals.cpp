#include "platform/process/ending_signals.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <ctime>

namespace platform::process {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
constexpr int64_t kGraceNanoseconds = 1'000'000'000;
constexpr int kGracePollMilliseconds = 5;

// What a handler reads. Atomics of this size are lock-free, so a handler
// may read them whatever the program was doing when the signal came.
std::atomic<pid_t> watched_leader{-1};
std::atomic<int> watched_master{-1};
std::atomic<bool> settings_saved{false};
termios saved_settings;  // written before settings_saved is set
std::atomic<bool> ending{false};
std::atomic<void (*)()> last_step{nullptr};

sigset_t ending_signal_set() {
    sigset_t set;
    sigemptyset(&set);
    for (const int sig : kEndingSignals) sigaddset(&set, sig);
    return set;
}

int64_t nanoseconds_now() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Whether nothing has the terminal's other side open any more: the leader
// and everything it started have ended or let go of it. Waits up to
// `wait_ms` for that.
bool terminal_closed(int master, int wait_ms) {
    pollfd side = {master, 0, 0};
    return poll(&side, 1, wait_ms) > 0 && (side.revents & POLLHUP) != 0;
}

void end_by(int sig) {
    // A second signal while the first ends the program waits its turn: the
    // process is gone before it comes.
    if (ending.exchange(true)) return;
    const pid_t leader = watched_leader.load();
    if (leader > 0) hang_up_group(leader, watched_master.load());
    if (settings_saved.load()) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
    if (const auto step = last_step.load()) step();
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(sig, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(sig);
}

}  // namespace

void end_on_signals() {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true)) return;
    struct sigaction handler = {};
    handler.sa_handler = end_by;
    handler.sa_mask = ending_signal_set();
    for (const int sig : kEndingSignals) {
        struct sigaction before;
        if (sigaction(sig, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(sig, &handler, nullptr);
    }
}

void hang_up_group(pid_t leader, int master) {
    kill(-leader, SIGHUP);
    kill(-leader, SIGCONT);
    // The shell dies of SIGHUP at once, while the command it waits for may
    // still be saving its work; everything is done once the terminal has
    // no user left.
    const int64_t give_up = nanoseconds_now() + kGraceNanoseconds;
    bool closed = false;
    while (!closed && nanoseconds_now() < give_up) closed = terminal_closed(master, kGracePollMilliseconds);
    // The unreaped leader holds the group's id, so no stranger can have it.
    kill(-leader, SIGKILL);
}

void watch_command(pid_t leader, int master) {
    watched_master.store(master);
    watched_leader.store(leader);
}

void forget_command(pid_t leader) {
    pid_t expected = leader;
    if (watched_leader.compare_exchange_strong(expected, -1)) watched_master.store(-1);
}

void on_ending(void (*step)()) { last_step.store(step); }

void restore_on_end(const termios& settings) {
    settings_saved.store(false);
    saved_settings = settings;
    settings_saved.store(true);
}

void forget_terminal_settings() { settings_saved.store(false); }

EndingSignalsHeld::EndingSignalsHeld() {
    const sigset_t ending_set = ending_signal_set();
    pthread_sigmask(SIG_BLOCK, &ending_set, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace platform::process
