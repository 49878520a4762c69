// The page has no shell: every command that would run one is refused with
// ed's "?", h says why, and nothing is run, read or written.
#include <gtest/gtest.h>

#include "line_editor/errors.h"
#include "tests/line_editor/session_outcome.h"

namespace line_editor_test {
namespace {

class ShellCommands : public ::testing::TestWithParam<const char*> {};

TEST_P(ShellCommands, AreRefusedAndExplained) {
    const Files files{{"kept", "x\n"}};
    const SessionOutcome outcome = run_line_editor(std::string("e kept\n") + GetParam() + "\nh\n,p\nQ\n", files);
    const std::string why = line_editor::help_text(line_editor::Error::kNoShell);
    EXPECT_EQ(outcome.output, "2\n?\n" + why + "\nx\n");
    EXPECT_EQ(outcome.files, files);
    EXPECT_EQ(outcome.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Each, ShellCommands,
                         ::testing::Values("!ls", "!", "w !cat", "1w !cat > out", "r !ls", "e !ls", "W !cat"));

}  // namespace
}  // namespace line_editor_test
