#pragma once
// The two bitmap fonts: 8 × 8 for graphics text, 8 × 16 for console text.
// Each glyph is one byte per pixel row, top row first, bit 7 the leftmost
// pixel. Characters are code page 437 bytes, each drawn; NUL, the space
// and the no-break space (0xFF) are blank.
#include <cstdint>

namespace platform {

const uint8_t* glyph8x8(unsigned char c);   // 8 rows
const uint8_t* glyph8x16(unsigned char c);  // 16 rows

}  // namespace platform
