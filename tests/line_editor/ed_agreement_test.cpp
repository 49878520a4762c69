// Sessions typed at our line editor and at GNU ed must give the same
// output, byte for byte, the same diagnostics, and leave the same files.
#include <gtest/gtest.h>

#include "tests/line_editor/session_outcome.h"
#include "tests/support/named_cases.h"

namespace line_editor_test {
namespace {

using test_cases::PrintTo;

struct Session {
    const char* name;
    const char* input;
};

constexpr Session kSessions[] = {
    // Adding text and showing it.
    {"AppendThenPrintAll", "a\none\ntwo\nthree\n.\n,p\nQ\n"},
    {"AppendAtEachEndAndInsert", "a\nb\n.\n0a\na\n.\n$a\nc\n.\n2i\nx\ny\n.\n.n\n,n\nQ\n"},
    {"InsertIntoEmptyBufferAndBeforeFirst", "i\nfirst\n.\n0i\nzero\n.\n.n\n1i\n.\n.n\n,n\nQ\n"},
    {"TextAddedNowhereKeepsTheLine", "a\n1\n2\n3\n.\n2a\n.\n.n\n3i\n.\n.n\n0i\n.\n.\n1\nQ\n"},
    {"TextLinesThatOnlyLookLikeTheEnd", "a\n..\n .\n. \n.x\n.\n,n\nQ\n"},
    {"ChangeRangeToMoreLines", "a\n1\n2\n3\n4\n.\n2,3c\nX\nY\nZ\n.\n.n\n,n\nQ\n"},
    {"ChangeToNothingMovesLikeDelete", "a\n1\n2\n3\n.\n2c\n.\n.n\n$c\n.\n.n\n,c\n.\n.\nQ\n"},
    {"DeleteMovesToTheNextLineOrThePrevious", "a\n1\n2\n3\n4\n.\n2d\n.n\n$d\n.n\n,d\n.n\na\nnew\n.\n,n\nQ\n"},
    {"AddressForms",
     "a\n1\n2\n3\n4\n5\n.\n3\n.\n$\n2,4\n,\n,3p\n3,p\n,,p\n2,3,4p\n4,2\n0,2\n"
     "1 1p\n+\n-2n\n$-1,$n\n.+0p\n+-p\n- 1p\n2 +  1p\n  ,  p\n0002n\nQ\n"},
    {"OneLineCommandsTakeTheSecondAddress", "a\n1\n2\n3\n.\n1,2a\nafter two\n.\n3,1i\nbefore one\n.\n,0a\ntop\n.\n,n\nQ\n"},
    {"EmptyLinesWalkDown", "a\n1\n2\n.\n1\n\n\nn\nQ\n"},
    {"SuffixesShowTheCurrentLine", "a\n1\n2\n3\n.\n2dp\n1dn\nap\nX\n.\npn\nnp\nnn\npp\n,dp\nQ\n"},

    // Writing files.
    {"WriteNamedThenRemembered",
     "a\nglider\n.\nw first.txt\na\nmore\n.\nw\nw second.txt\na\nlast\n.\nw\nq\n"},
    {"WritingPartOfTheBufferLeavesItUnsaved", "a\n1\n2\n.\n2w part\nq\n1,$w whole\nq\n"},
    {"WriteAnEmptyBuffer", "w empty\na\nx\n.\nd\nw\nq\n"},
    {"WriteAndQuit", "a\nx\n.\nwq  both.txt\np\n"},
    {"NamesRunToTheEndOfTheLine", "a\nx\n.\nw  two words \nw\tafter tab\nq\n"},
    {"WriteFailsAndKeepsTheName", "a\nx\n.\nw missing/dir/f\nw\nw real\nq\n"},
    {"WriteAndQuitFails", "a\nx\n.\nwq missing/f\np\nQ\n"},
    {"WriteWithoutAName", "a\nx\n.\nw\nw \nwq\nw named\nw \nq\n"},

    // Quitting.
    {"QuitWithUnsavedChangesWarnsOnce", "a\nx\n.\nq\nq\np\n"},
    {"WarningLapsesAfterAnyOtherCommand", "a\nx\n.\nq\np\nq\nb\nq\n\nq\nQ\n"},
    {"QuitWithSuffix", "a\nx\n.\nw f\nqp\np\n"},
    {"QuitUnconditionally", "a\nx\n.\nQ\np\n"},
    {"EndOfInputStandsForQuit", "a\nx\n.\n"},
    {"EndOfInputEndsText", "a\nx\ny\n"},

    // Refusals.
    {"AddressesOutOfRangeOrMalformed",
     "a\n1\n2\n.\n0p\n3p\n3\n0\n2,1p\n0,1p\n,0p\n.1p\n1.p\n$$p\n2 .p\n2$p\n+.p\n-3p\n"
     "99999999999p\n2 3 4p\n,0d\n,0w f\nQ\n"},
    {"CommandsMalformed",
     "a\n1\n.\nb\np x\np \nppp\nnnn\nd p\ndpp\nax\n1q\n,Q\nq x\nqq\nwfoo\nwp f\n"
     "1,2w f\n0w f\nQ x\n0d\n0c\n0n\n0,1p\nQ\n"},
    {"EmptyBufferRefuses", "p\nd\nc\nn\n,p\n,\n$\n.\n\n1\n,w f\n1,$w f\nwq\nQ\n"},
};

class EdAgreement : public ::testing::TestWithParam<Session> {};

TEST_P(EdAgreement, SameOutputAndFilesAsGnuEd) {
    const std::string input = GetParam().input;
    EXPECT_EQ(run_line_editor(input), run_gnu_ed(input));
}

INSTANTIATE_TEST_SUITE_P(Sessions, EdAgreement, ::testing::ValuesIn(kSessions),
                         test_cases::CaseName());

}  // namespace
}  // namespace line_editor_test
