// Text mode's commands: their status, their end told, and their end forced.
#include "platform/window/shell_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/window/named_cases.h"

namespace {

using window_test::PrintTo;

using platform::window::ShellCommand;

struct Case {
    const char* name;
    const char* command;
    int status;
};

class ShellStatus : public testing::TestWithParam<Case> {};

TEST_P(ShellStatus, IsTheCommandsOwn) {
    ShellCommand shell;
    // Atomic, so that the callback may count from whichever thread runs it.
    std::atomic<int> ends = 0;
    ASSERT_TRUE(shell.start(GetParam().command, [&ends] { ++ends; }));
    EXPECT_EQ(shell.finish(), GetParam().status);
    // Read only after finish() has returned: by then the end must have been told, and exactly
    // once.
    EXPECT_EQ(ends, 1);
}

// The shell's own conventions: 127 for a command not found, and 128 plus the number for a signal,
// so SIGTERM gives 143. In the last case $$ is the shell's own process id, so it ends itself.
const Case kCases[] = {
    {"success", "true", 0},
    {"exit_status", "exit 7", 7},
    {"not_found", "/nonexistent/command 2>/dev/null", 127},
    {"ended_by_a_signal", "kill -TERM $$", 128 + 15},
};

INSTANTIATE_TEST_SUITE_P(Shell, ShellStatus, testing::ValuesIn(kCases), window_test::CaseName());

// Whether `pid` has ended: gone, or a zombie that nobody has reaped yet.
bool has_ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    // The command's name stands in parentheses and may itself hold spaces or a ')', so the search
    // is for the last one. The state letter comes two characters on: in "42 (a) b) Z 1" that is
    // the Z.
    return line.substr(line.rfind(')') + 2, 1) == "Z";
}

TEST(ShellCommand, KillEndsEverythingItStarted) {
    const auto folder = std::filesystem::temp_directory_path() / ("mervo-shell-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto pid_file = folder / "sleeper";
    ShellCommand shell;
    // The shell starts a child, writes the child's id to the file and stays in wait. Without the
    // wait it would end by itself with status 0 before kill() had anything to do.
    ASSERT_TRUE(shell.start(("sleep 600 & echo $! > " + pid_file.string() + "; wait").c_str(), nullptr));
    pid_t sleeper = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Until the file is there and holds a number, the read leaves 0 and is tried again.
    while (sleeper == 0 && std::chrono::steady_clock::now() < deadline) {
        std::ifstream(pid_file) >> sleeper;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(sleeper, 0) << "the command did not start";
    shell.kill();
    EXPECT_EQ(shell.finish(), 128 + SIGKILL);
    // The sleeper is the shell's child, not this process's, so it cannot be waited for, only
    // watched, and its end may show a little after the shell's.
    while (!has_ended(sleeper) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(has_ended(sleeper)) << "the command's own child runs on";
    std::filesystem::remove_all(folder);
}

}  // namespace
