#pragma once
// The program started in a window on an X server of its own and taken
// through its intro, the menu and one run, each step timed by what the
// window shows, then left waiting at the menu.
#include "bench/pace/pace_figures.h"
#include "platform/pictures/png.h"

struct ReferencePictures {
    platform::IndexedPicture title_panel;  // its panel is what counts
    platform::IndexedPicture main_screen;
};

PaceFigures measure_pace(const ReferencePictures& references);
