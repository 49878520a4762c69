#pragma once
// A program started on a pseudo-terminal of its own, so that a test can
// watch its output and the terminal settings it leaves behind. Killed and
// reaped at the end of the test if it still runs.
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PtyProcess {
public:
    // Runs argv[0] with the environment less `unset`.
    PtyProcess(const std::vector<std::string>& argv, const std::vector<std::string>& unset);
    ~PtyProcess();
    PtyProcess(const PtyProcess&) = delete;
    PtyProcess& operator=(const PtyProcess&) = delete;

    pid_t pid() const { return pid_; }
    const std::string& output() const { return output_; }

    // Reads output until it holds `text`; false if that takes longer than
    // `patience` or the program closes the terminal first.
    bool wait_for_output(std::string_view text, std::chrono::milliseconds patience);
    // The terminal's local modes (ICANON, ECHO …) as they stand now, and
    // as they were before the program ran.
    tcflag_t local_modes() const;
    tcflag_t starting_modes() const { return starting_modes_; }
    // Waits until the local modes in `mask` are all off; false after `patience`.
    bool wait_for_modes_off(tcflag_t mask, std::chrono::milliseconds patience) const;
    // The wait status once the program ended; nothing if it still runs after `patience`.
    std::optional<int> wait(std::chrono::milliseconds patience);

private:
    pid_t pid_ = -1;
    int terminal_ = -1;  // the side that the test holds
    tcflag_t starting_modes_ = 0;
    std::string output_;
    std::optional<int> status_;
};
