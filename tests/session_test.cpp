// The whole program, driven by key scripts through mervo-scripted with the
// clock fixed, judged by what the screen shows and how the process ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/random_run.h"
#include "harness/screen_reader.h"
#include "harness/screen_view.h"
#include "harness/reference.h"
#include "harness/session.h"

namespace {

// Past the title panel, at the menu.
const std::string kToMenu = "x";

// Each run as its status lines tell it: the passes left that its first
// line shows, which is the pass count, and how many generations it drew.
struct RunSeen {
    int passes;
    size_t generations;
};
std::vector<RunSeen> runs(const Session& s) {
    std::vector<RunSeen> found;
    for (const std::string& line : s.status_lines()) {
        if (line.rfind(" Generation #     0 ", 0) == 0) found.push_back({std::stoi(line.substr(line.find("left") + 4)), 0});
        if (!found.empty()) ++found.back().generations;
    }
    return found;
}

std::string status_line(int gen, int passes_left) {
    char line[100];
    std::snprintf(line, sizeof line, " Generation # %5d%39sPasses left  %5d  ", gen, "", passes_left);
    return line;
}

TEST(Session, StartUpReachesTheWaitingMenu) {
    const Session s = run_session("{shot title}" + kToMenu + "{shot menu}");
    EXPECT_EQ(s.status, kScriptUsedUp);
    EXPECT_TRUE(matches_reference(s.shot("title"), "title-panel"));
    EXPECT_TRUE(matches_reference(s.shot("menu"), "main-screen"));
}

TEST(Session, RandomRunOfTenPassesDrawsElevenGenerations) {
    const Session s = run_session(kToMenu + "R10{Enter}{shot after}");
    EXPECT_EQ(s.status, kScriptUsedUp);
    const auto lines = s.status_lines();
    ASSERT_EQ(lines.size(), 11u);
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(lines[k], status_line(k, 10 - k));
    EXPECT_EQ(message_text(s.shot("after")), "");  // painted empty after the run

    // The screen keeps the tenth generation of the soup that the fixed
    // clock's seed, 0, gives.
    EXPECT_EQ(cells_difference(s.shot("after"), *random_run(0, 10)), "");
}

TEST(Session, RunsStopWhenTheWorldStandsStillOrDies) {
    struct Case {
        const char* name;
        std::string pattern;
        size_t generations;
        std::vector<std::pair<int, int>> shown;
    };
    const Case cases[] = {
        // An L of three becomes a block at once, which then stands still.
        {"still life", "2\n112\n12\n", 2, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        // A domino dies; the screen keeps it, the last generation drawn.
        {"dies out", "2\n112\n", 1, {{1, 1}, {1, 2}}},
    };
    for (const Case& c : cases) {
        const Session s = run_session(kToMenu + "Fp.txt{Enter}9{Enter}{shot after}", {{"p.txt", c.pattern}});
        EXPECT_EQ(s.status, kScriptUsedUp) << c.name;
        EXPECT_EQ(s.status_lines().size(), c.generations) << c.name;
        EXPECT_EQ(live_cells(s.shot("after")), c.shown) << c.name;
    }
}

TEST(Session, PassesPrompt) {
    struct Case {
        const char* name;
        std::string keys;
        std::vector<int> passes;  // of each run, as its first status line shows
        std::vector<size_t> drawn;
    };
    const Case cases[] = {
        {"zero passes draw only the seed", "R0{Enter}", {0}, {1}},
        {"negative passes draw only the seed", "R-5{Enter}", {-5}, {1}},
        {"octal", "R010{Enter}", {8}, {9}},
        {"hexadecimal", "R0x10{Enter}", {16}, {17}},
        {"what is left answers the next prompt", "R12 34{Enter}R", {12, 34}, {13, 35}},
        {"abc keeps the old count and the next prompt waits", "R3{Enter}Rabc{Enter}R5{Enter}", {3, 3, 5}, {4, 4, 6}},
        {"an empty line keeps waiting", "R{Enter}  {Enter}4{Enter}", {4}, {5}},
    };
    for (const Case& c : cases) {
        const Session s = run_session(kToMenu + c.keys);
        EXPECT_EQ(s.status, kScriptUsedUp) << c.name;
        std::vector<int> passes;
        std::vector<size_t> drawn;
        for (const RunSeen& run : runs(s)) {
            passes.push_back(run.passes);
            drawn.push_back(run.generations);
        }
        EXPECT_EQ(passes, c.passes) << c.name;
        EXPECT_EQ(drawn, c.drawn) << c.name;
    }
}

TEST(Session, CommandKeys) {
    struct Case {
        const char* name;
        std::string keys;
        int status;
        size_t generations;
    };
    const Case cases[] = {
        {"R", "R2{Enter}", kScriptUsedUp, 3},
        {"r", "r2{Enter}", kScriptUsedUp, 3},
        {"digit", "72{Enter}", kScriptUsedUp, 3},
        {"space", " 2{Enter}", kScriptUsedUp, 3},
        {"enter", "{Enter}2{Enter}", kScriptUsedUp, 3},
        {"esc", "{Esc}2{Enter}", kScriptUsedUp, 3},
        {"ctrl+c", "{Ctrl+C}2{Enter}", kScriptUsedUp, 3},
        // The 0 starts R)andom; the scan code, 59, is ';' to the number
        // input, which then fails and keeps the count at 0.
        {"extended key", "{F1}2{Enter}", kScriptUsedUp, 1},
        {"e", "ex", 0, 0},
        {"E", "Ex", 0, 0},
    };
    for (const Case& c : cases) {
        const Session s = run_session(kToMenu + c.keys);
        EXPECT_EQ(s.status, c.status) << c.name;
        EXPECT_EQ(s.status_lines().size(), c.generations) << c.name;
    }
}

TEST(Session, ExtendedKeysSecondByteAnswersTheNextRead) {
    const Session s = run_session(kToMenu + "{F1}{shot prompt}2{Enter}");
    EXPECT_EQ(console_text(s.shot("prompt"), 4, 35, 35), ";");
}

TEST(Session, ExitShowsTheCreditsAndEndsWithStatusZero) {
    const Session s = run_session(kToMenu + "E{shot credits}x");
    EXPECT_EQ(s.status, 0);
    EXPECT_TRUE(matches_reference(s.shot("credits"), "credits-panel"));
}

// The eighteen answers of S)etup on one line: live conditions, then dead.
std::string setup_line(const std::string& live, const std::string& dead) { return "S" + live + " " + dead + "{Enter}"; }
const std::string kDefaultLive = "3 4 3 3 3 3 3 3 3";
const std::string kClassicDead = "3 3 3 3 3 3 3 3 3";

// A glider heading down and to the right, each line ended by 2.
const std::string kGlider = "2\n00102\n00012\n01112\n";

TEST(Session, SetupOnOneLineRulesTheNextRun) {
    struct Case {
        const char* name;
        std::string live, dead;
        std::string pattern;
        std::string passes;
        std::vector<std::pair<int, int>> shown;
    };
    const Case cases[] = {
        // With no births the blinker's ends die and then its centre: the
        // screen keeps the lone centre.
        {"no cell is born", kDefaultLive, "-1 -1 -1 -1 -1 -1 -1 -1 -1", "2\n01112\n", "5", {{1, 3}}},
        // Under the classic rule the glider moves one cell down and right
        // in four generations.
        {"the classic rule lets a glider travel", kDefaultLive, kClassicDead, kGlider, "4",
         {{2, 4}, {3, 5}, {4, 3}, {4, 4}, {4, 5}}},
        // Under the default rule, B34/S23, the same five cells become a
        // beehive in three generations, which then stands still.
        {"the default rule again", kDefaultLive, "3 4 3 3 3 3 3 3 3", kGlider, "4",
         {{2, 3}, {2, 4}, {3, 2}, {3, 5}, {4, 3}, {4, 4}}},
    };
    for (const Case& c : cases) {
        const Session s = run_session(kToMenu + setup_line(c.live, c.dead) + "{shot menu}Fp.txt{Enter}" + c.passes +
                                          "{Enter}{shot after}",
                                      {{"p.txt", c.pattern}});
        EXPECT_EQ(s.status, kScriptUsedUp) << c.name;
        EXPECT_EQ(message_text(s.shot("menu")), "") << c.name;
        EXPECT_EQ(live_cells(s.shot("after")), c.shown) << c.name;
    }
}

TEST(Session, SetupPromptsInTurnAndAFailedAnswerWaitsAtTheNextStep) {
    // Lone cells live on with l1 to l4 at 1; the blinker keeps the run
    // going, so the screen shows whether the lone cell survived.
    const std::string pattern = "2\n0000000012\n01112\n";
    const Session s = run_session(kToMenu + "S{shot step1}1{Enter}1{Enter}1{Enter}1{Enter}abc{Enter}{shot step6}" +
                                      "3{Enter}3{Enter}3{Enter}3{Enter}" + "3 4 3 3 3 3 3 3 3{Enter}" +
                                      "Fp.txt{Enter}6{Enter}{shot after}",
                                  {{"p.txt", pattern}});
    EXPECT_EQ(s.status, kScriptUsedUp);
    EXPECT_EQ(message_text(s.shot("step1")), "Enter for live cell condition #1 \xFE\xFE\xFE>");
    EXPECT_EQ(message_text(s.shot("step6")), "Enter for live cell condition #6 \xFE\xFE\xFE>");
    const auto shown = s.shot("after");
    EXPECT_EQ(cell_colour(shown, 1, 9), 14);  // the lone cell survived six generations
    EXPECT_EQ(cell_colour(shown, 2, 2), 14);  // the blinker's centre
}

TEST(Session, NineteenthValueAnswersTheNextPassesPrompt) {
    const Session s = run_session(kToMenu + setup_line(kDefaultLive, "3 4 3 3 3 3 3 3 3 7") + "R");
    EXPECT_EQ(s.status, kScriptUsedUp);
    const auto found = runs(s);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].passes, 7);
}

TEST(Session, PatternFiles) {
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::pair<int, int>> shown;
    };
    std::vector<std::pair<int, int>> spill;
    for (int c = 0; c <= 77; ++c) spill.emplace_back(0, c);
    for (int c = 0; c <= 21; ++c) spill.emplace_back(1, c);
    const std::vector<std::pair<int, int>> worked = {{0, 0}, {0, 2}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    const Case cases[] = {
        {"worked example, CR LF", "1012\r\n0112\r\n111\r\n", worked},
        {"worked example, LF", "1012\n0112\n111\n", worked},
        {"a line of 100 ones spills into the next row", std::string(100, '1') + "\n", spill},
        {"Ctrl-Z in mid-line ends the data", "2\n11\x1a" "11\n", {{1, 1}, {1, 2}}},
    };
    for (const Case& c : cases) {
        const Session s = run_session(kToMenu + "F{shot prompt}p.txt{Enter}0{Enter}{shot after}", {{"p.txt", c.content}});
        EXPECT_EQ(s.status, kScriptUsedUp) << c.name;
        EXPECT_EQ(graphics_text(s.shot("prompt"), 2, 50, 26), "Enter Name of File \xFE\xFE\xFE\xFE\xFE> ") << c.name;
        EXPECT_EQ(live_cells(s.shot("after")), c.shown) << c.name;
    }
}

TEST(Session, BorderCellsAreDrawnInEveryGenerationAndNeverComputed) {
    // The worked example: (0, 0) and (0, 2) lie in the border ring.
    const Session s = run_session(kToMenu + "Fp.txt{Enter}3{Enter}{shot after}", {{"p.txt", "1012\n0112\n111\n"}});
    const auto lines = s.status_lines();
    EXPECT_EQ(lines.size(), 4u);
    const auto shown = s.shot("after");
    EXPECT_EQ(cell_colour(shown, 0, 0), 14);
    EXPECT_EQ(cell_colour(shown, 0, 1), 4);
    EXPECT_EQ(cell_colour(shown, 0, 2), 14);
}

TEST(Session, NameWithLeadingBlanksAndAnEmptyLine) {
    const Session s = run_session(kToMenu + "F{Enter}   p.txt and more{Enter}0{Enter}{shot after}", {{"p.txt", "2\n0112\n"}});
    EXPECT_EQ(live_cells(s.shot("after")), (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}}));
}

TEST(Session, UnreadableFileShowsWhyAndWaitsThenAsksForPasses) {
    struct Case {
        const char* name;
        std::string typed;
        std::string shown;
    };
    const Case cases[] = {
        {"missing", "nope.txt", "Cannot read \"nope.txt\": No such file or directory - press a key"},
        {"a directory", "sub", "Cannot read \"sub\": Is a directory - press a key"},
    };
    for (const Case& c : cases) {
        const Session s = run_session(kToMenu + "F" + c.typed + "{Enter}{shot why}x{shot passes}5{Enter}{shot after}",
                                          {{"sub/.keep", ""}});
        EXPECT_EQ(s.status, kScriptUsedUp) << c.name;
        EXPECT_EQ(message_text(s.shot("why")), c.shown) << c.name;
        EXPECT_EQ(graphics_text(s.shot("passes"), 2, 50, 30), "Enter Number of passes \xFE\xFE\xFE\xFE\xFE> ")
            << c.name;
        // The grid stayed empty: nothing was drawn, and the prompt with the
        // typed count is still in the box.
        EXPECT_TRUE(live_cells(s.shot("after")).empty()) << c.name;
        EXPECT_TRUE(s.status_lines().empty()) << c.name;
        EXPECT_EQ(console_text(s.shot("after"), 4, 35, 35), "5") << c.name;
    }
}

}  // namespace
