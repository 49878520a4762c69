// Commands that would grow the buffer past its capacity are refused,
// whichever way they grow it, and what would not fit stays out.
#include <gtest/gtest.h>

#include <string>

#include "line_editor/buffer.h"
#include "tests/line_editor/session_outcome.h"
#include "harness/named_cases.h"

namespace line_editor_test {
namespace {

using line_editor::Buffer;
using test_cases::PrintTo;

struct GrowthCase {
    const char* name;
    std::string growth;  // typed after a 1,000-byte line is in the buffer
};

std::string repeated(const std::string& command, int times) {
    std::string typed;
    for (int i = 0; i < times; ++i) typed += command;
    return typed;
}

const GrowthCase kCases[] = {
    {"CopiesDoubling", repeated(",t$\n", 13)},
    {"PutsOfTheCutBuffer", repeated(",t$\n", 6) + ",y\n" + repeated("x\n", 100)},
    // The buffer nearly full first: doubling the line itself until it fills
    // the buffer takes millions of matches, too slow under the sanitizers.
    {"SubstitutionsWideningALine", "r most\n1s/./&&/g\n"},
    {"GlobalCopies", repeated("g/^/t.\n", 13)},
    {"ReadingABigFile", "r big\n"},
};

class Capacity : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(Capacity, RefusesWhatWouldNotFit) {
    const Files files{{"big", std::string(Buffer::kCapacity, '\n')},
                      {"most", std::string(Buffer::kCapacity - 1500, '\n')}};
    const std::string line(999, 'x');
    const SessionOutcome outcome =
        run_line_editor("a\n" + line + "\n.\nH\n" + GetParam().growth + "w kept\nQ\n", files);
    EXPECT_NE(outcome.output.find("?\nBuffer full\n"), std::string::npos);
    EXPECT_LE(outcome.files.at("kept").size(), Buffer::kCapacity);
}

INSTANTIATE_TEST_SUITE_P(Growth, Capacity, ::testing::ValuesIn(kCases), test_cases::CaseName());

}  // namespace
}  // namespace line_editor_test

namespace line_editor_test {
namespace {

// A refused command leaves the buffer as it was, however far it got, and
// undo still takes back the last command that changed it.
TEST(Capacity, RefusalChangesNothingAndUndoStillWorks) {
    const std::string line = std::string(1000, 'a') + "\n";
    std::string file;
    for (int i = 0; i < 3000; ++i) file += line;
    const char* kGrowths[] = {",s/a/bb/g\n", "g/a/s//bb/g\n", ",t$\n,t$\n", "E huge\n"};
    for (const char* growth : kGrowths) {
        const SessionOutcome outcome = run_line_editor(
            std::string("H\ne big\n1d\n") + growth + "w refused\nu\nw undone\nQ\n",
            {{"big", file}, {"huge", std::string(Buffer::kCapacity, '\n')}});
        EXPECT_NE(outcome.output.find("?\nBuffer full\n"), std::string::npos) << growth;
        EXPECT_EQ(outcome.files.at("refused"), file.substr(line.size())) << growth;
        EXPECT_EQ(outcome.files.at("undone"), file) << growth;
    }
}

}  // namespace
}  // namespace line_editor_test
