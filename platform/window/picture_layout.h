#pragma once
// Where the 640 × 480 picture goes: the window's integer scale on the
// desktop, and the integer-scaled picture centred in what is drawn on.
#include <SDL.h>

namespace platform::window {

// The largest integer scale at which the picture fits in 90 % of the
// usable desktop, at least 1.
int window_scale(int desktop_width, int desktop_height);

// The picture at the largest integer scale that fits the drawable, at
// least 1, centred in it.
SDL_Rect picture_rect(int drawable_width, int drawable_height);

}  // namespace platform::window
