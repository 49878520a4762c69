// mervo in its window, told to end by a signal, dies by that signal in
// every state. While C)reate runs ed with text that ed never wrote, every
// way of ending it, the close button too, lets ed save the text into ed.hup
// first, and leaves nothing that ran on the console running.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>

#include "harness/named_cases.h"
#include "tests/window/mervo_window.h"
#include "tests/window/unsaved_edit.h"

namespace {

using test_cases::PrintTo;

struct EndingCase {
    const char* name;
    int signal;  // 0: the window's close button, which ends it with status 0
};

class EndingMervo : public MervoWindow, public testing::WithParamInterface<EndingCase> {
protected:
    void SetUp() override {
        // SIGQUIT would leave a core file behind.
        const rlimit no_core = {0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
    }
};

TEST_P(EndingMervo, HangsUpTheEditorSoItSavesFirst) {
    const unsaved_edit::File command = unsaved_edit::command_file(false);
    ASSERT_NO_FATAL_FAILURE(start_mervo({{command.name, command.content}}));
    window_->press("x c");
    ASSERT_TRUE(unsaved_edit::wait_for_ed(program_->pid(), kPatience)) << "ed never ran";
    for (const std::string& line : unsaved_edit::lines()) {
        window_->type(line);
        window_->press("Return");
    }
    const auto processes = unsaved_edit::wait_until_typed(program_->pid(), folder_, kPatience);
    ASSERT_TRUE(processes) << "ed never ran its command";

    const int signal = GetParam().signal;
    if (signal) {
        kill(program_->pid(), signal);
    } else {
        window_->close();
    }
    const auto status = program_->wait(kPatience);
    ASSERT_TRUE(status) << "the program did not end";
    if (signal) {
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << "wait status " << *status;
    } else {
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
    }
    unsaved_edit::expect_saved_and_ended(folder_, *processes);
}

const EndingCase kEndings[] = {
    {"sighup", SIGHUP}, {"sigint", SIGINT}, {"sigquit", SIGQUIT}, {"sigterm", SIGTERM}, {"close_button", 0},
};

INSTANTIATE_TEST_SUITE_P(Window, EndingMervo, testing::ValuesIn(kEndings), test_cases::CaseName());

struct StateCase {
    const char* name;
    int signal;
    // Brings the program from its start into the state, then waits until
    // the window shows that it is there.
    std::function<void(const MervoWindow&, const TestWindow&)> reach;
};

class EndingMervoAnywhere : public MervoWindow, public testing::WithParamInterface<StateCase> {};

TEST_P(EndingMervoAnywhere, DiesByTheSignal) {
    ASSERT_NO_FATAL_FAILURE(start_mervo());
    GetParam().reach(*this, *window_);
    kill(program_->pid(), GetParam().signal);
    const auto status = program_->wait(kPatience);
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam().signal) << "wait status " << *status;
}

const StateCase kStates[] = {
    {"sigterm_at_the_title_panel", SIGTERM, [](const MervoWindow& t, const TestWindow&) { t.expect_title_panel(); }},
    {"sigint_during_a_run", SIGINT,
     [](const MervoWindow& t, const TestWindow& w) {
         w.press("x r");
         w.type("30000");
         w.press("Return");
         t.expect_message(" Generation #");
     }},
};

INSTANTIATE_TEST_SUITE_P(Window, EndingMervoAnywhere, testing::ValuesIn(kStates), test_cases::CaseName());

}  // namespace
