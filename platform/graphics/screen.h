#pragma once
// The indexed framebuffer that every backend shows: 640 × 480 colour
// indices and the 16-entry palette they are shown through.
#include <cstdint>

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct Screen {
    uint8_t pixel[kScreenHeight][kScreenWidth];
    uint32_t palette[16];  // 0xAARRGGBB
};

extern Screen screen;

// The standard 16-colour EGA/VGA palette, as 0xAARRGGBB.
extern const uint32_t kStandardPalette[16];

// Converts the whole screen through the palette into 32-bit pixels, one
// row after another, `pitch` pixels apart.
void convert_to_argb(const Screen& s, uint32_t* out, int pitch);
// The same as bytes red, green, blue, alpha in memory on a little-endian
// machine, as a canvas takes them: 640 pixels a row, rows back to back.
void convert_to_rgba(const Screen& s, uint32_t* out);

}  // namespace platform
