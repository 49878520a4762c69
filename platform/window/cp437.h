#pragma once
// Typed text into the program's character set: UTF-8 from the window's
// text input, code page 437 bytes for the program.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::window {

// The code points of `utf8`; malformed bytes are left out.
std::vector<char32_t> decode_utf8(std::string_view utf8);

// The code page 437 byte of a printable character, or nothing when code
// page 437 has no such character.
std::optional<uint8_t> cp437_of(char32_t code_point);

}  // namespace platform::window
