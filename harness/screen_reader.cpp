/*
 * Turns pixels back into text: both readers step through the picture one character cell at a time
 * and give match_glyph a test for set pixels, which it packs into rows of bits and compares with
 * the font.
 */
#include "harness/screen_reader.h"

#include <cstdint>

#include "platform/graphics/font.h"

namespace {

// The character whose glyph has exactly the set pixels `is_set` reports;
// '?' when none has. Blank cells read as a space.
template <int Rows, class IsSet>
char match_glyph(const uint8_t* (*glyph_of)(unsigned char), IsSet is_set) {
    uint8_t seen[Rows];
    for (int r = 0; r < Rows; ++r) {
        seen[r] = 0;
        // The leftmost pixel is the top bit: column 0 sets 0x80, column 7 sets 0x01.
        for (int c = 0; c < 8; ++c)
            if (is_set(c, r)) seen[r] |= static_cast<uint8_t>(0x80 >> c);
    }
    // The lowest matching code wins where glyphs look alike.
    for (int ch = 0x20; ch <= 0xFE; ++ch) {
        const uint8_t* g = glyph_of(static_cast<unsigned char>(ch));
        bool same = true;
        for (int r = 0; r < Rows && same; ++r) same = g[r] == seen[r];
        if (same) return static_cast<char>(ch);
    }
    return '?';
}

}  // namespace

std::string console_text(const platform::IndexedPicture& picture, int row, int first, int last) {
    std::string text;
    for (int col = first; col <= last; ++col) {
        // Rows and columns count from 1, so row 4, column 2 starts at pixel (8, 48).
        const int x0 = (col - 1) * 8, y0 = (row - 1) * 16;
        text += match_glyph<16>(platform::glyph8x16,
                                [&](int c, int r) { return picture.at(x0 + c, y0 + r) == 15; });
    }
    return text;
}

std::string graphics_text(const platform::IndexedPicture& picture, int x, int y, int count, int color) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += match_glyph<8>(platform::glyph8x8,
                               [&](int c, int r) { return picture.at(x + 8 * i + c, y + r) == color; });
    return text;
}
