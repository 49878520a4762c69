// Both fonts rendered into one sheet, kept as a reference picture so that
// every glyph is looked at, and checks that every character of the code
// page has a glyph of its own.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/graphics/font.h"
#include "platform/pictures/png.h"
#include "harness/reference.h"

namespace {

bool has_glyph(const uint8_t* (*glyph_of)(unsigned char), int rows, int c) {
    const uint8_t* g = glyph_of(static_cast<unsigned char>(c));
    for (int r = 0; r < rows; ++r)
        if (g[r]) return true;
    return false;
}

// Code page 437 draws every byte but NUL, the space and the no-break space.
bool is_blank_character(int c) { return c == 0x00 || c == ' ' || c == 0xFF; }

TEST(Fonts, EveryCharacterButTheBlankOnesHasADistinctGlyph) {
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(has_glyph(platform::glyph8x8, 8, c), !is_blank_character(c)) << "8x8 " << c;
        EXPECT_EQ(has_glyph(platform::glyph8x16, 16, c), !is_blank_character(c)) << "8x16 " << c;
    }
    // No two characters look the same, or text could not be read back off
    // the screen.
    for (int a = 1; a <= 0xFE; ++a)
        for (int b = a + 1; b <= 0xFE; ++b) {
            if (is_blank_character(a) || is_blank_character(b)) continue;
            EXPECT_NE(std::memcmp(platform::glyph8x8(a), platform::glyph8x8(b), 8), 0) << "8x8 " << a << " " << b;
            EXPECT_NE(std::memcmp(platform::glyph8x16(a), platform::glyph8x16(b), 16), 0) << "8x16 " << a << " " << b;
        }
}

TEST(Fonts, SheetOfEveryGlyph) {
    // 16 characters a row, 8 × 8 glyphs above and 8 × 16 glyphs below, each
    // cell with a pixel of space around it, white on blue.
    constexpr int kCellWidth = 10, kSmallHeight = 10, kLargeHeight = 18;
    platform::IndexedPicture sheet;
    sheet.width = 16 * kCellWidth;
    sheet.height = 16 * (kSmallHeight + kLargeHeight);
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, 1);
    sheet.palette.assign(platform::kStandardPalette, platform::kStandardPalette + 16);
    auto put = [&](int x, int y) { sheet.pixels[static_cast<size_t>(y) * sheet.width + x] = 15; };
    for (int c = 0; c < 256; ++c) {
        const int x0 = (c % 16) * kCellWidth + 1, y0 = (c / 16) * kSmallHeight + 1;
        const int y1 = 16 * kSmallHeight + (c / 16) * kLargeHeight + 1;
        const uint8_t* small = platform::glyph8x8(static_cast<unsigned char>(c));
        const uint8_t* large = platform::glyph8x16(static_cast<unsigned char>(c));
        for (int r = 0; r < 16; ++r)
            for (int b = 0; b < 8; ++b) {
                if (r < 8 && (small[r] & (0x80 >> b))) put(x0 + b, y0 + r);
                if (large[r] & (0x80 >> b)) put(x0 + b, y1 + r);
            }
    }
    EXPECT_TRUE(matches_reference(sheet, "font-sheet"));
}

}  // namespace
