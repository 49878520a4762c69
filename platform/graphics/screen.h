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

// Drawing is paced in virtual time: each primitive charges what it writes.
// A pixel of a line, a circle or graphics text costs kLinePixelCost; one
// plotted by putpixel costs a little more, a call of its own per pixel.
// Filled bands (bar, cleardevice) and console text cost nothing, so a frame
// never falls in the middle of one. When the credit runs out,
// pace_settle() hands what was drawn to the backend, which keeps drawing to
// its pace and presents the frames.
constexpr int64_t kLinePixelCost = 16;
constexpr int64_t kPlotCost = 18;
extern int64_t pace_credit;
void pace_settle();

inline void charge(int64_t cost) {
    pace_credit -= cost;
    if (pace_credit < 0) pace_settle();
}

// Converts the whole screen through the palette into 32-bit pixels, one
// row after another, `pitch` pixels apart.
void convert_to_argb(const Screen& s, uint32_t* out, int pitch);
// The same as bytes red, green, blue, alpha in memory on a little-endian
// machine, as a canvas takes them: 640 pixels a row, rows back to back.
void convert_to_rgba(const Screen& s, uint32_t* out);

}  // namespace platform
