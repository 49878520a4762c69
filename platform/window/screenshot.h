#pragma once
// Ctrl+F5: the screen as an indexed PNG in the current directory.
#include <ctime>
#include <optional>
#include <string>

#include "platform/graphics/screen.h"

namespace platform::window {

// Writes the picture under its name for the local time `when`
// (picture_name), trying the next when that name is taken: an existing file
// is never overwritten. Returns the name written, nothing when none could be.
std::optional<std::string> save_screenshot(const Screen& screen, std::time_t when);

}  // namespace platform::window
