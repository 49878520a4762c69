/*
 * Fits the picture by whole scales, the tighter of width and height deciding.
 */
#include "platform/window/picture_layout.h"

#include <algorithm>

#include "platform/graphics/screen.h"

namespace platform::window {
namespace {

int scale_to_fit(int width, int height) { return std::max(1, std::min(width / kScreenWidth, height / kScreenHeight)); }

}  // namespace

int window_scale(int desktop_width, int desktop_height) {
    return scale_to_fit(desktop_width * 9 / 10, desktop_height * 9 / 10);
}

SDL_Rect picture_rect(int drawable_width, int drawable_height) {
    const int scale = scale_to_fit(drawable_width, drawable_height);
    const int width = kScreenWidth * scale, height = kScreenHeight * scale;
    // A 1920 × 1080 drawable gives scale 2 and a 1280 × 960 picture at (320, 60). In a drawable
    // smaller than the picture the offsets turn negative.
    return SDL_Rect{(drawable_width - width) / 2, (drawable_height - height) / 2, width, height};
}

}  // namespace platform::window
