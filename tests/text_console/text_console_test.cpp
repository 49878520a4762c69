// The line editor's text console: where written text lands on its 80 × 25
// cells, and how it is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_console/text_console.h"
#include "harness/named_cases.h"
#include "harness/reference.h"

namespace {

using platform::TextCursor;
using platform::text_console::TextConsole;
using test_cases::PrintTo;

// Writes text to a fresh TextConsole and checks where it lands, by rows read back as text, by the
// cursor and by one drawn picture. Rows are read from 0 but the cursor counts from 1, so a cursor
// in row 3 stands on row_text(2).
struct WritingCase {
    const char* name;
    std::string text;
    std::vector<std::string> top_rows;  // the first rows, in order
    TextCursor cursor;
};

const std::string k80(80, 'x');

// Tabs stop at columns 1, 9, 17 and so on: in the third tabbed line A lands in 9 and B in 17,
// leaving the cursor in 18. The line end right after a full row of 80 adds no empty row, but a
// second one does.
const WritingCase kWritingCases[] = {
    {"LinesOnRowsOfTheirOwn", "one\ntwo\n", {"one", "two", ""}, {1, 3}},
    {"TabsStopEveryEightColumns", "1\t*\n12345678\tx\n\tA\tB", {"1       *", "12345678        x", "        A       B"}, {18, 3}},
    {"LongTextWraps", k80 + "yz", {k80, "yz"}, {3, 2}},
    {"AFullRowAndItsLineEndMakeOneRow", k80 + "\n" + "next\n", {k80, "next", ""}, {1, 3}},
    {"TwoLineEndsAfterAFullRowLeaveOneEmpty", k80 + "\n\nnext", {k80, "", "next"}, {5, 3}},
};

class Writing : public ::testing::TestWithParam<WritingCase> {};

TEST_P(Writing, LandsOnTheCells) {
    TextConsole console;
    console.write(GetParam().text);
    for (size_t row = 0; row < GetParam().top_rows.size(); ++row) {
        EXPECT_EQ(console.row_text(static_cast<int>(row)), GetParam().top_rows[row]) << "row " << row;
    }
    EXPECT_EQ(console.cursor().col, GetParam().cursor.col);
    EXPECT_EQ(console.cursor().row, GetParam().cursor.row);
}

INSTANTIATE_TEST_SUITE_P(TextConsole, Writing, ::testing::ValuesIn(kWritingCases), test_cases::CaseName());

TEST(TextConsole, ScrollsUpPastTheLastRow) {
    TextConsole console;
    for (int line = 1; line <= 27; ++line) console.write("line " + std::to_string(line) + "\n");
    EXPECT_EQ(console.row_text(0), "line 4");
    EXPECT_EQ(console.row_text(23), "line 27");
    EXPECT_EQ(console.row_text(24), "");
    EXPECT_EQ(console.scroll_count(), 3);
    EXPECT_EQ(console.cursor().row, 25);
}

TEST(TextConsole, DrawnInTheProgramsFontWithItsCursor) {
    TextConsole console;
    console.write("a\n*  *\n.\n\xfe w glider.txt\n1\tx\n");
    platform::IndexedPicture picture;
    picture.width = platform::kScreenWidth;
    picture.height = platform::kScreenHeight;
    // draw() gets only a bare pointer, so the pixels must have their full size before it is
    // called.
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    picture.palette.assign(platform::kStandardPalette, platform::kStandardPalette + 16);
    console.draw(picture.pixels.data(), true);
    EXPECT_TRUE(matches_reference(picture, "line_editor_console"));
}

}  // namespace
