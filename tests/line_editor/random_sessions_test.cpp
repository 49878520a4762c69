// Many random sessions over ed's whole command set, shell aside: every one
// must come out of our editor exactly as it comes out of GNU ed. The seed
// is fixed, so a failure repeats.
#include <gtest/gtest.h>

#include "tests/line_editor/session_maker.h"
#include "tests/line_editor/session_outcome.h"

namespace line_editor_test {
namespace {

TEST(RandomSessions, SameOutputAndFilesAsGnuEd) {
    SessionMaker maker(20261225);
    for (int i = 0; i < 600; ++i) {
        const std::string input = maker.session();
        ASSERT_EQ(run_line_editor(input, SessionMaker::starting_files()),
                  run_gnu_ed(input, SessionMaker::starting_files()))
            << "session " << i << ":\n"
            << input;
    }
}

}  // namespace
}  // namespace line_editor_test
