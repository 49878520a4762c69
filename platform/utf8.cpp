#include "platform/utf8.h"

namespace platform {
namespace {

// Length of the sequence that `lead` starts, 0 when it starts none.
int sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The smallest code point that needs a sequence of each length; anything
// less is an overlong encoding.
constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

std::vector<char32_t> decode_utf8(std::string_view utf8) {
    std::vector<char32_t> code_points;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = sequence_length(lead);
        if (length == 0 || i + length > utf8.size()) {
            ++i;
            continue;
        }
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        int taken = 1;
        while (taken < length && is_continuation(static_cast<unsigned char>(utf8[i + taken])))
            value = (value << 6) | (static_cast<unsigned char>(utf8[i + taken++]) & 0x3F);
        const bool whole = taken == length;
        if (whole && value >= kSmallest[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF))
            code_points.push_back(value);
        i += whole ? length : taken;
    }
    return code_points;
}

}  // namespace platform
