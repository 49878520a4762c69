#pragma once
// A program running on a pseudo-terminal of its own, as the leader of its
// own session and process group, and the means to end it so that nothing
// it started is left behind.
#include <sys/types.h>

#include <string>
#include <vector>

namespace platform::textmode {

class PtyChild {
public:
    PtyChild() = default;
    ~PtyChild() { hang_up(); }
    PtyChild(const PtyChild&) = delete;
    PtyChild& operator=(const PtyChild&) = delete;

    // Runs the program at the path argv[0] with `argv` on a new terminal of
    // `rows` × `columns`, in this process's environment with TERM set to
    // `term`. A program still running is hung up first. False when it
    // could not be started or executed.
    bool start(const std::vector<std::string>& argv, const char* term, int rows, int columns);

    bool running() const { return pid_ > 0; }
    // The terminal's master side, non-blocking; -1 when not running.
    int master() const { return master_; }
    // Whether the running program has ended; it stays unreaped until reap().
    bool has_ended() const;
    // Kills whatever is left in the program's process group, collects the
    // program and closes the terminal. Returns the program's exit status,
    // or 128 plus the signal that ended it, as shells report it.
    int reap();
    // Hangs up the terminal as an ending of the program does (SIGHUP to
    // the process group, a moment for the program and whatever else has
    // the terminal open to go, then SIGKILL), then reaps. Returns what
    // reap() does, or -1 when nothing was running.
    int hang_up();

private:
    pid_t pid_ = -1;
    int master_ = -1;
};

}  // namespace platform::textmode
