#pragma once
// The names of the window's pictures in the current directory, its
// screenshots and recordings: mervo-YYYYMMDD-HHMMSS.EXT for the local time,
// with -2, -3 … before the extension when that name is taken.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::window {

// Offers `take` each name for the local time `when` in turn, until it
// takes one (true) or fails otherwise than with errno EEXIST, the name
// being taken. Returns the name taken.
std::optional<std::string> take_picture_name(std::time_t when, std::string_view extension,
                                             const std::function<bool(const std::string& name)>& take);

}  // namespace platform::window
