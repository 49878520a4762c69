#pragma once
// The picture of the text console on the 640 × 480 screen.
#include "platform/pictures/png.h"
#include "platform/text/cell_drawing.h"
#include "platform/textmode/terminal_emulator.h"

namespace platform::textmode {

// Draws every cell with the 8 × 16 font in the standard palette, and the
// underline cursor when the terminal shows it and `cursor_on` says the
// blink is in its lit phase.
void render_console(const TerminalEmulator& terminal, bool cursor_on, IndexedPicture& picture);

}  // namespace platform::textmode
