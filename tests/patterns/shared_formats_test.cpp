// F)ile's reading of the shared formats: how a format is known, RLE's runs
// and plaintext's rows, the placement in the field, the rule, and what is
// refused.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "source/patterns/pattern_reader.h"
#include "harness/pattern_bytes.h"

namespace {

// A glider, 3 × 3, goes with its top left at row 48, column 44.
const CellList kCentredGlider = {{48, 45}, {49, 46}, {50, 44}, {50, 45}, {50, 46}};

// A text that does not fully match a shared format falls to the program's own format, so small
// differences count: a capital X, y before x, or a blank after #Life 1.06 is enough to give kOwn.
// A Life header must be the very first line, while an RLE header may follow blank lines and #
// lines.
TEST(SharedPatterns, FormatIsKnownByItsStart) {
    struct Case {
        const char* name;
        std::string text;
        PatternFormat format;
    };
    // Plaintext needs more than its ! line: rows that follow must be made of dots, O and *, so
    // digits there mean the own format. #Life 1.0 is no Life header, yet as a # line it may stand
    // before an RLE header. The gzip bytes contain NULs and are therefore built with their length,
    // 6.
    const Case cases[] = {
        {"RLE header", "x = 3, y = 3\nbo$2bo$3o!\n", PatternFormat::kRle},
        {"RLE header without blanks, with a rule", "x=3,y=3,rule=B3/S23\nbo$2bo$3o!", PatternFormat::kRle},
        {"RLE header with blanks everywhere", "  x  =  3 ,\ty =3  \n3o!", PatternFormat::kRle},
        {"RLE # lines of any kind first", "#N Glider\n#C c\n#O me\n#r 23/3\n#\nx = 3, y = 3\n3o!", PatternFormat::kRle},
        {"RLE header alone", "x = 0, y = 0", PatternFormat::kRle},
        {"# lines with no header", "#C 101\n#N 2\n", PatternFormat::kOwn},
        {"an empty line before the header", "#C c\n\nx = 3, y = 3\n3o!", PatternFormat::kRle},
        {"blank lines first and between # lines", "\n \t\n#N g\n\n\n#C c\r\n\r\n  \r\nx = 3, y = 3\n3o!",
         PatternFormat::kRle},
        {"blank lines with no header", "\n\n#C c\n \n", PatternFormat::kOwn},
        {"a line of a blank and a digit before the header", "#C c\n 1\nx = 3, y = 3\n3o!", PatternFormat::kOwn},
        {"lone CR line ends", "#N g\r\rx = 3, y = 3\r3o!", PatternFormat::kRle},
        {"a byte-order mark before RLE", "\xEF\xBB\xBFx = 3, y = 3\n3o!", PatternFormat::kRle},
        {"a byte-order mark before plaintext", "\xEF\xBB\xBF!c\n.O\n", PatternFormat::kPlaintext},
        {"a byte-order mark before Life 1.06", "\xEF\xBB\xBF#Life 1.06\n0 0\n", PatternFormat::kLife106},
        {"half a byte-order mark", "\xEF\xBBx = 3, y = 3\n3o!", PatternFormat::kOwn},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBFx = 3, y = 3\n3o!", PatternFormat::kOwn},
        {"Life 1.05", "#Life 1.05\n#P 0 0\n*\n", PatternFormat::kLife105},
        {"Life 1.06", "#Life 1.06\n0 0\n", PatternFormat::kLife106},
        {"Life 1.06 with CR LF", "#Life 1.06\r\n0 0\r\n", PatternFormat::kLife106},
        {"Life 1.06 header alone", "#Life 1.06", PatternFormat::kLife106},
        {"a Life header with a blank after it", "#Life 1.06 \n0 0\n", PatternFormat::kOwn},
        {"a Life header in small letters", "#life 1.05\n#P 0 0\n*\n", PatternFormat::kOwn},
        {"another Life version", "#Life 1.07\n0 0\n", PatternFormat::kOwn},
        {"a Life header after a blank line", "\n#Life 1.06\n0 0\n", PatternFormat::kOwn},
        {"a Life header, then an RLE header", "#Life 1.0\nx = 3, y = 3\n3o!", PatternFormat::kRle},
        {"a header without y", "x = 3\n3o!", PatternFormat::kOwn},
        {"a header without a width", "x = , y = 3\n3o!", PatternFormat::kOwn},
        {"a capital X", "X = 3, y = 3\n3o!", PatternFormat::kOwn},
        {"y before x", "y = 3, x = 3\n3o!", PatternFormat::kOwn},
        {"plaintext", "!Name: Glider\n.O.\n..O\nOOO\n", PatternFormat::kPlaintext},
        {"plaintext with * and ! lines and an empty row later", "!c\n*.*\n!more\n\nO\n", PatternFormat::kPlaintext},
        {"plaintext with CR LF", "!c\r\n.O\r\nO.\r\n", PatternFormat::kPlaintext},
        {"plaintext of comments only", "!\n", PatternFormat::kPlaintext},
        {"rows with trailing blanks and tabs", "!c\n.O. \n..O\t \nOOO  \n", PatternFormat::kPlaintext},
        {"a row with a blank inside", "!c\n.O .\n", PatternFormat::kOwn},
        {"plaintext with lone CR line ends", "!c\r.O\rO.\r", PatternFormat::kPlaintext},
        {"rows of the program's digits after a ! line", "!c\n0101\n", PatternFormat::kOwn},
        {"rows first, the ! line later", ".O.\n!c\n", PatternFormat::kOwn},
        {"the program's own format", "1012\n0112\n111\n", PatternFormat::kOwn},
        {"macrocell", "[M2] (golly 3.3)\n#R B3/S23\n1 2 3 4 5\n", PatternFormat::kUnread},
        {"MCell", "#MCell 4.20\n#GAME Life\n#L 2A$A.A\n", PatternFormat::kUnread},
        {"gzip", std::string("\x1F\x8B\x08\x00\0\0", 6), PatternFormat::kUnread},
        {"zip", "PK\x03\x04\x14", PatternFormat::kUnread},
        {"a first line starting [M2 only", "[M21\n", PatternFormat::kOwn},
        {"#MCel", "#MCel 1\n", PatternFormat::kOwn},
    };
    for (const Case& c : cases) EXPECT_EQ(read_bytes(c.text).read.format, c.format) << c.name;
}

TEST(SharedPatterns, TheProgramsOwnFormatReadsAsBefore) {
    // Files that start as a shared format may, but are not one.
    const std::string texts[] = {
        "1012\n0112\n111\n",
        std::string(20000, '1'),
        "!0101\n1111\n",
        "#\n1012\n0112\n",
        "x 1\n11\n",
        " 101\n1\n",
        "\t1\n1\n",
        "#C\r\n110\x1a" "11",
        "\n00102\n00012\n01112\n",
        "\r\n00102\r\n00012\r\n01112\r\n",
        " \n\t\n101\n",
        "\xEF\xBB\xBF" "1012\n0112\n",
        "#Life 1.06 \n0 1\n1 1\n",
        "#Life 1.0\n101\n",
        "#LIFE 1.05\n#P 0 0\n*1*\n",
        "\n#Life 1.06\n0 0\n",
        "!c\n.O .\n1\n",
        "[M1]101\n",
        "[M2\n1\n",
        "\x1F" "1012\n",
        "PK\x03" "1012\n",
        "PK\x04\x03" "1012\n",
        std::string("x = 3\n").append(100, '1'),
        std::string("#").append(2 << 20, '1'),
    };
    // Some of the text has to be looked at before a shared format can be ruled out. Equal cells
    // show that those bytes still reach the own reading from the first one on: after a byte-order
    // mark, 1012 sets columns 3 and 5, because the mark has taken columns 0 to 2.
    for (const std::string& text : texts) {
        const BytesRead r = read_bytes(text);
        EXPECT_EQ(r.read.format, PatternFormat::kOwn) << text.substr(0, 20);
        EXPECT_EQ(r.live, load_bytes(text).live) << text.substr(0, 20);
        EXPECT_TRUE(r.read.problem.empty());
        EXPECT_FALSE(r.read.rule);
    }
    // Those that cannot be a shared format are taken byte by byte, as far
    // as the program's own reading goes.
    EXPECT_EQ(read_bytes(std::string(20000, '1')).read.taken, 7800u);
    // Four for a text of three bytes, since the request that meets the end is counted too.
    EXPECT_EQ(read_bytes("12\n").read.taken, 4u);
}

// A count applies to the tag after it, and a tag without one stands for a single cell or row end.
// Line breaks and blanks mean nothing, even inside a count: 1 and 2 on separate lines make 12.
TEST(SharedPatterns, RleRunsAndRows) {
    struct Case {
        const char* name;
        std::string body;
        CellList live;
    };
    // The box around the live cells sets the place. Twelve cells in a row start at column 1 + (90
    // - 12) / 2 = 40. The text o3$o! is four rows high and starts at row 1 + (98 - 4) / 2 = 48, so
    // its second cell lies at row 51.
    const Case cases[] = {
        {"a glider", "bo$2bo$3o!", kCentredGlider},
        {"a glider, lines wrapped and a count apart from its tag", "b\no$2b\no$\n3\no\n!", kCentredGlider},
        {"a count on one line, its tag on the next", "1\n2o!", {{49, 40}, {49, 41}, {49, 42}, {49, 43}, {49, 44}, {49, 45},
                                                             {49, 46}, {49, 47}, {49, 48}, {49, 49}, {49, 50}, {49, 51}}},
        {"$ with a count leaves empty rows", "o3$o!", {{48, 45}, {51, 45}}},
        {"blanks anywhere, other letters live, . dead", "A b\t.\nz $ 2. 2x !", {{49, 44}, {49, 47}, {50, 46}, {50, 47}}},
        {"leading empty rows and columns do not count", "2$3bo!", {{49, 45}}},
        {"what follows ! is not read", "o!3o$$zz%", {{49, 45}}},
        {"no ! at the end", "3o", {{49, 44}, {49, 45}, {49, 46}}},
        {"trailing dead cells and row ends", "o5b3$!", {{49, 45}}},
        {"CR LF line ends", "bo$\r\n2bo$\r\n3o!\r\n", kCentredGlider},
        {"nothing alive", "3b$2b!", {}},
    };
    // If the header's 50 by 50 counted, the box would start at row 25, column 21, far from the
    // expected cells.
    for (const Case& c : cases) {
        // The header's size is not what places the pattern: its cells are.
        const BytesRead r = read_bytes("#N test\nx = 50, y = 50\n" + c.body);
        EXPECT_EQ(r.read.format, PatternFormat::kRle) << c.name;
        // An empty problem means that the file was accepted, which holds for a body with nothing
        // alive as well.
        EXPECT_EQ(r.read.problem, "") << c.name;
        EXPECT_EQ(r.live, c.live) << c.name;
    }
}

TEST(SharedPatterns, AGliderLoadsInEveryLayoutThatFilesHave) {
    struct Case {
        const char* name;
        std::string text;
        bool rule_set;
    };
    // A Life 1.06 line gives x and then y, with y growing downwards: 0 -1 is the glider's top cell
    // and -1 1 its bottom left. In Life 1.05 a bare #N sets the rule B3/S23, while in RLE #N only
    // carries a name; so of the two Life 1.05 texts just the one with #N has a rule.
    const Case cases[] = {
        {"RLE after an empty and a blank line", "\n \t\n#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n", true},
        {"RLE with empty CR LF lines between # lines", "#N Glider\r\n\r\n#C c\r\nx = 3, y = 3\r\nbo$2bo$3o!\r\n", false},
        {"RLE behind a byte-order mark", "\xEF\xBB\xBF#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n", true},
        {"RLE with lone CR line ends", "#N Glider\rx = 3, y = 3, rule = B3/S23\rbo$2b\ro$3o!\r", true},
        {"plaintext rows ending in blanks and tabs", "!Name: Glider\n.O.  \n..O\t\nOOO \t \n", false},
        {"plaintext behind a byte-order mark", "\xEF\xBB\xBF!Name: Glider\r\n.O.\r\n..O\r\nOOO\r\n", false},
        {"plaintext with lone CR line ends", "!Name: Glider\r.O.\r..O\rOOO\r", false},
        {"Life 1.06", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", false},
        {"Life 1.05", "#Life 1.05\n#D A glider\n#N\n#P -1 -1\n.*.\n..*\n***\n", true},
        {"Life 1.05 behind a byte-order mark, with CR LF", "\xEF\xBB\xBF#Life 1.05\r\n#P 0 0\r\n.*\r\n..*\r\n***\r\n",
         false},
    };
    for (const Case& c : cases) {
        const BytesRead r = read_bytes(c.text);
        EXPECT_NE(r.read.format, PatternFormat::kOwn) << c.name;
        EXPECT_EQ(r.read.problem, "") << c.name;
        // One list serves every layout, because coordinates in the file do not decide the place:
        // #P -1 -1 and #P 0 0 end up alike.
        EXPECT_EQ(r.live, kCentredGlider) << c.name;
        // Both sides fall back to "none", so an absent rule can be compared without being
        // dereferenced.
        EXPECT_EQ(r.read.rule ? bs_name(*r.read.rule) : "none", c.rule_set ? "B3/S23" : "none") << c.name;
    }
}

TEST(SharedPatterns, PlaintextRows) {
    EXPECT_EQ(read_bytes("!Name: Glider\n!\n.O.\n..O\nOOO\n").live, kCentredGlider);
    // The empty line is a row and the ! line is not. That makes three rows, from 1 + (98 - 3) / 2
    // = 48 to 50, with row 49 empty.
    EXPECT_EQ(read_bytes("!c\r\n.*\r\n\r\n!between\r\n*.*\r\n").live, (CellList{{48, 45}, {50, 44}, {50, 46}}));
    EXPECT_EQ(read_bytes("!no rows").live, CellList{});
}

// A plaintext rectangle of live cells, `height` rows of `width`.
std::string rectangle(int height, int width) {
    // Without a ! line in front, the rows of O would be taken for the program's own format.
    std::string text = "!rectangle\n";
    for (int r = 0; r < height; ++r) text += std::string(static_cast<size_t>(width), 'O') + "\n";
    return text;
}

TEST(SharedPatterns, PlacedInTheMiddleOfTheShownFieldAndCutToTheInterior) {
    struct Case {
        int height, width;
        std::pair<int, int> top_left, bottom_right;
        bool cut;
    };
    // The shown field is 98 rows by 90 columns, the interior 98 by 98, both starting at 1. The
    // first row or column is 1 + (room - size) / 2 with the half dropped: width 2 gives 45 and
    // width 89 gives 1. From width 91 on the room is 98, so 91 gives 1 + 7 / 2 = 4. Past 98 the
    // pattern is cut and fills the interior from edge to edge.
    const Case cases[] = {
        {1, 1, {49, 45}, {49, 45}, false},
        {2, 2, {49, 45}, {50, 46}, false},
        {97, 89, {1, 1}, {97, 89}, false},
        {98, 90, {1, 1}, {98, 90}, false},
        {3, 91, {48, 4}, {50, 94}, false},  // wider than the shown columns: centred in the interior's
        {1, 98, {49, 1}, {49, 98}, false},
        {99, 1, {1, 45}, {98, 45}, true},
        {1, 99, {49, 1}, {49, 98}, true},
        {120, 130, {1, 1}, {98, 98}, true},
    };
    for (const Case& c : cases) {
        const BytesRead r = read_bytes(rectangle(c.height, c.width));
        // front and back are undefined on an empty vector, so the test has to end here if nothing
        // was loaded.
        ASSERT_FALSE(r.live.empty());
        // Cells are listed by row and then by column, so the first and the last are opposite
        // corners.
        EXPECT_EQ(r.live.front(), c.top_left) << c.height << " x " << c.width;
        EXPECT_EQ(r.live.back(), c.bottom_right) << c.height << " x " << c.width;
        const int rows = c.bottom_right.first - c.top_left.first + 1;
        const int cols = c.bottom_right.second - c.top_left.second + 1;
        // The corners alone would not notice a hole in the rectangle; the number of cells does.
        EXPECT_EQ(r.live.size(), static_cast<size_t>(rows * cols)) << c.height << " x " << c.width;
        // A size of 98 still fits whole, and 99 is the first that must be reported as cut.
        EXPECT_EQ(r.read.cut, c.cut) << c.height << " x " << c.width;
    }
}

TEST(SharedPatterns, ACutKeepsTheMiddleAndNeverWritesTheBorder) {
    // 100 rows; only the first and the last are three cells wide, and they
    // are the two that a cut to 98 leaves out.
    std::string tall = "!tall\nOOO\n";
    for (int r = 1; r <= 98; ++r) tall += ".O\n";
    tall += "OOO\n";
    CellList column;
    for (int r = 1; r <= 98; ++r) column.emplace_back(r, 45);
    const BytesRead t = read_bytes(tall);
    // The first row is 1 + (98 - 100) / 2 = 0, so row r of the text lands in row r of the field,
    // and 0 and 99 fall away. Had the cut taken both rows from one end, a row of three cells would
    // be left at the other.
    EXPECT_EQ(t.live, column);
    EXPECT_TRUE(t.read.cut);

    // 200 columns in one row: column c goes to c - 50, so 51 and 148 are the
    // interior's first and last; 50 and 149 would be the border.
    const BytesRead w = read_bytes("x = 200, y = 1\no49b2o96b2o49bo!");
    // The runs put live cells in columns 0, 50, 51, 148, 149 and 199. Those at 0 and 199 stretch
    // the box to its 200 columns, and those at 50 and 149 would land on columns 0 and 99.
    EXPECT_EQ(w.live, (CellList{{49, 1}, {49, 98}}));
    EXPECT_TRUE(w.read.cut);
}

// Lines and columns are counted from 1, and the message is compared whole, so a change of wording
// or of position fails here.
TEST(SharedPatterns, MalformedFilesSayWhereAndLoadNothing) {
    struct Case {
        std::string text;
        const char* problem;
    };
    // A count with no tag is noticed at the byte that cannot follow it: in 3! that is the ! in
    // column 2. Length is checked digit by digit, so 1234567890 is refused at its tenth digit,
    // column 10. A # line that stops too soon is named just past its last character: #P 1 has
    // four, so column 5.
    const Case cases[] = {
        {"x = 3, y = 3\n3!\n", "RLE, line 2 column 2: a count with no cell or $ after it - press a key"},
        // A count at the very end is named where it starts.
        {"#C c\nx = 3, y = 3\nbo$\n12", "RLE, line 4 column 1: a count with no cell or $ after it - press a key"},
        {"x = 3, y = 3\n3\n", "RLE, line 2 column 1: a count with no cell or $ after it - press a key"},
        {"x = 3, y = 3, rul = B3\no!", "RLE, line 1 column 15: the header holds more than x, y and rule - press a key"},
        {"x = 3, y = 3 z\no!", "RLE, line 1 column 14: the header holds more than x, y and rule - press a key"},
        {"#C\nx = 3, y = 3, rule =  \no!", "RLE, line 2 column 21: no rule after rule = - press a key"},
        // At the file's end, the last byte it has.
        {"x = 3, y = 3, rule =", "RLE, line 1 column 20: no rule after rule = - press a key"},
        // Blank lines count; a byte-order mark takes no column; a lone CR
        // ends a line.
        {"\n \nx = 3, y = 3\n3!\n", "RLE, line 4 column 2: a count with no cell or $ after it - press a key"},
        {"\xEF\xBB\xBFx = 3, y = 3 z\no!", "RLE, line 1 column 14: the header holds more than x, y and rule - press a key"},
        {"#C\rx = 1, y = 1\r\ro%!", "RLE, line 4 column 2: unexpected '%' - press a key"},
        {"x = 1, y = 1\no%!", "RLE, line 2 column 2: unexpected '%' - press a key"},
        {"x = 1, y = 1\no\x01!", "RLE, line 2 column 2: unexpected byte 0x01 - press a key"},
        {"x = 1, y = 1\n\no\xe9", "RLE, line 3 column 2: unexpected byte 0xE9 - press a key"},
        {"x = 1, y = 1\n0o!", "RLE, line 2 column 2: a count of 0 - press a key"},
        {"x = 1, y = 1\n1234567890o!", "RLE, line 2 column 10: a count of more than nine digits - press a key"},
        {"#Life 1.06\n0 0\n1 a\n", "Life 1.06, line 3 column 3: a number expected - press a key"},
        {"#Life 1.06\n1 2 3\n", "Life 1.06, line 2 column 5: more than x and y on the line - press a key"},
        {"#Life 1.06\n1,2\n", "Life 1.06, line 2 column 2: a number expected - press a key"},
        {"#Life 1.06\n- 1\n", "Life 1.06, line 2 column 2: a number expected - press a key"},
        {"#Life 1.06\n1234567890 0\n", "Life 1.06, line 2 column 10: a number of more than nine digits - press a key"},
        {"#Life 1.06\r\n0 0\r\n*\r\n", "Life 1.06, line 3 column 1: a number expected - press a key"},
        // A line that ends the file too early is named at its last byte.
        {"#Life 1.06\n0 0\n12", "Life 1.06, line 3 column 2: a number expected - press a key"},
        // Anything after the rule, as before it.
        {"x = 3, y = 3, rule = B3/S23, foo = 1\no!",
         "RLE, line 1 column 28: the header holds more than x, y and rule - press a key"},
        {"x=3,y=3,rule=B3/S23,foo=1\no!", "RLE, line 1 column 20: the header holds more than x, y and rule - press a key"},
        {"x = 3, y = 3, rule = B3/S23 foo\no!",
         "RLE, line 1 column 29: the header holds more than x, y and rule - press a key"},
        {"x = 3, y = 3, rule = , foo = 1\no!", "RLE, line 1 column 21: no rule after rule = - press a key"},
        {"#Life 1.05\n#P 1\n*\n", "Life 1.05, line 2 column 5: a number expected - press a key"},
        {"#Life 1.05\n#P 0 0 0\n*\n", "Life 1.05, line 2 column 8: more than x and y on the line - press a key"},
        {"#Life 1.05\n#R\n#P 0 0\n*\n", "Life 1.05, line 2 column 3: no rule after #R - press a key"},
        {"#Life 1.05\n#P 0 0\n.*o\n", "Life 1.05, line 3 column 3: unexpected 'o' - press a key"},
        {"#Life 1.05\n#P 0 0\n* *\n", "Life 1.05, line 3 column 2: unexpected byte 0x20 - press a key"},
        {"#Life 1.05\n#P 0 0\n*\x01", "Life 1.05, line 3 column 2: unexpected byte 0x01 - press a key"},
    };
    for (const Case& c : cases) {
        const BytesRead r = read_bytes(c.text);
        EXPECT_EQ(r.read.problem, c.problem) << c.text;
        // Cells that came before the problem must not be loaded either: the text with bo$ and a
        // dangling 12 has a live cell ahead of its bad count.
        EXPECT_TRUE(r.live.empty()) << c.text;
        // The same goes for a rule that was read correctly before the problem, as in rule = B3/S23
        // foo.
        EXPECT_FALSE(r.read.rule) << c.text;
    }
}

// The header's rule decides over the whole file: one that can be put as births and survivals is
// handed over beside the cells, and another refuses the file, cells included.
TEST(SharedPatterns, RleRuleIsTakenOrTheFileRefused) {
    const BytesRead life = read_bytes("x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!");
    // The rule is dereferenced next, so the test must stop here if there is none.
    ASSERT_TRUE(life.read.rule);
    EXPECT_EQ(bs_name(*life.read.rule), "B3/S23");
    EXPECT_EQ(life.live, kCentredGlider);

    struct Taken {
        const char* rule;
        const char* bs;
    };
    // Without letters survival comes first, so 23/36 turns into B36/S23. A :P grid is accepted and
    // leaves no trace in the rule.
    const Taken taken[] = {
        {"23/36", "B36/S23"},
        {"B234", "B234/S"},
        // A rule ends at a blank; commas of its own stay in it.
        {"B3/S23 ", "B3/S23"},
        {"B3/S23:P10,10", "B3/S23"},
    };
    for (const Taken& t : taken) {
        const BytesRead r = read_bytes(std::string("x = 1, y = 1, rule = ") + t.rule + "\no!");
        EXPECT_EQ(r.read.problem, "") << t.rule;
        EXPECT_EQ(r.read.rule ? bs_name(*r.read.rule) : "none", t.bs) << t.rule;
    }

    // No rule is a result of its own and is not filled in with B3/S23, so a caller can tell a file
    // that names a rule from one that does not.
    EXPECT_FALSE(read_bytes("x = 3, y = 3\nbo$2bo$3o!").read.rule);
    EXPECT_FALSE(read_bytes("!c\nO\n").read.rule);

    struct Case {
        std::string rule;
        const char* problem;
    };
    // The shortened message comes to exactly 78: 6 characters up to and with the opening quote, 18
    // of the rule and three dots, 11 for the refusal, 26 for the reason and 14 for the key. The R2
    // rule keeps all its 23 characters, as its message is 77 long. The rule with a NUL is built
    // with its length, 8, or the string would end at the NUL.
    const Case refused[] = {
        {"B3/S23:T10,10", "Rule \"B3/S23:T10,10\" refused: a rule for a wrapping grid (torus) - press a key"},
        {"B2/S/C3", "Rule \"B2/S/C3\" refused: a rule with more than two states - press a key"},
        {"B2/S34H", "Rule \"B2/S34H\" refused: a rule for a hexagonal grid - press a key"},
        {"R2,C0,M1,S2..3,B3..3,NM", "Rule \"R2,C0,M1,S2..3,B3..3,NM\" refused: a Larger than Life rule - press a key"},
        // A long rule is shortened to fit the message box's 78 columns.
        {"B3/S23/B3/S23/B3/S23/B3/S23/B3/S23/B3/S23/B3/S23/B3/S23/B3/S23",
         "Rule \"B3/S23/B3/S23/B3/S...\" refused: a rule not in B/S notation - press a key"},
        // Bytes that would cut the line or move its cursor are shown by code.
        {std::string("B3/S23\0!", 8), "Rule \"B3/S23\\x00!\" refused: a rule not in B/S notation - press a key"},
        {"B3\x1b[2J\b\xE9", "Rule \"B3\\x1B[2J\\x08\\xE9\" refused: a rule not in B/S notation - press a key"},
    };
    for (const Case& c : refused) {
        const BytesRead r = read_bytes("x = 1, y = 1, rule = " + c.rule + "\no!");
        EXPECT_EQ(r.read.problem, c.problem) << c.rule;
        // The body holds one valid live cell, so an empty list shows that the refusal kept it out.
        EXPECT_TRUE(r.live.empty()) << c.rule;
        EXPECT_FALSE(r.read.rule) << c.rule;
    }
}

// The own format takes any bytes, so such files would otherwise load as nonsense instead of being
// refused. The longest of the starts that give them away is #MCell, six bytes, which is where the
// bound on the bytes taken comes from.
TEST(SharedPatterns, FormatsNotReadAreRefusedByName) {
    struct Case {
        std::string bytes;
        const char* problem;
    };
    // Each with bytes after its start that the program's own format would
    // take for cells.
    const Case cases[] = {
        {"[M2] (golly 3.3)\n#R B3/S23\n1 2 3 4 5\n",
         "A macrocell file: only RLE, .cells, .lif and own format are read - press a key"},
        {"#MCell 4.20\n#GAME Life\n#RULE 23/3\n#L 1A$A.A\n",
         "An MCell file: only RLE, .cells, .lif and own format are read - press a key"},
        {std::string("\x1F\x8B\x08\x00\0\0\0\0\x02\x03" "1111", 14),
         "A gzip file: only RLE, .cells, .lif and own format are read - press a key"},
        {std::string("PK\x03\x04\x14\0\0\0" "glider.rle 1011", 23),
         "A zip file: only RLE, .cells, .lif and own format are read - press a key"},
    };
    for (const Case& c : cases) {
        // The 20000 ones would fill most of the grid if the file fell through to the own format,
        // which makes the check for no live cells a strict one.
        const BytesRead r = read_bytes(c.bytes + std::string(20000, '1'));
        EXPECT_EQ(r.read.format, PatternFormat::kUnread) << c.problem;
        EXPECT_EQ(r.read.problem, c.problem);
        EXPECT_TRUE(r.live.empty()) << c.problem;
        EXPECT_FALSE(r.read.rule) << c.problem;
        // Known by its start, the file is read no further.
        EXPECT_LE(r.read.taken, 6u) << c.problem;
    }
}

// The limit applies to the bytes as they come from the file, before line ends are dropped or rows
// are made of them.
TEST(SharedPatterns, ReadsAtMostOneMebibyte) {
    constexpr size_t kMost = kMostSharedPatternBytes;
    // Exactly the most, its one live cell at the very end.
    std::string full = "!c\n";
    // The text is 3 bytes of ! line, then dots, then 2 bytes for the O and its line break. Taking
    // off the 3 already there and the 2 to come makes the total kMost.
    full += std::string(kMost - full.size() - 2, '.') + "O\n";
    ASSERT_EQ(full.size(), kMost);
    const BytesRead whole = read_bytes(full);
    EXPECT_EQ(whole.read.problem, "");
    // The dots in front do not widen the pattern: it is placed as a single cell and not cut away,
    // however far right it stands in its row.
    EXPECT_EQ(whole.live.size(), 1u);

    // One byte more, or carriage returns that a line end would drop: the
    // file is refused after one byte past the most.
    for (const std::string& text : {full + "\n", "!c\n" + std::string(2 * kMost, '\r')}) {
        const BytesRead r = read_bytes(text);
        // The format is known before the limit is reached, so an oversized file is refused as
        // plaintext and does not fall back to the own format.
        EXPECT_EQ(r.read.format, PatternFormat::kPlaintext);
        EXPECT_EQ(r.read.problem, "Pattern file larger than 1 MiB - press a key");
        // One byte past the most settles it; of the 2 * kMost carriage returns the rest stays
        // unread.
        EXPECT_EQ(r.read.taken, kMost + 1);
        // The first of the two texts has a good cell within the limit, and even that must not be
        // loaded.
        EXPECT_TRUE(r.live.empty());
    }
}

}  // namespace
