/*
 * Turns UTF-8 text into code points, and a code point into its code page 437 byte, as two separate
 * steps. decode_utf8 goes from lead byte to lead byte and drops malformed input without stopping,
 * so a bad byte does not cost the text after it. cp437_of takes one code point at a time, and its
 * caller must allow for there being no byte.
 */
#include "platform/window/cp437.h"

#include <algorithm>
#include <iterator>

namespace platform::window {
namespace {

// The characters of code page 437 from 0x80 to 0xFF, in byte order.
constexpr char32_t kUpperHalf[128] = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',       // 0x80
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',       // 0x90
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',       // 0xA0
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',       // 0xB0
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',       // 0xC0
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',       // 0xD0
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',       // 0xE0
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',  // 0xF0
};

// Length of the sequence that `lead` starts, 0 when it starts none.
int sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong encodings, and leads above 0xF4 would pass 0x10FFFF:
    // they give 0, as stray continuation bytes do.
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
        // The mask keeps the lead's payload bits. For é, C3 A9: 0xC3 & 0x1F is 3, and 3 << 6 |
        // 0x29 is 0xE9.
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        int taken = 1;
        while (taken < length && is_continuation(static_cast<unsigned char>(utf8[i + taken])))
            value = (value << 6) | (static_cast<unsigned char>(utf8[i + taken++]) & 0x3F);
        const bool whole = taken == length;
        if (whole && value >= kSmallest[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF))
            code_points.push_back(value);
        // A broken sequence is skipped only up to the byte that broke it, which is then read as a
        // lead: E2 41 42 still gives A and B.
        i += whole ? length : taken;
    }
    return code_points;
}

std::optional<uint8_t> cp437_of(char32_t code_point) {
    // Control codes and 0x7F get no byte.
    if (code_point >= 0x20 && code_point < 0x7F) return static_cast<uint8_t>(code_point);
    const auto* found = std::find(std::begin(kUpperHalf), std::end(kUpperHalf), code_point);
    if (found == std::end(kUpperHalf)) return std::nullopt;
    return static_cast<uint8_t>(0x80 + (found - std::begin(kUpperHalf)));
}

}  // namespace platform::window
