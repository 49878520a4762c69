// The console's picture: glyphs of the program's font in their cells'
// colours, the console centred on black, and the underline cursor.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/font.h"
#include "platform/textmode/terminal_picture.h"

namespace {

using namespace platform;
using namespace platform::textmode;

// Whether the cell at `row`, `col` of `picture` holds glyph `ch` drawn in
// `fg` on `bg`, pixel for pixel, over the scan lines [first, last).
::testing::AssertionResult cell_shows(const platform::IndexedPicture& picture, int row, int col, unsigned char ch,
                                      uint8_t fg, uint8_t bg, int first = 0, int last = kCellHeight) {
    const uint8_t* glyph = platform::glyph8x16(ch);
    for (int y = first; y < last; ++y)
        for (int x = 0; x < kCellWidth; ++x) {
            const uint8_t expected = (glyph[y] & (0x80 >> x)) ? fg : bg;
            const uint8_t seen = picture.at(col * kCellWidth + x, kTextModeTop + row * kCellHeight + y);
            if (seen != expected)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " of cell " << row << ","
                                                     << col << " is " << +seen << ", not " << +expected;
        }
    return ::testing::AssertionSuccess();
}

TEST(ConsolePicture, DrawsEachCellsGlyphInItsColours) {
    TerminalEmulator terminal;
    terminal.feed("A\033[31mB\033[0;1;44mC\033[0m\r\n\033[7m\xe2\x94\x80");  // ─ in reverse video on row 1
    platform::IndexedPicture picture;
    render_console(terminal, false, picture);
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 480);
    ASSERT_EQ(picture.palette.size(), 16u);
    EXPECT_EQ(picture.palette[7], platform::kStandardPalette[7]);
    EXPECT_TRUE(cell_shows(picture, 0, 0, 'A', 7, 0));
    EXPECT_TRUE(cell_shows(picture, 0, 1, 'B', 4, 0));
    EXPECT_TRUE(cell_shows(picture, 0, 2, 'C', 15, 1));
    EXPECT_TRUE(cell_shows(picture, 1, 0, 0xC4, 0, 7));
    EXPECT_TRUE(cell_shows(picture, 24, 79, ' ', 7, 0));
}

TEST(ConsolePicture, CentresTheConsoleOnBlack) {
    TerminalEmulator terminal;
    // Blue backgrounds fill the first and the last row, so that any shift
    // of the console shows in the bands.
    terminal.feed("\033[44m\033[2J");
    platform::IndexedPicture picture;
    render_console(terminal, false, picture);
    for (int y = 0; y < picture.height; ++y) {
        const bool in_console = y >= kTextModeTop && y < kTextModeTop + kTextModeRows * kCellHeight;
        for (int x = 0; x < picture.width; ++x) ASSERT_EQ(picture.at(x, y), in_console ? 1 : 0) << x << "," << y;
    }
}

bool lines_filled(const platform::IndexedPicture& picture, int row, int col, int first, int last, uint8_t colour) {
    for (int y = first; y < last; ++y)
        for (int x = 0; x < kCellWidth; ++x)
            if (picture.at(col * kCellWidth + x, kTextModeTop + row * kCellHeight + y) != colour) return false;
    return true;
}

struct CursorCase {
    const char* name;
    const char* written;
    bool cursor_on;
    bool underlined;
};

class Cursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(Cursor, UnderlinesItsCellInThatCellsColour) {
    TerminalEmulator terminal;
    terminal.feed(std::string("ab\033[32mc\033[D") + GetParam().written);  // back onto the green c
    platform::IndexedPicture picture;
    render_console(terminal, GetParam().cursor_on, picture);
    if (GetParam().underlined) {
        EXPECT_TRUE(cell_shows(picture, 0, 2, 'c', 2, 0, 0, 13));
        EXPECT_TRUE(lines_filled(picture, 0, 2, 13, 15, 2));
        EXPECT_TRUE(cell_shows(picture, 0, 2, 'c', 2, 0, 15, 16));
    } else {
        EXPECT_TRUE(cell_shows(picture, 0, 2, 'c', 2, 0));
    }
    EXPECT_TRUE(cell_shows(picture, 0, 1, 'b', 7, 0));
}

INSTANTIATE_TEST_SUITE_P(ConsolePicture, Cursor,
                         ::testing::Values(CursorCase{"Lit", "", true, true}, CursorCase{"BlinkedOff", "", false, false},
                                           CursorCase{"Hidden", "\033[?25l", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
