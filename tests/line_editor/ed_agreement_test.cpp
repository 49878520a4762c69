// Sessions typed at our line editor and at GNU ed must give the same
// output, byte for byte, the same diagnostics and status, and leave the
// same files.
#include <gtest/gtest.h>

#include "tests/line_editor/session_outcome.h"
#include "harness/named_cases.h"

namespace line_editor_test {
namespace {

using test_cases::PrintTo;

// One scripted session, a plain aggregate, so each row of the table is filled in member order:
// first the name, then the bytes typed. It has no field for an expected result, because what GNU
// ed does with the same bytes is the expectation.
struct Session {
    // Keep it to letters and different in every row: GoogleTest accepts only letters, digits and
    // underscores in the names of generated tests and refuses two that are the same.
    const char* name;
    // A string rather than a pointer, so that a row can be joined from repeated pieces, as the one
    // with very long names is. A row written as a plain literal ends at its first NUL byte;
    // control bytes such as \x04 are fine, but a NUL would need the constructor that takes a
    // length, as in kSeed.
    std::string input;
};

// Each input holds the newline after every line typed, and a doubled backslash followed by \n is a
// backslash that carries the command on to the next line. Commands after a quit show whether it
// took effect: in "a\nx\n.\nq\nq\np\n" the first q is refused for unsaved text, the second quits,
// and the p must print nothing. Limits are tried from both sides: 2147483647 is the largest 32-bit
// int and 2147483648 one more, and 3000 + 1095 and 3000 + 1096 make names of 4095 and 4096 bytes,
// either side of the longest path Linux takes.
const Session kSessions[] = {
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
    // The input ends inside a command: its replacement, its list or its
    // text going on to a next line that never comes, or a line handed over
    // without its end.
    {"EndOfInputInAReplacement", "H\ne seed\n1s/a/x\\\n"},
    {"EndOfInputInAGlobalList", "H\ne seed\ng/a/s/a/x/\\\n"},
    {"EndOfInputInAnInteractiveList", "H\ne seed\nG/a/\np\\\n"},
    {"EndOfInputAfterPartOfALine", "H\ne seed\nw f\n??c\x04\x04h\n"},
    {"EndOfInputInPartOfAText", "H\na\nfoo\x04\x04h\n"},

    // Refusals.
    {"AddressesOutOfRangeOrMalformed",
     "a\n1\n2\n.\n0p\n3p\n3\n0\n2,1p\n0,1p\n,0p\n.1p\n1.p\n$$p\n2 .p\n2$p\n+.p\n-3p\n"
     "99999999999p\n2 3 4p\n,0d\n,0w f\nQ\n"},
    {"CommandsMalformed",
     "a\n1\n.\nb\np x\np \nppp\nnnn\nd p\ndpp\nax\n1q\n,Q\nq x\nqq\nwfoo\nwp f\n"
     "1,2w f\n0w f\nQ x\n0d\n0c\n0n\n0,1p\nQ\n"},
    {"CountsOutOfRange",
     "e seed\n1z99999999999999\n1z2147483648\nz0\n1z01\n1z2147483647\n1s/a/X/2147483648\n1s/a/X/01\n"
     "1s/a/X/2147483647\n1s3000000000\nQ\n"},
    // The end-of-input key in mid-line hands a line over in pieces, each
    // within the terminal's limit, so a name can be longer than a path.
    {"NamesLongerThanAPath",
     "f " + std::string(3000, 'n') + "\x04" + std::string(1095, 'n') + "\nf\nf " + std::string(3000, 'n') + "\x04" +
         std::string(1096, 'n') + "\nf\nh\nw " + std::string(3000, 'w') + "\x04" + std::string(1200, 'w') + "\nQ\n"},
    {"EmptyBufferRefuses", "p\nd\nc\nn\n,p\n,\n$\n.\n\n1\n,w f\n1,$w f\nwq\nQ\n"},

    // Addresses by pattern and mark, ';' and '%'.
    {"PatternAddressesWrapAround", "e seed\n/b/n\n//n\n?a?n\n??n\n/z/\n/[[:digit:]]/;/o/n\n0;/a/n\n%n\nQ\n"},
    {"MarksFollowTheirLines", "e seed\n3ka\n1d\n'an\n'a,$n\n'ad\n'an\nu\n'an\nkz\n'zn\nkA\n'\n'9\nQ\n"},
    {"SemicolonMovesTheCurrentLine", "e seed\n2;+1n\n.n\n;n\n1;n\n4;-2n\nQ\n"},

    // Substitution.
    {"SubstituteFlags", "e seed\n,s/a/A/\n,n\n,s/a/@/g\n,n\ns/o/0/2p\n,s/e/E/gn\n1s/l/L/l\n,s/x/y/\nQ\n"},
    {"SubstituteMatchesAndGroups",
     "e seed\n1s/\\(a\\)\\(l\\)/[\\2\\1&]/p\n2s/[[:alpha:]]\\{2\\}/<&>/gp\n3s/^/> /p\n4s/$/ </p\n"
     "5s/o*$/\\//p\n1s/\\(x\\)*y*/+\\1+/p\n,s/\\(.\\)\\1/=/gp\nQ\n"},
    {"SubstituteRemembers", "e seed\n1s/a/A/\n2s//%/p\n3s\n4sg\nsp\n/o/\ns//0/\n.sr\n1s/l/&&/\n2s/t/%/p\nQ\n"},
    {"SubstituteSplitsLines", "e seed\n2s/t/\\\n/p\n.=\n,n\n1s/l/x\\\ny/\n,n\nu\n,n\nQ\n"},
    {"SubstituteRefusals",
     "e seed\ns\ns/a\ns\n1s//x/\n1s/\\(/x/\n1s/[a/x/\ns/a/x/0\ns/a/x/gg\ns/a/x/2g\ns a x \n1,5s/q/z/\nh\ns/a/b/I\nQ\n"},
    {"EmptyMatchesEverywhere", "e seed\n1s/x*/-/g\nh\n1s/x*/-/\n1p\n2s/a*$/!/g\n2p\nQ\n"},

    {"EmptyMatchesCountedAsEdCountsThem",
     "a\nab cd\nbaaac\ngamma a.b\n\n.\n1,3s/\\</[&]/3\n,l\ng/./s/a*/(&)/2\n,l\n,s/\\>/]/g\n,l\n"
     "g/^/s/^/^/g\n,l\n1s/\\<./X/2\n1s/\\B./Y/2\n,l\n2s/c*/!/g\n$s/x*/-/2\n.l\nQ\n"},
    {"SubstituteRepeatedAndCounted",
     "e seed\n1s/a/X/gn\nsl\n4sp\n4sp\n/b/\n4sr\n1s2\n4s/a/Y/2\n4sg\n4s\n1sgp\nspp\nsg2\ns2g\ns0\n"
     "srr\n4s/[[:lower:]]/\\\n/3\n,n\n1s/a/X/g\n4s2\n4p\nQ\n"},

    // NUL bytes in lines are searched and substituted like any other.
    {"NulBytesSearchedAndReplaced",
     "e nuls\n/c/p\ng/c/s//X/\n,l\n1s/^/X/g\n1s/./Y/3\n$s/[^a]/_/g\n,l\n/\\(.\\)\\1/l\nw\nQ\n"},

    // Global commands.
    {"GlobalRunsItsListOnEachMatch", "e seed\ng/a/p\ng/a/s//A/\\\np\nv/A/n\ng/^/m0\n,n\ng/x/d\n.n\nQ\n"},
    {"GlobalAddsText", "e seed\ng/o/a\\\nafter \\\nit\n,n\nv/t/i\\\nbefore\\\n.\n,n\nQ\n"},
    {"GlobalIsUndoneWhole", "e seed\ng/a/d\n,n\nu\n,n\nu\n,n\ng/a/\n.n\nQ\n"},
    {"GlobalRefusals", "e seed\ng\ng x\ng/a/g/b/p\ng/[/p\ng//p\n2,1g/a/p\ng/z/p\n.n\nQ\n"},
    {"QuitInsideAGlobal", "e seed\nG/a/\ns/a/A/\nQ\np\n"},
    {"InteractiveGlobal", "e seed\nG/a/\np\n&\n\nV/a/\ns/$/!/\n&\n,n\nG/o/\n&\nQ\n"},

    // Moving, copying, joining, the cut buffer.
    {"MoveAndCopy", "e seed\n1m$\n,n\n$m0\n,n\n2,3t$\n,n\n1,2t0\n.n\n2,4m3\n3,4m1\n,n\nm\nt\n1m1\nQ\n"},
    {"JoinLines", "e seed\n1,2j\n,n\nj\n.n\n3j\n$j\n2,2j\n.n\n,jp\nQ\n"},
    {"CutBufferPutsBack", "x\ne seed\n2d\nx\n,n\n1,2y\n$x\n,n\n0x\n.n\n1c\nnew\n.\nx\n,n\nQ\n"},

    // Undo.
    {"UndoTakesBackOneCommand", "e seed\nu\n2d\nu\n.n\n,n\nu\n.n\n1,2c\nX\n.\np\nu\n,n\nw f\nu\nq\nQ\n"},
    {"UndoAfterFailedCommands", "e seed\n2d\n/zz/s//y/\nu\nh\n1d\nx\nu\n,n\nQ\n"},

    // Showing lines.
    {"ListEscapesAndBreaks",
     "a\ntab\tand $ and \\ and \x01\x7f\xe9\n" + std::string(150, 'x') + "\n" + std::string(71, 'y') + "\n" +
         std::string(72, 'z') + "\n.\n,l\n1n\n2ln\nQ\n"},
    {"ScrollByWindows", "e seed\n1z\nz2\nz\n1z1n\nz0\n$z\n.=\nQ\n"},
    {"LineNumbers", "e seed\n=\n.=\n2=\n0=\n/a/=\n;=\n,=\nQ\n"},

    // Files.
    {"EditReadAndName",
     "e seed\nf\nr seed\n.=\n0r seed\n.=\ne other\ne other\nf\ne\nE seed\nf renamed\nf\nw\nr nowhere\nQ\n"},
    {"WriteAppendsWithW", "e seed\n1W log\n2,3W log\nW\nwq\n"},
    {"NamesNeedABlank", "e seed\nwx\nex\nrx\nfx\nWx\nQ\n"},

    // Files without a final line end, and binary files (holding a NUL).
    {"TextWithoutFinalNewlineGetsOne", "e open\nw same\nr open\n1r open\nw\n$s/t/T/\nw\nQ\n"},
    {"BinaryWrittenBackAsItCame", "e binary\nw same\n2w last\n1w first\nr open\nw\nr binary\nw\nQ\n"},
    {"BinaryLastLineChangedOrNoLongerLast",
     "e binary\n$s/b/B/\nw changed\nu\n$m0\nw moved\nu\n$t0\nw copied\n1,$j\nw joined\nu\n$d\nw cut\n"
     "u\na\nmore\n.\nw added\nQ\n"},
    {"TextReadIntoBinary", "e open\nr binary\nw\n0r binary\nw both\ne binary\n0r open\nw\nQ\n"},

    // Quitting after writing.
    {"WriteThenQuitWhatever", "a\nx\n.\nwQ\n1wQ part\np\n"},
    {"WriteThenQuitRefusals", "a\nx\n.\nwQx\nwQp f\n1Wq f\nWQ f\nQ\n"},

    // Marks follow their lines as they move, and come back with undo.
    {"MarksMoveWithTheirLines",
     "e seed\n1ka\n1m$\n'an\nu\n'an\n2kb\n2t0\n'bn\nu\n'bn\n3kc\n3,4m0\n'cn\n2,3j\n'cn\nu\n'cn\n"
     "4kd\n4s/a/A/\n'dn\nu\n'dn\nQ\n"},

    // Help, prompt, comments.
    {"HelpExplainsTheLastRefusal", "h\np\nh\nH\nb\nq x\nH\nh\ne nowhere\nh\nQ\n"},
    {"PromptIsToggled", "P\na\nx\n.\np\nP\np\nQ\n"},
    {"CommentsAndStrayAddresses", "e seed\n# all of it\n2#x\n.n\n3;#\n.n\n1,2h\n1u\n1q\n1P\nQ\n"},
};

// Both editors start from these files in every session, also in those that never open one. "seed"
// has five lines, alpha, beta, an empty one, gamma a.b and "to o", and the sessions address them
// by number, so a line added or removed here changes what many of them try. "open" lacks its last
// newline. The two with NUL bytes need explicit lengths, since a string made from the bare literal
// would stop at the first NUL and hold just "a": a, NUL, b, newline, c, d make 6 bytes, and the
// "nuls" literal makes 11.
const Files kSeed{{"seed", "alpha\nbeta\n\ngamma a.b\nto o\n"},
                  {"open", "one\ntwo"},
                  {"binary", std::string("a\0b\ncd", 6)},
                  {"nuls", std::string("a\0c\nzz\n\0\0b\n", 11)}};

// It keeps no state of its own: GoogleTest builds a new fixture for each row and GetParam() gives
// that row, so a session can be run alone or in any order.
class EdAgreement : public ::testing::TestWithParam<Session> {};

// The body runs once for each row. It knows nothing of the commands in the session, so a new
// behaviour is covered by adding a row to the table and leaving this as it is.
TEST_P(EdAgreement, SameOutputAndFilesAsGnuEd) {
    // Taken once, so that both editors are given the very same bytes.
    const std::string input = GetParam().input;
    // The outcomes are compared whole, so a difference in output, diagnostics, status or files is
    // enough to fail the session. Our editor comes first and GNU ed second, which is the order in
    // which a failure prints them. As the reference is run live and not recorded, the test needs a
    // working ed on the machine.
    EXPECT_EQ(run_line_editor(input, kSeed), run_gnu_ed(input, kSeed));
}

// ValuesIn makes one test of each row, so a new row needs no registration. The last argument names
// the tests; without it GoogleTest would number them, and inserting a row would rename all those
// after it. A single session can be picked with a filter on Sessions/EdAgreement.
INSTANTIATE_TEST_SUITE_P(Sessions, EdAgreement, ::testing::ValuesIn(kSessions),
                         test_cases::CaseName());

}  // namespace
}  // namespace line_editor_test
