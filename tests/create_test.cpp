// C)reate's ending: when the shell could not run ed at all, the message
// box says why and waits for one whole key; when ed ran, however it ended,
// the menu comes straight back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/graphics_mode.h"
#include "harness/screen_reader.h"
#include "platform/backend.h"
#include "platform/null/null_backend.h"
#include "platform/pictures/png.h"
#include "source/mervo.h"
#include "harness/named_cases.h"

namespace {

using test_cases::PrintTo;

constexpr int kCreate = 4;

struct CommandEnd {
    const char* name;
    int status;
    std::string message;  // empty: none
};

class Create : public testing::TestWithParam<CommandEnd> {
protected:
    void SetUp() override {
        enter_graphics();
        platform::null::reset();
        platform::null::set_command_status(GetParam().status);
    }
    void TearDown() override { platform::null::reset(); }
};

std::string message_row(const platform::IndexedPicture& screen, size_t length) {
    return console_text(screen, 4, 2, 1 + static_cast<int>(length));
}

TEST_P(Create, TellsWhyEdCouldNotRunAndTakesAWholeKey) {
    const std::string& message = GetParam().message;
    platform::null::feed("c");
    // An extended key, F1: its scan code would be the next command if the
    // wait took only its first code. With no message the program must not
    // wait for it at all.
    if (!message.empty()) platform::null::feed_extended(59);
    auto life = std::make_unique<LiFe>();
    EXPECT_EQ(life->DECIDE(), kCreate);
    EXPECT_EQ(platform::null::commands_run(), std::vector<std::string>{"ed"});
    EXPECT_FALSE(platform::key_waiting());
    if (!message.empty()) {
        EXPECT_EQ(message_row(platform::null::screen_at_last_wait(), message.size()), message);
    }
    // The message is gone once the key is taken, and was never there when
    // ed ran.
    const std::string after = message_row(platform::picture_of(platform::screen), 10);
    EXPECT_NE(after, "Cannot run");
}

const CommandEnd kEnds[] = {
    {"ed_ran_and_succeeded", 0, ""},
    {"ed_ran_and_failed", 1, ""},
    {"ed_was_killed", 128 + 9, ""},
    {"not_found", 127, "Cannot run ed: not found - press a key"},
    {"not_executable", 126, "Cannot run ed: not executable - press a key"},
    {"no_shell", -1, "Cannot run ed: no shell - press a key"},
};

INSTANTIATE_TEST_SUITE_P(Create, Create, testing::ValuesIn(kEnds), test_cases::CaseName());

}  // namespace
