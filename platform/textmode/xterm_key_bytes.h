#pragma once
// DOS key codes typed into the terminal, which encodes them as xterm does.
#include <vterm.h>

#include <cstdint>

namespace platform::textmode {

// `code` is the key's byte, or 0 with its PC scan code in `scan`. Keys that
// the terminal has no encoding for are dropped.
void type_dos_key(VTerm* terminal, uint8_t code, uint8_t scan);

}  // namespace platform::textmode
