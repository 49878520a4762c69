// mervo with no display: after its graphics error it waits for one key with
// the terminal raw. A signal that ends it meanwhile must leave the terminal
// as it found it, and still end it by that signal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <ostream>

#include "harness/window/child_process.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 20s;

struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class GraphicsErrorKeyWait : public testing::TestWithParam<SignalCase> {};

TEST_P(GraphicsErrorKeyWait, SignalRestoresTheTerminalAndEndsTheProgram) {
    ChildProcess mervo(ChildOptions{
        .argv = {MERVO_WINDOWED},
        .environment = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
        .on_terminal = true});
    const tcflag_t cooked = mervo.starting_modes();
    ASSERT_EQ(cooked & (ICANON | ECHO), tcflag_t{ICANON | ECHO});
    ASSERT_TRUE(mervo.wait_for_modes_off(ICANON | ECHO, kPatience)) << "the terminal never went raw";

    kill(mervo.pid(), GetParam().signal);
    const auto status = mervo.wait(kPatience);
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam().signal) << "wait status " << *status;
    EXPECT_EQ(mervo.local_modes(), cooked);

    EXPECT_EQ(mervo.read_line(kPatience), "Graphics error: Graphics hardware not detected");
    // The prompt ends no line: it is what is left once the output runs dry.
    EXPECT_EQ(mervo.read_line(100ms), std::nullopt);
    EXPECT_EQ(mervo.unread_output(), "Press any key to halt:");
}

const SignalCase kSignals[] = {{"sigterm", SIGTERM}, {"sigint", SIGINT}, {"sighup", SIGHUP}};

INSTANTIATE_TEST_SUITE_P(Signals, GraphicsErrorKeyWait, testing::ValuesIn(kSignals),
                         [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

}  // namespace
