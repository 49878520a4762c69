#pragma once
// The picture of the text console on the 640 × 480 screen.
#include "platform/pictures/png.h"
#include "platform/text/console_cells.h"
#include "platform/textmode/terminal.h"

namespace platform::textmode {

constexpr int kCellWidth = kConsoleCellWidth;
constexpr int kCellHeight = kConsoleCellHeight;
using platform::kConsoleTop;

// Draws every cell with the 8 × 16 font in the standard palette, and the
// underline cursor when the terminal shows it and `cursor_on` says the
// blink is in its lit phase.
void render_console(const Terminal& terminal, bool cursor_on, IndexedPicture& picture);

}  // namespace platform::textmode
