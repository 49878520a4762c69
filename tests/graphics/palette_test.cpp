// The screen converted through its palette into the pixels that the
// window's texture and the page's canvas take.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/graphics/screen.h"

namespace {

// Every index in every column's position across a row, with entry 0
// changed as setbkcolor changes it.
platform::Screen striped_screen() {
    platform::Screen s{};
    std::memcpy(s.palette, platform::kStandardPalette, sizeof s.palette);
    s.palette[0] = 0xFF0000AA;
    for (int y = 0; y < platform::kScreenHeight; ++y)
        for (int x = 0; x < platform::kScreenWidth; ++x) s.pixel[y][x] = static_cast<uint8_t>((x + y) % 16);
    return s;
}

struct Rgba {
    uint8_t r, g, b, a;
};

TEST(Palette, CanvasPixelsAreRedGreenBlueAlphaInMemory) {
    const platform::Screen s = striped_screen();
    std::vector<uint32_t> out(platform::kScreenWidth * platform::kScreenHeight);
    platform::convert_to_rgba(s, out.data());
    const auto* bytes = reinterpret_cast<const Rgba*>(out.data());
    for (int y : {0, 1, 239, 479})
        for (int x : {0, 5, 15, 16, 333, 639}) {
            const uint32_t argb = s.palette[(x + y) % 16];
            const Rgba pixel = bytes[y * platform::kScreenWidth + x];
            EXPECT_EQ(pixel.r, (argb >> 16) & 0xFF) << x << "," << y;
            EXPECT_EQ(pixel.g, (argb >> 8) & 0xFF) << x << "," << y;
            EXPECT_EQ(pixel.b, argb & 0xFF) << x << "," << y;
            EXPECT_EQ(pixel.a, 0xFF) << x << "," << y;
        }
}

TEST(Palette, WindowPixelsAreThePaletteEntriesRowsPitchApart) {
    const platform::Screen s = striped_screen();
    constexpr int kPitch = platform::kScreenWidth + 8;
    std::vector<uint32_t> out(kPitch * platform::kScreenHeight, 0x12345678);
    platform::convert_to_argb(s, out.data(), kPitch);
    for (int y : {0, 1, 479})
        for (int x : {0, 15, 16, 639}) EXPECT_EQ(out[y * kPitch + x], s.palette[(x + y) % 16]) << x << "," << y;
    EXPECT_EQ(out[kPitch - 1], 0x12345678u);  // the rest of a row is left alone
}

}  // namespace
