#pragma once
// The name a saved picture of the screen gets, in the window and the page
// alike: mervo-YYYYMMDD-HHMMSS for the local time, then -2, -3 … for a
// further try when that name is taken.
#include <ctime>
#include <string>
#include <string_view>

namespace platform {

// `attempt` counts from 1; `extension` is without its dot, e.g. "png".
std::string picture_name(std::time_t when, int attempt, std::string_view extension);

}  // namespace platform
