#pragma once
// Compile-time conversion of glyph art into font rows, shared by the two
// fonts. A glyph is drawn as one string per pixel row, top row first, '#'
// for a set pixel and '.' for a clear one, leftmost pixel first.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace platform::glyph_art {

template <std::size_t Height>
struct Glyph {
    unsigned char code;
    std::array<uint8_t, Height> rows;
};

template <std::size_t Height>
using Table = std::array<std::array<uint8_t, Height>, 256>;

// One glyph from its art. A row that is not 8 pixels wide, a wrong number
// of rows or any character other than '#' and '.' fails to compile.
template <std::size_t Height, std::size_t... Width>
consteval Glyph<Height> draw(unsigned char code, const char (&... art)[Width]) {
    static_assert(sizeof...(art) == Height, "glyph has the wrong number of rows");
    static_assert(((Width == 9) && ...), "glyph row is not 8 pixels wide");
    Glyph<Height> glyph{code, {}};
    std::size_t y = 0;
    for (const char* row : {static_cast<const char*>(art)...}) {
        uint8_t bits = 0;
        for (int x = 0; x < 8; ++x) {
            if (row[x] == '#')
                bits |= static_cast<uint8_t>(0x80 >> x);
            else if (row[x] != '.')
                throw "glyph art is drawn with '#' and '.' only";
        }
        glyph.rows[y++] = bits;
    }
    return glyph;
}

// The full 256-character table; characters without a glyph stay blank.
// Drawing the same character twice fails to compile.
template <std::size_t Height, std::size_t Count>
consteval Table<Height> table(const Glyph<Height> (&glyphs)[Count]) {
    Table<Height> result{};
    std::array<bool, 256> drawn{};
    for (const Glyph<Height>& glyph : glyphs) {
        if (drawn[glyph.code])
            throw "character drawn twice";
        drawn[glyph.code] = true;
        result[glyph.code] = glyph.rows;
    }
    return result;
}

}  // namespace platform::glyph_art
