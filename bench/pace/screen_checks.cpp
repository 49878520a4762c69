#include "bench/pace/screen_checks.h"

#include <algorithm>

#include "harness/window/picture_difference.h"

bool shows_anything(const RgbImage& shot) {
    return std::ranges::any_of(shot.pixels, [](uint32_t pixel) { return pixel != 0; });
}

bool shows_area_of(const RgbImage& shot, const platform::IndexedPicture& picture, WindowRect area) {
    if (shot.width != area.width || shot.height != area.height) return false;
    // The shot starts at the area's corner: the picture lies that far up
    // and to the left of it.
    return picture_difference(shot, picture, {.left = -area.left, .top = -area.top}).empty();
}
