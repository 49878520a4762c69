#pragma once
// Code page 437, the program's character set, against Unicode: for text
// typed in the window and for what programs on the text console write.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The Unicode character that the code page 437 byte `c` shows. Bytes below
// 0x20 and 0x7F give the pictures the font draws for them, not controls.
uint32_t unicode_from_cp437(unsigned char c);

// Code page 437 text in UTF-8: bytes below 0x80 stay as they are, the
// others become the characters they show.
std::string utf8_from_cp437(std::string_view text);

// The byte of a printable character that code page 437 has (0x20 to 0x7E,
// 0x80 to 0xFF), or nothing: what typing that character gives.
std::optional<uint8_t> cp437_of(uint32_t code_point);

// The byte that shows `code_point`: its own, the nearest one for a few
// line-drawing and typographic characters the code page lacks, or '?'.
unsigned char cp437_shown_for(uint32_t code_point);

}  // namespace platform
