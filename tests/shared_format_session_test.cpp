// F)ile with the formats Life players share, through mervo-scripted: the
// cells shown, the rule a file sets and the title naming it, and the
// messages for a cut pattern, a malformed file and a rule refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/screen_view.h"
#include "harness/session.h"

namespace {

// Starts each script: one key leaves the title panel, and the F or S after it is then read by the
// menu.
const std::string kToMenu = "x";

// This glider names its rule and the plaintext one below names none. The tests use the pair to
// tell a rule set by a file from one that was already in force.
const std::string kRleGlider = "#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n";
const std::string kPlaintextGlider = "!Name: Glider\n.O.\n..O\nOOO\n";
// A glider placed in the middle of the shown field, and one moved a cell
// down and right.
const CellList kGlider = {{48, 45}, {49, 46}, {50, 44}, {50, 45}, {50, 46}};
// Pairs are row, then column. Each cell of kGlider has one added to both, so {48, 45} becomes {49,
// 46}, which is where four generations under B3/S23 take it.
const CellList kGliderMoved = {{49, 46}, {50, 47}, {51, 45}, {51, 46}, {51, 47}};

// "x = 3, y = 3\nbo$2bo$3o!\n", packed by gzip.
const char kGzipGlider[] = {
    '\x1f', '\x8b', '\x08', '\x00', '\x00', '\x00', '\x00', '\x00', '\x02', '\x03', '\xab', '\x50', '\xb0', '\x55',
    '\x30', '\xd6', '\x51', '\xa8', '\x04', '\x51', '\x5c', '\x49', '\xf9', '\x2a', '\x46', '\x40', '\x6c', '\x9c',
    '\xaf', '\xc8', '\x05', '\x00', '\x1c', '\x8f', '\xfa', '\xcd', '\x18', '\x00', '\x00', '\x00'};

// Gives the first line of title.txt as the session left it. Without a line break find() returns
// npos, and substr then keeps the whole text.
std::string title(const Session& s) {
    const std::string text = s.file("title.txt");
    return text.substr(0, text.find('\n'));
}

TEST(SharedFormatSession, FilesShowTheirCellsUnderTheirRule) {
    struct Case {
        const char* name;
        std::string content;
        const char* passes;
        CellList shown;
    };
    const CellList worked = {{0, 0}, {0, 2}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    const Case cases[] = {
        {"an RLE glider", kRleGlider, "0", kGlider},
        {"a plaintext glider", kPlaintextGlider, "0", kGlider},
        {"the RLE file's B3/S23 moves the glider in 4 passes", kRleGlider, "4", kGliderMoved},
        {"the program's own format", "1012\n0112\n111\n", "0", worked},
    };
    for (const Case& c : cases) {
        const Session s =
            run_session(kToMenu + "Fp{Enter}" + c.passes + "{Enter}{shot after}", {{"p", c.content}});
        EXPECT_EQ(live_cells(s.shot("after")), c.shown) << c.name;
    }
    // Under the start-up rule B34/S23 the same glider does not move so.
    const Session s = run_session(kToMenu + "Fp{Enter}4{Enter}{shot after}", {{"p", kPlaintextGlider}});
    // Guards the RLE case above: if the start-up rule also moved the glider this way, that case
    // would pass even with the file's rule ignored.
    EXPECT_NE(live_cells(s.shot("after")), kGliderMoved);
}

TEST(SharedFormatSession, FilesAsCollectionsHoldThemShowTheirCells) {
    struct Case {
        const char* name;
        std::string content;
        CellList shown;
        const char* title;
    };
    // Expected where the file sets this rule itself, by an RLE header or by #N in Life 1.05. Files
    // that name no rule must leave the start-up title.
    const char* const kLife = "Life Simulation Program — B3/S23";
    const char* const kStartUp = "Life Simulation Program — B34/S23";
    // The program's own format after an empty line: each line's break
    // takes the first position of its row, the first line's too.
    const CellList own = {{0, 1}, {0, 3}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    // The Life formats give x before y, counted from an origin shown at row 49, column 45. So the
    // Life 1.06 line "0 -1" is the cell {48, 45}, and a bare #P puts its block's top left corner
    // on the origin itself.
    const Case cases[] = {
        {"RLE after an empty and a blank line", "\n  \n" + kRleGlider, kGlider, kLife},
        {"RLE behind a byte-order mark", "\xEF\xBB\xBF" + kRleGlider, kGlider, kLife},
        {"plaintext rows ending in blanks", "!Name: Glider\n.O.  \n..O\t\nOOO \n", kGlider, kStartUp},
        {"Life 1.06", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", kGlider, kStartUp},
        {"Life 1.05", "#Life 1.05\n#D Glider\n#N\n#P -1 -1\n.*.\n..*\n***\n", kGlider, kLife},
        {"Life 1.05 with a bare #P and births alone", "#Life 1.05\n#R B234\n#D three\n#P\n.*\n**\n",
         {{49, 46}, {50, 45}, {50, 46}}, "Life Simulation Program — B234/S"},
        {"the program's own format after an empty line", "\n1012\n0112\n111\n", own, kStartUp},
    };
    for (const Case& c : cases) {
        // The first shot is taken before the 0 is typed, to show that the file led straight to the
        // passes prompt. A message waiting for a key would have swallowed the 0.
        const Session s = run_session(kToMenu + "Fp{Enter}{shot loaded}0{Enter}{shot after}", {{"p", c.content}});
        EXPECT_TRUE(shows_passes_prompt(s.shot("loaded"))) << c.name;
        EXPECT_EQ(live_cells(s.shot("after")), c.shown) << c.name;
        EXPECT_EQ(title(s), c.title) << c.name;
    }
}

TEST(SharedFormatSession, AFilesRuleHoldsUntilTheNextSetupOrFileRule) {
    // The RLE file's rule is still in force for the plaintext glider after it.
    const Session s = run_session(kToMenu + "Fr{Enter}0{Enter}Fp{Enter}4{Enter}{shot after}",
                                  {{"r", kRleGlider}, {"p", kPlaintextGlider}});
    // Only a rule kept from the first file can give these cells, as the plaintext glider does not
    // move so under the start-up rule.
    EXPECT_EQ(live_cells(s.shot("after")), kGliderMoved);
    EXPECT_EQ(title(s), "Life Simulation Program — B3/S23");
}

TEST(SharedFormatSession, TitleNamesTheRuleInForce) {
    // Eighteen answers follow the S, nine for live cells and then nine for dead ones. A live
    // cell's value counts the cell itself, so 3 means two neighbours and gives S2; the dead cells'
    // 3 and 6 give B36. Repeated values add nothing.
    std::string setup_b36_s2 = "S";
    for (const char* value : {"3", "3", "3", "3", "3", "3", "3", "3", "3", "3", "6", "3", "3", "3", "3", "3", "3", "3"})
        setup_b36_s2 += std::string(value) + "{Enter}";
    struct Case {
        const char* name;
        std::string keys;
        const char* title;
    };
    // The rule set last must win, whichever way it was set. Where another command follows a load,
    // 0{Enter} answers the passes prompt first, or the next letter would go to that prompt and not
    // to the menu. The title changes on loading, so the other cases can stop at the prompt.
    const Case cases[] = {
        {"at start-up", "", "Life Simulation Program — B34/S23"},
        {"after S)etup", setup_b36_s2, "Life Simulation Program — B36/S2"},
        {"after an RLE file's rule", "Fhighlife{Enter}", "Life Simulation Program — B36/S23"},
        {"after a file's rule, S)etup", "Fhighlife{Enter}0{Enter}" + setup_b36_s2, "Life Simulation Program — B36/S2"},
        {"after S)etup, a file's rule", setup_b36_s2 + "Fr{Enter}", "Life Simulation Program — B3/S23"},
        {"an RLE file without a rule leaves it", "Fhighlife{Enter}0{Enter}Fnorule{Enter}",
         "Life Simulation Program — B36/S23"},
        {"a refused rule leaves it", "Fhex{Enter}x", "Life Simulation Program — B34/S23"},
    };
    // Every case gets all four files and its keys choose among them. The rule in highlife is in
    // lower case, while the title must show it in capitals.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"highlife", "x = 1, y = 1, rule = b36/s23\no!"},
        {"r", kRleGlider},
        {"norule", "x = 1, y = 1\no!"},
        {"hex", "x = 1, y = 1, rule = B2/S34H\no!"},
    };
    for (const Case& c : cases) {
        const Session s = run_session(kToMenu + c.keys, files);
        EXPECT_EQ(title(s), c.title) << c.name;
    }
}

TEST(SharedFormatSession, ACutPatternSaysSoAndTakesAWholeKey) {
    // The leading ! makes this a plaintext file, and its 100 rows of 100 cells are two too many
    // each way for the field.
    std::string block = "!100 x 100\n";
    for (int r = 0; r < 100; ++r) block += std::string(100, 'O') + "\n";
    // F1 gives two codes; both go with the key wait, so the passes prompt
    // reads 3 and nothing before it.
    const Session s = run_session(kToMenu + "Fblock{Enter}{shot cut}{F1}{shot passes}3{Enter}{shot after}",
                                  {{"block", block}});
    EXPECT_EQ(message_text(s.shot("cut")), "Pattern cut to the 98 x 98 field - press a key");
    EXPECT_TRUE(shows_passes_prompt(s.shot("passes")));
    const std::vector<std::string> lines = s.status_lines();
    ASSERT_FALSE(lines.empty());
    // The count is padded to five places after two spaces, so a 3 stands behind six spaces and a
    // count such as 13 or 30 would not match.
    EXPECT_NE(lines[0].find("Passes left      3"), std::string::npos) << lines[0];
}

TEST(SharedFormatSession, WhatCannotBeLoadedIsSaidAndLoadsNothing) {
    struct Case {
        const char* name;
        std::string content;
        const char* message;
    };
    // Lines and columns count from 1. In "3!" the fault is reported at the !, column 2, but where
    // the file ends after the 3 it is reported at the count, column 1. The foo header is faulted
    // at the comma after the rule, column 28. The texts with NUL bytes are built with an explicit
    // length, since a plain C string would end at the first NUL.
    const Case cases[] = {
        {"a count with no cell", "x = 3, y = 3\n3!\n",
         "RLE, line 2 column 2: a count with no cell or $ after it - press a key"},
        {"a rule with more states", "#C c\nx = 1, y = 1, rule = 23/3/4\no!",
         "Rule \"23/3/4\" refused: a rule with more than two states - press a key"},
        {"a NUL in a rule", std::string("x = 1, y = 1, rule = B3/S23\0:T\no!", 33),
         "Rule \"B3/S23\\x00:T\" refused: a rule not in B/S notation - press a key"},
        {"a Life 1.06 line without its y", "#Life 1.06\n0 0\n1\n",
         "Life 1.06, line 3 column 2: a number expected - press a key"},
        {"a count at the end of an RLE file", "x = 3, y = 3\n3\n",
         "RLE, line 2 column 1: a count with no cell or $ after it - press a key"},
        {"a field after the rule", "x = 3, y = 3, rule = B3/S23, foo = 1\nbo$2bo$3o!\n",
         "RLE, line 1 column 28: the header holds more than x, y and rule - press a key"},
        {"a macrocell file", "[M2] (mervo test)\n#R B3/S23\n1 2 3 4 5\n",
         "A macrocell file: only RLE, .cells, .lif and own format are read - press a key"},
        {"a gzip file", std::string(kGzipGlider, sizeof kGzipGlider),
         "A gzip file: only RLE, .cells, .lif and own format are read - press a key"},
    };
    for (const Case& c : cases) {
        // {Up} gives two codes, 0 and 72, and the message must take both; a code left over would
        // reach the passes prompt ahead of the 5.
        const Session s = run_session(kToMenu + "Fp{Enter}{shot why}{Up}{shot passes}5{Enter}{shot after}",
                                      {{"p", c.content}});
        EXPECT_EQ(message_text(s.shot("why")), c.message) << c.name;
        EXPECT_TRUE(shows_passes_prompt(s.shot("passes"))) << c.name;
        // Nothing was loaded, so nothing lives and no run is drawn.
        EXPECT_TRUE(live_cells(s.shot("after")).empty()) << c.name;
        EXPECT_TRUE(s.status_lines().empty()) << c.name;
        // Holds for the refused rules too: a rule that is turned down must not replace the one in
        // force.
        EXPECT_EQ(title(s), "Life Simulation Program — B34/S23") << c.name;
    }
}

}  // namespace
