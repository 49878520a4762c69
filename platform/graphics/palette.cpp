// The standard palette and the conversion of the indexed screen into
// 32-bit pixels, which every shown frame costs once.
#include <cstring>

#include "platform/graphics/screen.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define HAVE_X86_SHUFFLE 1
#endif

namespace platform {

// Entry 6 departs from the regular pattern: its green is 0x55 rather than 0xAA, which makes it
// brown instead of dark yellow.
const uint32_t kStandardPalette[16] = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

namespace {

// `pitch` counts pixels, not bytes. The mask keeps any framebuffer byte within the 16 palette
// entries.
void convert_scalar(const Screen& s, const uint32_t (&palette)[16], uint32_t* out, int pitch) {
    for (int y = 0; y < kScreenHeight; ++y) {
        const uint8_t* src = s.pixel[y];
        uint32_t* dst = out + static_cast<long>(y) * pitch;
        for (int x = 0; x < kScreenWidth; ++x) dst[x] = palette[src[x] & 15];
    }
}

#ifdef HAVE_X86_SHUFFLE
// Sixteen pixels at a time: each byte of the 32-bit colour is looked up by
// one byte shuffle over the 16 palette entries, then the four byte planes
// are interleaved back into pixels.
__attribute__((target("ssse3"))) void convert_ssse3(const Screen& s, const uint32_t (&palette)[16], uint32_t* out,
                                                    int pitch) {
    // Plane b collects byte b of every entry, lowest first: entry 6 of the standard palette,
    // 0xFFAA5500, gives 0x00, 0x55, 0xAA and 0xFF. The aligned loads below need the 16-byte
    // alignment.
    alignas(16) uint8_t plane[4][16];
    for (int i = 0; i < 16; ++i)
        for (int b = 0; b < 4; ++b) plane[b][i] = static_cast<uint8_t>(palette[i] >> (8 * b));
    const __m128i blue = _mm_load_si128(reinterpret_cast<const __m128i*>(plane[0]));
    const __m128i green = _mm_load_si128(reinterpret_cast<const __m128i*>(plane[1]));
    const __m128i red = _mm_load_si128(reinterpret_cast<const __m128i*>(plane[2]));
    const __m128i alpha = _mm_load_si128(reinterpret_cast<const __m128i*>(plane[3]));
    // The shuffle gives zero for an index byte with its top bit set; masking first makes the
    // result match convert_scalar().
    const __m128i low_nibble = _mm_set1_epi8(15);
    for (int y = 0; y < kScreenHeight; ++y) {
        const uint8_t* src = s.pixel[y];
        uint32_t* dst = out + static_cast<long>(y) * pitch;
        // The width of 640 is exactly 40 steps of 16. A width that is no multiple of 16 would make
        // the last step read and write past the row.
        for (int x = 0; x < kScreenWidth; x += 16) {
            const __m128i idx =
                _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x)), low_nibble);
            const __m128i b = _mm_shuffle_epi8(blue, idx), g = _mm_shuffle_epi8(green, idx);
            const __m128i r = _mm_shuffle_epi8(red, idx), a = _mm_shuffle_epi8(alpha, idx);
            // Pairing bytes and then 16-bit units puts b, g, r, a next to each other in memory,
            // which is 0xAARRGGBB in little-endian order. The lo halves carry the first eight
            // pixels, the hi halves the last eight.
            const __m128i bg_lo = _mm_unpacklo_epi8(b, g), bg_hi = _mm_unpackhi_epi8(b, g);
            const __m128i ra_lo = _mm_unpacklo_epi8(r, a), ra_hi = _mm_unpackhi_epi8(r, a);
            __m128i* d = reinterpret_cast<__m128i*>(dst + x);
            // Unaligned stores, as neither `out` nor `pitch` has to keep rows on 16-byte
            // boundaries.
            _mm_storeu_si128(d + 0, _mm_unpacklo_epi16(bg_lo, ra_lo));
            _mm_storeu_si128(d + 1, _mm_unpackhi_epi16(bg_lo, ra_lo));
            _mm_storeu_si128(d + 2, _mm_unpacklo_epi16(bg_hi, ra_hi));
            _mm_storeu_si128(d + 3, _mm_unpackhi_epi16(bg_hi, ra_hi));
        }
    }
}
#endif

void convert(const Screen& s, const uint32_t (&palette)[16], uint32_t* out, int pitch) {
#ifdef HAVE_X86_SHUFFLE
    // Asked once and remembered. The check must come before the call, since convert_ssse3() uses
    // instructions that a processor without SSSE3 cannot execute.
    static const bool has_ssse3 = __builtin_cpu_supports("ssse3");
    if (has_ssse3) return convert_ssse3(s, palette, out, pitch);
#endif
    convert_scalar(s, palette, out, pitch);
}

}  // namespace

void convert_to_argb(const Screen& s, uint32_t* out, int pitch) { convert(s, s.palette, out, pitch); }

void convert_to_rgba(const Screen& s, uint32_t* out) {
    // Red and blue change places; green and alpha stay.
    uint32_t palette[16];
    // Swapping 16 palette entries saves touching every pixel: 0xFFAA5500 becomes 0xFF0055AA,
    // stored as the bytes AA 55 00 FF. The conversion only moves byte positions, so it serves both
    // orders.
    for (int i = 0; i < 16; ++i) {
        const uint32_t argb = s.palette[i];
        palette[i] = (argb & 0xFF00FF00) | ((argb >> 16) & 0xFF) | ((argb & 0xFF) << 16);
    }
    convert(s, palette, out, kScreenWidth);
}

}  // namespace platform
