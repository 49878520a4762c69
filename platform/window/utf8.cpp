/*
 * Decodes a string from the front, one sequence at a time.
 */
#include "platform/window/utf8.h"

#include "platform/utf8.h"

namespace platform::window {

std::vector<char32_t> decode_utf8(std::string_view utf8) {
    std::vector<char32_t> code_points;
    while (!utf8.empty()) {
        const utf8::Decoded c = utf8::decode(utf8);
        if (c.valid) code_points.push_back(c.code_point);
        // Has to drop at least one byte even for malformed input, or the loop would not end.
        utf8.remove_prefix(c.length);
    }
    return code_points;
}

}  // namespace platform::window
