// Closing mervo's window, or another client destroying it, ends it with
// status 0 whatever it is doing, and leaves no process of it behind: not
// the editor that C)reate runs either.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "harness/window/process_info.h"
#include "harness/named_cases.h"
#include "tests/window/mervo_window.h"

namespace {

using test_cases::PrintTo;
using namespace std::chrono_literals;

// The editor that C)reate runs, among the program's descendants.
void expect_editor_under(pid_t program) {
    const auto deadline = std::chrono::steady_clock::now() + WindowFixture::kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const pid_t pid : descendants_of(program))
            if (command_name(pid) == "ed") return;
        std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << "ed never ran";
}

struct StateCase {
    const char* name;
    // Brings the program from its start into the state, then waits until
    // the window shows that it is there.
    std::function<void(const TestWindow&)> keys;
    std::function<void(const MervoWindow&, pid_t)> reached;
};

class ClosingMervo : public MervoWindow, public testing::WithParamInterface<StateCase> {
protected:
    // Brings the program into the state, ends its window by `ending`, and
    // sees it end with 0 and take its children with it.
    void expect_clean_end(void (TestWindow::*ending)() const) {
        ASSERT_NO_FATAL_FAILURE(start_mervo());
        GetParam().keys(*window_);
        GetParam().reached(*this, program_->pid());
        const std::vector<pid_t> children = descendants_of(program_->pid());
        ((*window_).*ending)();
        expect_exit(0);
        for (const pid_t child : children) {
            const auto deadline = std::chrono::steady_clock::now() + kPatience;
            while (!has_ended(child) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
            EXPECT_TRUE(has_ended(child)) << command_name(child) << " (" << child << ") still runs";
        }
    }
};

TEST_P(ClosingMervo, EndsItWithStatusZeroAndLeavesNothingRunning) { expect_clean_end(&TestWindow::close); }

TEST_P(ClosingMervo, DestroyedByAnotherClientItEndsWithStatusZeroAndLeavesNothingRunning) {
    expect_clean_end(&TestWindow::destroy);
}

void no_keys(const TestWindow&) {}

const StateCase kStates[] = {
    {"at_the_title_panel", no_keys, [](const MervoWindow& t, pid_t) { t.expect_title_panel(); }},
    {"at_the_menu", [](const TestWindow& w) { w.press("x"); }, [](const MervoWindow& t, pid_t) { t.expect_main_screen(); }},
    {"at_the_passes_prompt", [](const TestWindow& w) { w.press("x r"); },
     [](const MervoWindow& t, pid_t) { t.expect_passes_prompt(); }},
    {"during_a_run",
     [](const TestWindow& w) {
         w.press("x r");
         w.type("30000");
         w.press("Return");
     },
     [](const MervoWindow& t, pid_t) { t.expect_message(" Generation #"); }},
    {"during_setup", [](const TestWindow& w) { w.press("x s"); },
     [](const MervoWindow& t, pid_t) { t.expect_message("Enter for live cell condition #1"); }},
    {"in_text_mode_with_the_editor_running", [](const TestWindow& w) { w.press("x c"); },
     [](const MervoWindow&, pid_t program) { expect_editor_under(program); }},
};

INSTANTIATE_TEST_SUITE_P(Window, ClosingMervo, testing::ValuesIn(kStates), test_cases::CaseName());

}  // namespace
