#pragma once
// Code page 437, the character set of the console's font, against the
// Unicode that programs on the terminal write and read.
#include <cstdint>

namespace platform::textmode {

// The code page 437 character that shows `code_point`: its own, the nearest
// one for a few line-drawing and typographic characters the code page
// lacks, or '?' when there is none.
unsigned char cp437_from_unicode(uint32_t code_point);

// The Unicode character that the code page 437 byte `c` shows. Bytes below
// 0x20 and 0x7F give the pictures the font draws for them, not controls.
uint32_t unicode_from_cp437(unsigned char c);

}  // namespace platform::textmode
