// F)ile's reading of the .lif formats, Life 1.05 and Life 1.06: where the
// cells go, and the rule lines. Malformed files are with the other formats'
// in shared_pattern_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "source/patterns/pattern_reader.h"
#include "harness/pattern_bytes.h"

namespace {

TEST(LifPatterns, CellsGoWhereTheirCoordinatesSay) {
    struct Case {
        const char* name;
        std::string text;
        CellList live;
    };
    // x is the column, y the row, both growing to the right and down; the
    // bounding box is centred as for every shared format.
    const Case cases[] = {
        {"Life 1.06, in any order, blanks and tabs apart", "#Life 1.06\n2 0\n0\t0\n  1 1  \n", {{49, 44}, {49, 46}, {50, 45}}},
        {"Life 1.06 far from the origin", "#Life 1.06\n-1000 -5000\n-999 -4999\n", {{49, 45}, {50, 46}}},
        {"Life 1.06 skips blank and # lines", "#Life 1.06\n\n#D two cells\n0 0\n \n0 2\n", {{48, 45}, {50, 45}}},
        {"Life 1.06, a cell given twice", "#Life 1.06\n0 0\n0 0\n", {{49, 45}}},
        {"Life 1.06 with no cell", "#Life 1.06\n", {}},
        {"Life 1.05, two blocks placed by #P", "#Life 1.05\n#P -2 -1\n**\n#P 1 1\n*\n", {{48, 44}, {48, 45}, {50, 47}}},
        {"Life 1.05, short rows, an empty row, trailing blanks", "#Life 1.05\n#P 0 0\n*\n\n.*  \n", {{48, 45}, {50, 46}}},
        {"Life 1.05 rows before any #P", "#Life 1.05\n*.*\n", {{49, 44}, {49, 46}}},
        {"Life 1.05 descriptions and other # lines are skipped", "#Life 1.05\n#D *** \n#C ***\n#Pattern\n#P 0 0\n*\n",
         {{49, 45}}},
    };
    for (const Case& c : cases) {
        const BytesRead r = read_bytes(c.text);
        EXPECT_EQ(r.read.problem, "") << c.name;
        EXPECT_EQ(r.live, c.live) << c.name;
        EXPECT_FALSE(r.read.rule) << c.name;
    }
}

TEST(LifPatterns, LargerThanTheInteriorIsCut) {
    // 100 columns: the middle 98 are kept, the cells at either end are not.
    const BytesRead r = read_bytes("#Life 1.06\n0 0\n99 0\n50 0\n");
    EXPECT_TRUE(r.read.cut);
    EXPECT_EQ(r.read.problem, "");
    EXPECT_EQ(r.live, (CellList{{49, 50}}));
}

TEST(LifPatterns, Life105RuleLines) {
    struct Case {
        std::string rule_line;
        const char* rule;
    };
    const Case cases[] = {
        {"#N", "B3/S23"},
        {"#R 23/3", "B3/S23"},
        {"#R 125/36", "B36/S125"},
        {"#R\tB36/S23 ", "B36/S23"},
        {"#D no rule", "none"},
    };
    for (const Case& c : cases) {
        const BytesRead r = read_bytes("#Life 1.05\n" + c.rule_line + "\n#P 0 0\n*\n");
        EXPECT_EQ(r.read.problem, "") << c.rule_line;
        EXPECT_EQ(r.read.rule ? bs_name(*r.read.rule) : "none", c.rule) << c.rule_line;
        EXPECT_EQ(r.live, (CellList{{49, 45}})) << c.rule_line;
    }
    const BytesRead refused = read_bytes("#Life 1.05\n#R 34/2H\n#P 0 0\n*\n");
    EXPECT_EQ(refused.read.problem, "Rule \"34/2H\" refused: a rule for a hexagonal grid - press a key");
    EXPECT_TRUE(refused.live.empty());
    EXPECT_FALSE(refused.read.rule);
}

}  // namespace
