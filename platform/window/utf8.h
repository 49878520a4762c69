#pragma once
// UTF-8, as the window's text input delivers typed text.
#include <string_view>
#include <vector>

namespace platform::window {

// The code points of `utf8`; malformed bytes are left out.
std::vector<char32_t> decode_utf8(std::string_view utf8);

}  // namespace platform::window
