#pragma once
// Enters graphics mode afresh: a cleared screen with the defaults.
#include "platform/graphics.h"

inline bool enter_graphics() {
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    return graphresult() == grOk;
}
