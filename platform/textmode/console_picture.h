#pragma once
// The picture of the text console on the 640 × 480 screen.
#include "platform/png.h"
#include "platform/textmode/terminal.h"

namespace platform::textmode {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
// The 640 × 400 console sits in the middle of the screen, with black bands
// above and below, as an 80 × 25 text mode shows on a 480-line display.
constexpr int kConsoleTop = (kScreenHeight - kRows * kCellHeight) / 2;

// Draws every cell with the 8 × 16 font in the standard palette, and the
// underline cursor when the terminal shows it and `cursor_on` says the
// blink is in its lit phase.
void render_console(const Terminal& terminal, bool cursor_on, IndexedPicture& picture);

}  // namespace platform::textmode
