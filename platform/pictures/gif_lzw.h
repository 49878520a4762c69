#pragma once
// The image data of a GIF frame: colour indices compressed into the
// format's variable-length LZW codes, cut into its sub-blocks of at most
// 255 bytes.
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Indices of 16 colours take 4 bits, which is where the codes start.
constexpr int kGifColourBits = 4;
constexpr int kGifColours = 1 << kGifColourBits;

// Appends the image data for `indices` (at least one, each below
// kGifColours, rows back to back) to `out`: the starting code size, the
// sub-blocks and the empty block that ends them.
void append_gif_image_data(std::span<const uint8_t> indices, std::vector<uint8_t>& out);

}  // namespace platform
