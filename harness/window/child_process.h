#pragma once
// A program that a window test starts and watches: its output read line by
// line, its end awaited with a deadline, and nothing of it left running
// when the test is over.
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Variables to set, or to unset where the value is nothing.
using ChildEnvironment = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct ChildOptions {
    std::vector<std::string> argv{};
    ChildEnvironment environment{};
    // On a terminal of its own (a pseudo-terminal) rather than with
    // standard input from /dev/null and standard output into a pipe.
    bool on_terminal = false;
    std::filesystem::path directory{};  // empty: the test's own
};

class ChildProcess {
public:
    explicit ChildProcess(const ChildOptions& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // The next line of output, without its line end; nothing when no whole
    // line comes within `patience`.
    std::optional<std::string> read_line(std::chrono::milliseconds patience);
    // Everything it wrote that no read_line() took.
    const std::string& unread_output() const { return buffer_; }

    // Waits for it to end; its wait status, nothing when it still runs
    // after `patience`.
    std::optional<int> wait(std::chrono::milliseconds patience);

    // When it runs on a terminal: that terminal's local modes (ICANON,
    // ECHO …) as they stand now, and as they were before the program ran.
    tcflag_t local_modes() const;
    tcflag_t starting_modes() const { return starting_modes_; }
    // Waits until the local modes in `mask` are all off; false after `patience`.
    bool wait_for_modes_off(tcflag_t mask, std::chrono::milliseconds patience) const;
    void type(std::string_view bytes);

private:
    void end();

    pid_t pid_ = -1;
    int output_ = -1;  // the pipe or the terminal's other side
    int terminal_ = -1;
    tcflag_t starting_modes_ = 0;
    std::string buffer_;
    std::optional<int> status_;
};
