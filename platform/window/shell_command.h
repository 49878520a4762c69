#pragma once
// Text mode's commands, for now run by /bin/sh on the terminal that the
// program was started from, while the window keeps its last frame. The
// command runs in a process group of its own, which has the terminal while
// it runs, so that it can be ended whole. The wait for it runs on a thread
// of its own, so that the window goes on taking in events meanwhile.
#include <sys/types.h>

#include <functional>
#include <thread>

namespace platform::window {

class ShellCommand {
public:
    // Starts /bin/sh -c command; `on_end` is called, on another thread,
    // once the shell has ended. False when the shell cannot be started.
    bool start(const char* command, std::function<void()> on_end);
    // Waits for the shell to end and gives its exit status (128 plus the
    // signal's number when a signal ended it).
    int finish();
    // Ends the command, with everything it started, at once.
    void kill();

private:
    pid_t group_ = -1;  // the shell's pid, which leads its group
    bool has_terminal_ = false;
    int status_ = -1;
    std::thread waiter_;
};

}  // namespace platform::window
