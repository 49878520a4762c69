// Console text on the graphics screen, and the typed-line editor.
#include <gtest/gtest.h>

#include "harness/graphics_mode.h"
#include "harness/screen_reader.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/null/null_backend.h"
#include "platform/pictures/png.h"
#include "platform/text/line_input.h"

namespace {

// Prints and types with no real keyboard, and judges the result by the screen's pixels. The
// fixture starts each test in graphics mode with a reset null backend and the cursor in the top
// left cell. A test then prints, or queues keys ahead of the call that reads them, and reads the
// cells back with row_text(). Cells are 8 × 16 pixels, 80 to a row in 30 rows, counted from 1.
class Console : public ::testing::Test {
protected:
    // The table tests call this again before each case. Otherwise the second editing case, which
    // expects one 7 and blanks, could find the 3 that the first left in column 36.
    void SetUp() override {
        enter_graphics();
        platform::null::reset();
        gotoxy(1, 1);
    }
    static std::string row_text(int row, int first = 1, int last = 80) {
        return console_text(platform::picture_of(platform::screen), row, first, last);
    }
};

TEST_F(Console, TextPaintsWholeCellsAtTheCursor) {
    setfillstyle(SOLID_FILL, 4);
    bar(0, 0, 639, 479);
    // Column 3 of row 2 starts at pixel (16, 16), so the five characters fill x 16 to 55, and x 56
    // is the first pixel that must stay red.
    gotoxy(3, 2);
    cprintf("Hi %d", 42);
    EXPECT_EQ(row_text(2, 3, 7), "Hi 42");
    // The whole cell is painted: white strokes on colour 0, nothing red left.
    for (int y = 16; y < 32; ++y)
        for (int x = 16; x < 56; ++x) ASSERT_TRUE(getpixel(x, y) == 15 || getpixel(x, y) == 0) << x << "," << y;
    EXPECT_EQ(getpixel(56, 16), 4);
}

TEST_F(Console, WrapsPastColumnEightyAndStartsRowsOnNewline) {
    gotoxy(78, 5);
    cprintf("abcde\nxy");
    EXPECT_EQ(row_text(5, 78, 80), "abc");
    EXPECT_EQ(row_text(6, 1, 2), "de");
    EXPECT_EQ(row_text(7, 1, 2), "xy");
}

TEST_F(Console, ScrollsUpPastTheLastRow) {
    gotoxy(1, 29);
    cprintf("top");
    gotoxy(1, 30);
    // The newline on row 30 moves the rows up by one. The blanks expected after "next" show that
    // the freed row keeps nothing of "bottom".
    cprintf("bottom\nnext");
    EXPECT_EQ(row_text(28, 1, 3), "top");
    EXPECT_EQ(row_text(29, 1, 6), "bottom");
    EXPECT_EQ(row_text(30, 1, 6), "next  ");
}

TEST_F(Console, LineInputEchoesAndHandsOverTheLineWithItsEnd) {
    gotoxy(35, 4);
    platform::null::feed("12 34\r");
    const TypedLine line = read_line();
    EXPECT_EQ(line.text, "12 34\n");
    EXPECT_FALSE(line.end_of_input);
    EXPECT_EQ(row_text(4, 35, 39), "12 34");
}

TEST_F(Console, LineInputEditing) {
    struct Case {
        const char* name;
        std::string keys;
        std::string text;
        bool end_of_input;
        std::string echo;  // what row 4 shows from column 35
    };
    // Literals are split after \x1b and \x1a because a hex escape would swallow the digits that
    // follow. The tab case gives its length, 8, because it holds zero bytes, each the first half
    // of an extended key (72 and 59).
    const Case cases[] = {
        {"backspace erases the last character", "12\b3\r", "13\n", false, "13  "},
        {"backspace on an empty line does nothing", "\b\b7\r", "7\n", false, "7   "},
        {"escape erases the whole line", "abc\x1b" "5\r", "5\n", false, "5   "},
        {"ctrl+z ends the input and later keys are ignored", "4\x1a" "99\r", "4", true, "4^Z "},
        {"tab is typed, extended keys are not", std::string("1\t\0H2\0\x3b\r", 8), "1\t2\n", false, "1 2 "},
    };
    for (const Case& c : cases) {
        SetUp();
        gotoxy(35, 4);
        platform::null::feed(c.keys);
        const TypedLine line = read_line();
        EXPECT_EQ(line.text, c.text) << c.name;
        EXPECT_EQ(line.end_of_input, c.end_of_input) << c.name;
        EXPECT_EQ(row_text(4, 35, 38), c.echo) << c.name;
    }
}

TEST_F(Console, ExtendedKeysAreLeftOutOfTheLine) {
    platform::null::feed("1");
    platform::null::feed_extended(72);
    platform::null::feed("2\r");
    EXPECT_EQ(read_line().text, "12\n");
}

TEST_F(Console, BackspaceErasesAcrossTheWrapToThePreviousRow) {
    gotoxy(79, 10);
    // The a and b fill columns 79 and 80, and c wraps to row 11. The second backspace has to step
    // back up to take b.
    platform::null::feed("abc\b\b\r");
    EXPECT_EQ(read_line().text, "a\n");
    EXPECT_EQ(row_text(10, 79, 80), "a ");
    EXPECT_EQ(row_text(11, 1, 1), " ");
}

TEST_F(Console, LineHoldsAtMost127Characters) {
    platform::null::feed(std::string(130, 'x') + "\r");
    EXPECT_EQ(read_line().text, std::string(127, 'x') + "\n");
}

TEST_F(Console, LineOfAnyLengthTakesEveryCharacterAndErasesAcrossRows) {
    gotoxy(35, 4);
    // Row 4 takes 46 characters, rows 5 to 7 take 240 and row 8 the last 14 of the 300; the blank
    // in column 15 is where z was erased.
    platform::null::feed(std::string(299, 'x') + "yz\b\r");
    EXPECT_EQ(read_line_of_any_length().text, std::string(299, 'x') + "y\n");
    // 300 characters from column 35 of row 4 end at column 14 of row 8.
    EXPECT_EQ(row_text(8, 1, 15), std::string(13, 'x') + "y ");
}

TEST_F(Console, GetchGivesExtendedKeysAsZeroThenTheScanCode) {
    platform::null::feed("a");
    platform::null::feed_extended(59);
    EXPECT_EQ(getch(), 'a');
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 59);
}

// Each wait tells the backend what it waits for: a line's keys are the
// line's, and a key taken after the line is any key again.
TEST_F(Console, WaitsSayWhatTheyWaitFor) {
    using platform::KeyWait;
    struct Case {
        const char* name;
        std::string keys;
        void (*read)();
        std::vector<KeyWait> waits;
    };
    // A line of one digit waits twice, once for the digit and once for Enter.
    const Case cases[] = {
        {"a key", "7", [] { getch(); }, {KeyWait::kAnyKey}},
        {"a number's line", "7\r", [] { read_line(); }, {KeyWait::kNumberLine, KeyWait::kNumberLine}},
        {"a name's line", "7\r", [] { read_line_of_any_length(); }, {KeyWait::kTextLine, KeyWait::kTextLine}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        platform::null::feed(c.keys + "x");
        c.read();
        EXPECT_EQ(getch(), 'x');
        std::vector<KeyWait> expected = c.waits;
        expected.push_back(KeyWait::kAnyKey);
        EXPECT_EQ(platform::null::waits(), expected);
    }
}

}  // namespace
