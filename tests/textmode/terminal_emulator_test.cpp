// The terminal's cells: the palette colours and code page 437 characters
// that what a program writes comes out as.
#include <gtest/gtest.h>

#include <string>

#include "platform/textmode/terminal_emulator.h"
#include "harness/named_cases.h"

namespace {

using platform::textmode::Cell;
using platform::textmode::TerminalEmulator;
using test_cases::PrintTo;

// Each test feeds bytes to a fresh terminal and reads back its cells, a row's text or the cursor.
// Colours, characters, hostile output and cursor moves are tables, and every row of a table runs
// as a test of its own through a fixture that holds no state, so no case can upset the next. The
// remaining tests feed one terminal in steps, because they check how later output changes what
// earlier output left.
struct ColourCase {
    const char* name;
    const char* sequence;  // written before an "X" in the top left cell
    // Palette numbers, where blue is 1 and red is 4, not the order of the escape codes: 31 asks
    // for red and gives 4, 34 asks for blue and gives 1.
    uint8_t fg, bg;
};

class ColouredCell : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColouredCell, TakesItsPaletteColours) {
    TerminalEmulator terminal;
    terminal.feed(std::string(GetParam().sequence) + "X");
    const Cell cell = terminal.cell(0, 0);
    EXPECT_EQ(cell.ch, 'X');
    // The plus turns the uint8_t into an int, so that a failure prints a number and not a
    // character.
    EXPECT_EQ(+cell.fg, +GetParam().fg);
    EXPECT_EQ(+cell.bg, +GetParam().bg);
}

// Bold adds 8 to the foreground: 7 becomes 15, green's 2 becomes 10. Reverse swaps the pair after
// the colours are chosen, so red 4 on green 2 comes out as 2 on 4. Cube colour 196 is 16 + 36 * 5,
// full red without green or blue, and must land on 4 and not on bright red 12.
INSTANTIATE_TEST_SUITE_P(
    Terminal, ColouredCell,
    ::testing::Values(ColourCase{"Default", "", 7, 0}, ColourCase{"Red", "\033[31m", 4, 0},
                      ColourCase{"Yellow", "\033[33m", 6, 0}, ColourCase{"Blue", "\033[34m", 1, 0},
                      ColourCase{"Cyan", "\033[36m", 3, 0}, ColourCase{"BrightRed", "\033[91m", 12, 0},
                      ColourCase{"OnBlue", "\033[44m", 7, 1}, ColourCase{"OnBrightMagenta", "\033[105m", 7, 13},
                      ColourCase{"Bold", "\033[1m", 15, 0}, ColourCase{"BoldGreen", "\033[1;32m", 10, 0},
                      ColourCase{"Reverse", "\033[7m", 0, 7}, ColourCase{"ReverseRedOnGreen", "\033[7;31;42m", 2, 4},
                      ColourCase{"ResetAfterRed", "\033[31m\033[0m", 7, 0},
                      ColourCase{"Cube196IsNearestRed", "\033[38;5;196m", 4, 0},
                      ColourCase{"RgbDarkBlue", "\033[38;2;0;0;160m", 1, 0},
                      ColourCase{"RgbOrangeOnGrey", "\033[38;2;170;85;0;48;2;90;90;90m", 6, 8}),
    [](const auto& info) { return std::string(info.param.name); });

struct CharacterCase {
    const char* name;
    const char* utf8;
    unsigned char first, second;  // the cells it fills, and the one after
};

class WrittenCharacter : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(WrittenCharacter, ShowsAsCodePage437) {
    TerminalEmulator terminal;
    terminal.feed(GetParam().utf8);
    EXPECT_EQ(+terminal.cell(0, 0).ch, +GetParam().first);
    EXPECT_EQ(+terminal.cell(0, 1).ch, +GetParam().second);
}

// Characters outside the code page come out as a lookalike where one is expected, such as square
// corners for rounded ones, and otherwise as '?'. A double-width character still takes two cells,
// '?' and a blank, so the x after it lands in the third cell, which isn't checked.
INSTANTIATE_TEST_SUITE_P(
    Terminal, WrittenCharacter,
    ::testing::Values(CharacterCase{"Ascii", "az", 'a', 'z'}, CharacterCase{"Accented", "éÇ", 0x82, 0x80},
                      CharacterCase{"Greek", "αΩ", 0xE0, 0xEA}, CharacterCase{"BetaAndMu", "βμ", 0xE1, 0xE6},
                      CharacterCase{"Blocks", "█░", 0xDB, 0xB0},
                      CharacterCase{"Lines", "─║", 0xC4, 0xBA}, CharacterCase{"DoubleCorners", "╔╝", 0xC9, 0xBC},
                      CharacterCase{"NoBreakSpace", "\u00a0!", 0xFF, '!'},
                      CharacterCase{"Pictures", "☺⌂", 0x01, 0x7F},
                      CharacterCase{"RoundedAsSquare", "╭╯", 0xDA, 0xD9},
                      CharacterCase{"HeavyAsThin", "━┃", 0xC4, 0xB3},
                      CharacterCase{"TypographicQuotes", "‘”", '\'', '"'},
                      CharacterCase{"Unknown", "€", '?', ' '}, CharacterCase{"DoubleWidth", "中x", '?', ' '}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Terminal, FollowsTheCursorAndWhetherItIsShown) {
    TerminalEmulator terminal;
    terminal.feed("ab\r\ncd");
    EXPECT_EQ(terminal.cursor().row, 1);
    EXPECT_EQ(terminal.cursor().col, 2);
    EXPECT_TRUE(terminal.cursor().visible);
    terminal.feed("\033[?25l");
    EXPECT_FALSE(terminal.cursor().visible);
    terminal.feed("\033[?25h");
    EXPECT_TRUE(terminal.cursor().visible);
}

TEST(Terminal, GivesBackTheFullScreenOnceAProgramLeavesTheAlternateScreen) {
    TerminalEmulator terminal;
    terminal.feed("before");
    // Switching screens leaves the cursor after "before", so the move home is what puts the text
    // at column 0.
    terminal.feed("\033[?1049h\033[2J\033[Hfull screen");
    EXPECT_EQ(terminal.row_text(0), "full screen");
    terminal.feed("\033[?1049l");
    EXPECT_EQ(terminal.row_text(0), "before");
}


// Output that libvterm 0.1.4 crashes on, loops on for ever or takes the
// cursor off the screen with, written first on a fresh terminal and
// followed by a line that must show where it belongs.
struct HostileCase {
    const char* name;
    std::string output;
};

// Gives one parameter more than `count`: with_separators(';', 2) is "\033[1;1;1m", so 16
// separators make seventeen parameters.
std::string with_separators(char separator, int count) {
    std::string sequence = "\033[1";
    for (int i = 0; i < count; ++i) sequence += std::string(1, separator) + "1";
    return sequence + "m";
}

// "\033[b" repeats the character before it. C2 85 is the control character U+0085 and CC 81 a
// combining accent, so in those cases no ordinary character precedes the repeat.
const HostileCase kHostile[] = {
    {"SeventeenParameters", with_separators(';', 16)},
    {"SixteenColons", with_separators(':', 16)},
    {"RepeatOfNothing", "\033[b"},
    {"RepeatAfterC1Character", "\xC2\x85\033[b"},
    {"RepeatAfterLoneCombiningMark", "\xCC\x81\033[b"},
    {"RepeatOfAWideCharacterToTheEdge", "lAP\xE5\x85\xBE\033[65535b"},
    {"LongTitleInOneWrite", "\033]0;" + std::string(1 << 24, 'x') + "\007"},
    {"LongRunOfCombiningMarks", "A\r" + [] {
         std::string marks;
         // 1 << 20 marks of two bytes each, 2 MiB in all, with no new base character among them.
         for (int i = 0; i < 1 << 20; ++i) marks += "\xCC\x81";
         return marks;
     }() + "\r"},
};

class HostileOutput : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileOutput, LeavesTheTerminalWorking) {
    TerminalEmulator terminal;
    terminal.feed(GetParam().output);
    // "ok" lands on row 1 only if the output before it left the cursor on row 0, so a stray wrap
    // or scroll fails here too.
    terminal.feed("\r\nok");
    EXPECT_EQ(terminal.row_text(1), "ok");
    EXPECT_EQ(terminal.cursor().row, 1);
    EXPECT_EQ(terminal.cursor().col, 2);
}

INSTANTIATE_TEST_SUITE_P(Terminal, HostileOutput, ::testing::ValuesIn(kHostile), test_cases::CaseName());

struct CursorCase {
    const char* name;
    const char* output;
    int col;  // where the cursor is after it, on the top row
};

class CursorAfter : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorAfter, StaysOnTheScreen) {
    TerminalEmulator terminal;
    terminal.feed(GetParam().output);
    EXPECT_EQ(terminal.cursor().row, 0);
    EXPECT_EQ(terminal.cursor().col, GetParam().col);
}

// 4294967295 is the largest 32-bit unsigned number, so adding it to a column can overflow. The
// cursor must stop at column 79, the last of 80, or at 0 going back. The C1 characters take no
// cell and start no new line, which leaves it at 2 after "ab".
INSTANTIATE_TEST_SUITE_P(Terminal, CursorAfter,
                         ::testing::Values(CursorCase{"C1Characters", "ab\xC2\x85\xC2\x85\xC2\x85", 2},
                                           CursorCase{"HugeForwardCount", "\033[4294967295C", 79},
                                           CursorCase{"HugeTabCount", "\033[4294967295I", 79},
                                           CursorCase{"HugeBackCount", "ab\033[4294967295D", 0},
                                           CursorCase{"HugeRepeat", "ab\033[4294967295b", 79}),
                         test_cases::CaseName());

}  // namespace
