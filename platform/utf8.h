#pragma once
// UTF-8, as the window and the page deliver typed text.
#include <string_view>
#include <vector>

namespace platform {

// The code points of `utf8`; malformed bytes are left out.
std::vector<char32_t> decode_utf8(std::string_view utf8);

}  // namespace platform
