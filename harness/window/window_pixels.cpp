/*
 * Fetches a rectangle of an X window in one XGetImage round trip and repacks it as 24-bit colours;
 * an RgbImage with zero width and height tells the caller that the fetch failed.
 */
#include "harness/window/window_pixels.h"

#include <X11/Xutil.h>

RgbImage read_window_pixels(Display* display, Window window, WindowRect area) {
    RgbImage image;
    XImage* got = XGetImage(display, window, area.left, area.top, static_cast<unsigned>(area.width),
                            static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!got) return image;
    image.width = area.width;
    image.height = area.height;
    image.pixels.resize(static_cast<size_t>(area.width) * area.height);
    // The server is a 24-bit TrueColor one: a pixel value is 0xRRGGBB.
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            image.pixels[static_cast<size_t>(y) * area.width + x] = XGetPixel(got, x, y) & 0xFFFFFF;
    // The fetched image belongs to the caller, so it is released once its pixels are copied.
    XDestroyImage(got);
    return image;
}
