// mervo-scripted told to end by a signal while C)reate runs ed with text
// that ed never wrote: ed saves it into ed.hup, nothing that ran on the
// console is left running, the transcript is in place, and the program dies
// by that signal, every time.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "harness/window/child_process.h"
#include "harness/named_cases.h"
#include "tests/window/unsaved_edit.h"

namespace {

using test_cases::PrintTo;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kPatience = 60s;
// ed lost the text in one try out of six when it met the closed terminal
// before its SIGHUP; a few tries each show that it no longer can.
constexpr int kTries = 5;

struct SignalCase {
    const char* name;
    int signal;
    bool command_ignores_hang_up;
};

// Past the title panel, a missing file's message for the transcript, C)reate,
// and the lines for ed. The command they
// start never goes quiet, so the script waits for it before each key left,
// holding the program in C)reate meanwhile.
std::string script() {
    std::string keys = "xFnope{Enter}x0{Enter}c";
    for (const std::string& line : unsaved_edit::lines()) keys += line + "{Enter}";
    return keys + std::string(20, 'y');
}

class ScriptedEnding : public testing::TestWithParam<SignalCase> {
protected:
    void SetUp() override {
        // SIGQUIT would leave a core file behind.
        const rlimit no_core = {0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
    }
};

TEST_P(ScriptedEnding, HangsUpTheEditorSoItSavesAndDiesByTheSignal) {
    const fs::path folder = fs::temp_directory_path() / "mervo-ending" /
                            (std::string(GetParam().name) + "-" + std::to_string(getpid()));
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        SCOPED_TRACE("try " + std::to_string(attempt));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "keys.script") << script();
        const unsaved_edit::File command = unsaved_edit::command_file(GetParam().command_ignores_hang_up);
        std::ofstream(folder / command.name) << command.content;
        ChildProcess program(ChildOptions{.argv = {MERVO_SCRIPTED, "keys.script", "out"}, .directory = folder});

        const auto processes = unsaved_edit::wait_until_typed(program.pid(), folder, kPatience);
        ASSERT_TRUE(processes) << "ed never ran its command";
        kill(program.pid(), GetParam().signal);
        const auto status = program.wait(kPatience);
        ASSERT_TRUE(status) << "the program did not end";
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam().signal) << "wait status " << *status;
        unsaved_edit::expect_saved_and_ended(folder, *processes);
        // The transcript is put in place, whole, on the way out.
        std::ifstream transcript(folder / "out" / "transcript.txt");
        std::string first_line;
        EXPECT_TRUE(std::getline(transcript, first_line));
        EXPECT_EQ(first_line, "Cannot read \"nope\": No such file or directory - press a key");
        for (const auto& entry : fs::directory_iterator(folder / "out"))
            EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path() << " was left behind";
        if (HasFailure()) break;
    }
    fs::remove_all(folder);
}

const SignalCase kSignals[] = {
    {"sighup", SIGHUP, false},
    {"sigint", SIGINT, false},
    {"sigquit", SIGQUIT, false},
    {"sigterm", SIGTERM, false},
    {"sigterm_with_a_command_that_ignores_sighup", SIGTERM, true},
};

INSTANTIATE_TEST_SUITE_P(Signals, ScriptedEnding, testing::ValuesIn(kSignals), test_cases::CaseName());

}  // namespace
