#pragma once
// Indexed PNG pictures of the screen: written for screenshots and script
// shots, read back by the tests.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/screen.h"

namespace platform {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;    // width × height colour indices
    std::vector<uint32_t> palette;  // 0xAARRGGBB
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

IndexedPicture picture_of(const Screen& s);

// Both return false, with errno or libpng's complaint left aside, when the
// file cannot be written or read as an 8-bit indexed PNG.
bool write_png(const std::string& path, const IndexedPicture& picture);
bool read_png(const std::string& path, IndexedPicture& picture);

}  // namespace platform
