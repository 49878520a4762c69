// F)ile's reading of the .lif formats, Life 1.05 and Life 1.06: where the
// cells go, and the rule lines. Malformed files are with the other formats'
// in shared_pattern_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <utility>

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
        // A bare #P moves nothing: first, it is #P 0 0; later, its rows go
        // on below the block before it.
        {"Life 1.05, a bare #P first", "#Life 1.05\n#P\n*.*\n", {{49, 44}, {49, 46}}},
        {"Life 1.05, a bare #P with blanks after a block", "#Life 1.05\n#P -3 -2\n*\n#P \t\n.*\n",
         {{49, 45}, {50, 46}}},
        {"Life 1.05, a bare #P after a block far off", "#Life 1.05\n#P 5 5\n*\n#P\n*\n#P 0 0\n*\n",
         {{46, 43}, {51, 48}, {52, 48}}},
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
        // Births or survivals alone, in each way of writing them.
        {"#R B234", "B234/S"},
        {"#R b36", "B36/S"},
        {"#R S23", "B/S23"},
        {"#R B3/S", "B3/S"},
        {"#R /3", "B3/S"},
        {"#R 23/", "B/S23"},
        // The last rule line holds.
        {"#N\n#R B36", "B36/S"},
        {"#R B36\n#N", "B3/S23"},
        {"#D no rule", "none"},
    };
    for (const Case& c : cases) {
        const BytesRead r = read_bytes("#Life 1.05\n" + c.rule_line + "\n#P 0 0\n*\n");
        EXPECT_EQ(r.read.problem, "") << c.rule_line;
        EXPECT_EQ(r.read.rule ? bs_name(*r.read.rule) : "none", c.rule) << c.rule_line;
        EXPECT_EQ(r.live, (CellList{{49, 45}})) << c.rule_line;
    }
    const std::pair<const char*, const char*> refused[] = {
        {"34/2H", "Rule \"34/2H\" refused: a rule for a hexagonal grid - press a key"},
        // Counts alone do not say whether they are births or survivals.
        {"23", "Rule \"23\" refused: a rule not in B/S notation - press a key"},
    };
    for (const auto& [rule, problem] : refused) {
        const BytesRead r = read_bytes(std::string("#Life 1.05\n#R ") + rule + "\n#P 0 0\n*\n");
        EXPECT_EQ(r.read.problem, problem);
        EXPECT_TRUE(r.live.empty()) << rule;
        EXPECT_FALSE(r.read.rule) << rule;
    }
}

}  // namespace
