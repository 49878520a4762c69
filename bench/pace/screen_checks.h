#pragma once
// What a read of the window shows, held against the program's pictures.
#include "harness/window/window_pixels.h"
#include "platform/pictures/png.h"

// Anything other than the black the window maps with.
bool shows_anything(const RgbImage& shot);

// `shot`, read from `area` of the window, shows that area of `picture`,
// pixel for pixel through its palette.
bool shows_area_of(const RgbImage& shot, const platform::IndexedPicture& picture, WindowRect area);
