/*
 * Builds candidate names from one time stamp and lets the caller's function claim one, giving up
 * after kMostTries.
 */
#include "platform/window/picture_names.h"

#include <cerrno>

namespace platform::window {
namespace {

constexpr int kMostTries = 100;

std::string time_stamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

}  // namespace

std::optional<std::string> take_picture_name(std::time_t when, std::string_view extension,
                                             const std::function<bool(const std::string& name)>& take) {
    const std::string stem = "mervo-" + time_stamp(when);
    for (int n = 1; n <= kMostTries; ++n) {
        std::string name = stem;
        if (n > 1) name.append("-").append(std::to_string(n));
        name.append(extension);
        // Cleared before each try, so that an EEXIST left from an earlier one cannot make a
        // failure that sets no errno look like a taken name.
        errno = 0;
        if (take(name)) return name;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace platform::window
