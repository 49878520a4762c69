/*
 * Converts between UTF-8 bytes and code points. The lead byte sets a sequence's length, decode()
 * gathers and checks the bytes, and decode_utf8() steps through a text by the lengths decode()
 * returns, dropping what is not valid.
 */
#include "platform/text/utf8.h"

namespace platform::utf8 {
namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The smallest code point that needs a sequence of each length; anything
// less is an overlong encoding.
constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

int sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only values past
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

Decoded decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const int length = sequence_length(lead);
    if (length == 0) return {false, 0, 1};
    // The mask strips the length bits: for three bytes 0x7F >> 3 is 0x0F, so E2 82 AC starts from
    // 2 and becomes 0x20AC.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    // Stops before the first byte that does not continue the sequence, so that byte can start the
    // next character.
    size_t taken = 1;
    while (taken < static_cast<size_t>(length) && taken < text.size() &&
           is_continuation(static_cast<unsigned char>(text[taken])))
        value = (value << 6) | (static_cast<unsigned char>(text[taken++]) & 0x3F);
    const bool whole = taken == static_cast<size_t>(length);
    // E0 80 80 fails as overlong, ED A0 80 as the surrogate 0xD800, F4 90 80 80 as 0x110000.
    const bool valid = whole && value >= kSmallest[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    return {valid, valid ? value : 0, taken};
}

// Does not check its argument: a surrogate would be encoded too. 0xE9 becomes C3 A9.
void append(std::string& out, char32_t code_point) {
    const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (code_point < 0x80) return byte(code_point);
    if (code_point < 0x800) {
        byte(0xC0 | (code_point >> 6));
    } else if (code_point < 0x10000) {
        byte(0xE0 | (code_point >> 12));
        byte(0x80 | ((code_point >> 6) & 0x3F));
    } else {
        byte(0xF0 | (code_point >> 18));
        byte(0x80 | ((code_point >> 12) & 0x3F));
        byte(0x80 | ((code_point >> 6) & 0x3F));
    }
    byte(0x80 | (code_point & 0x3F));
}

}  // namespace platform::utf8

namespace platform {

std::vector<char32_t> decode_utf8(std::string_view utf8) {
    std::vector<char32_t> code_points;
    while (!utf8.empty()) {
        const utf8::Decoded c = utf8::decode(utf8);
        if (c.valid) code_points.push_back(c.code_point);
        // The length is at least 1 even for a malformed byte, so the loop ends.
        utf8.remove_prefix(c.length);
    }
    return code_points;
}

}  // namespace platform
