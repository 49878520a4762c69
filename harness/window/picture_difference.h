#pragma once
// Screenshots of the window held against the framebuffer's pictures: the
// picture is shown integer-scaled at a placement, on black all around.
#include <optional>
#include <string>
#include <vector>

#include "harness/window/test_window.h"
#include "platform/pictures/png.h"

struct Placement {
    int left = 0, top = 0, scale = 1;
};

// A rectangle of the picture, its edges included.
struct Area {
    int left, top, right, bottom;
};

// Empty when `shot` shows `picture` through its palette at `where`, on
// black all around; else how they differ. With `only`, nothing but that
// area of the picture is looked at.
std::string picture_difference(const RgbImage& shot, const platform::IndexedPicture& picture, Placement where,
                               std::optional<Area> only = std::nullopt);

// The 640 × 480 picture that `shot` shows at `where`, read back into
// indices of `palette`: each pixel the first index of its colour, 255
// where the palette has no such colour.
platform::IndexedPicture picture_in(const RgbImage& shot, Placement where, const std::vector<uint32_t>& palette);
