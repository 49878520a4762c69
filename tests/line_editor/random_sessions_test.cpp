// Many random sessions over ed's whole command set, shell aside, through
// our editor and through GNU ed: at least 995 in 1,000 must come out the same,
// byte for byte, and none may crash or hang. The seed is fixed, so a
// failure repeats; the sessions that differ are shown.
#include <gtest/gtest.h>

#include "tests/line_editor/session_maker.h"
#include "tests/line_editor/session_outcome.h"

namespace line_editor_test {
namespace {

TEST(RandomSessions, NearlyAllAsGnuEd) {
    constexpr int kSessions = 2000;
    SessionMaker maker(20261225);
    int agreed = 0;
    for (int i = 0; i < kSessions; ++i) {
        const std::string input = maker.session();
        const SessionOutcome ours = run_line_editor(input, SessionMaker::starting_files());
        const SessionOutcome theirs = run_gnu_ed(input, SessionMaker::starting_files());
        if (ours == theirs) {
            ++agreed;
        } else {
            std::cout << "differs, session " << i << ":\n" << input << "\n";
        }
    }
    EXPECT_GE(agreed * 1000, kSessions * 995) << agreed << " of " << kSessions << " agree";
}

}  // namespace
}  // namespace line_editor_test
