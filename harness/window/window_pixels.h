#pragma once
// The pixels of a window, read straight from the X server: quick enough to
// look at every frame the window presents.
#include <X11/Xlib.h>

#include "harness/window/test_window.h"

// A rectangle of a window, in its own coordinates.
struct WindowRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// What `area` of `window` shows, 0xRRGGBB; empty when it cannot be read
// (the window is not mapped, or gone).
RgbImage read_window_pixels(Display* display, Window window, WindowRect area);
