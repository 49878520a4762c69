#pragma once
// The main screen's message box as a read of the window shows it: the
// passes prompt, what is typed at it, and a run's status line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "harness/window/window_pixels.h"

// The rows of the window to read for it: from the top to the box's foot.
constexpr WindowRect kMessageBoxRows{.left = 0, .top = 0, .width = 640, .height = 68};

struct MessageBoxView {
    std::string text;  // the box's console text, without trailing blanks
    bool passes_prompt = false;
    bool blank = false;  // painted empty: what a run leaves at its end
    // The generation that a run's status line shows, once its number is
    // written out in full.
    std::optional<int> generation;
};

// `rows`, read from kMessageBoxRows, seen through `palette`.
MessageBoxView message_box_in(const RgbImage& rows, const std::vector<uint32_t>& palette);
