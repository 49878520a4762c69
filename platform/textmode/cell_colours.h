#pragma once
// The colours a terminal cell is shown in on the 16-colour palette.
#include <vterm.h>

#include <cstdint>

namespace platform::textmode {

struct CellColours {
    uint8_t fg, bg;  // palette indices
};

// The default colours are light grey on black, ANSI colours 0 to 15 take
// their palette entry, any other colour the nearest entry. Bold brightens
// the eight dark foregrounds, and reverse video swaps the two.
CellColours cell_colours(const VTermScreen* screen, const VTermScreenCell& cell);

}  // namespace platform::textmode
