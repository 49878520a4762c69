// Without a display: the graphics error on the terminal, and its key wait,
// which never blocks on input that is no terminal and always puts a
// terminal back as it found it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <csignal>

#include "harness/window/child_process.h"
#include "harness/named_cases.h"

namespace {

using test_cases::PrintTo;

using namespace std::chrono_literals;

// Runs window_probe as a child process with no display to reach, and checks what it prints, how it
// ends and how it leaves its terminal. Both suites build the child with probe_options(): one gives
// it no terminal and varies the video driver, the other gives it a terminal and varies what ends
// the key wait. Output is read line by line, so the expectations stand in the order of printing.
constexpr auto kPatience = 15s;

ChildOptions probe_options(ChildEnvironment environment,
                           bool on_terminal) {
    // The parameter is a copy, so these entries join the case's own without changing the shared
    // case.
    environment.emplace_back("DISPLAY", std::nullopt);
    environment.emplace_back("WAYLAND_DISPLAY", std::nullopt);
    // The probe returns on the graphics error before it looks at its arguments, so nothing is
    // drawn or written.
    return {.argv = {WINDOW_PROBE, "picture", "/dev/null"}, .environment = environment, .on_terminal = on_terminal};
}

struct DriverCase {
    const char* name;
    ChildEnvironment environment;
};

class WithoutADisplay : public testing::TestWithParam<DriverCase> {};

TEST_P(WithoutADisplay, TellsTheGraphicsErrorAndHaltsAtOnce) {
    ChildProcess probe(probe_options(GetParam().environment, false));
    EXPECT_EQ(probe.read_line(kPatience), "Graphics error: Graphics hardware not detected");
    EXPECT_EQ(probe.read_line(kPatience), "Press any key to halt:");
    // 13 is the code of Enter, though nothing was typed.
    EXPECT_EQ(probe.read_line(kPatience), "key 13");
    const auto status = probe.wait(kPatience);
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "wait status " << *status;
}

const DriverCase kDrivers[] = {
    {"no_window_system", {}},
    {"dummy_video_driver", {{"SDL_VIDEODRIVER", "dummy"}}},
    {"offscreen_video_driver", {{"SDL_VIDEODRIVER", "offscreen"}}},
};

INSTANTIATE_TEST_SUITE_P(Display, WithoutADisplay, testing::ValuesIn(kDrivers), test_cases::CaseName());

struct EndCase {
    const char* name;
    int signal;  // 0: a key is typed instead
};

class KeyWaitOnATerminal : public testing::TestWithParam<EndCase> {};

TEST_P(KeyWaitOnATerminal, PutsTheTerminalBack) {
    ChildProcess probe(probe_options({}, true));
    const tcflag_t cooked = probe.starting_modes();
    // Both modes must be on at first, or waiting for them to go off would prove nothing.
    ASSERT_TRUE(cooked & ICANON);
    ASSERT_TRUE(cooked & ECHO);
    // A signal sent before this point could end the probe while the terminal was still untouched,
    // and the comparison of modes below would pass without testing anything.
    ASSERT_TRUE(probe.wait_for_modes_off(ICANON | ECHO, kPatience)) << "the terminal never went raw";

    if (GetParam().signal == 0) {
        probe.type("x");
    } else {
        kill(probe.pid(), GetParam().signal);
    }
    const auto status = probe.wait(kPatience);
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_EQ(probe.local_modes(), cooked);
    if (GetParam().signal == 0) {
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "wait status " << *status;
        EXPECT_EQ(probe.read_line(kPatience), "Graphics error: Graphics hardware not detected");
        EXPECT_EQ(probe.read_line(kPatience), "Press any key to halt:");
        EXPECT_EQ(probe.read_line(kPatience), "key 120");
    } else {
        // The signal itself must end the probe: restoring the modes and then exiting with a status
        // fails here.
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam().signal) << "wait status " << *status;
    }
}

const EndCase kEnds[] = {
    {"a_key", 0},
    {"sigterm", SIGTERM},
    {"sigint", SIGINT},
};

INSTANTIATE_TEST_SUITE_P(Display, KeyWaitOnATerminal, testing::ValuesIn(kEnds), test_cases::CaseName());

}  // namespace
