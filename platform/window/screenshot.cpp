#include "platform/window/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/pictures/png.h"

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

// Creates the file only if no file of that name exists, so that the name
// is ours even when another screenshot is taken at the same second.
bool claim(const std::string& name) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

std::optional<std::string> save_screenshot(const Screen& screen, std::time_t when) {
    const std::string stem = "mervo-" + time_stamp(when);
    for (int n = 1; n <= kMostTries; ++n) {
        std::string name = stem;
        if (n > 1) name.append("-").append(std::to_string(n));
        name.append(".png");
        if (!claim(name)) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        if (write_png(name, picture_of(screen))) return name;
        std::remove(name.c_str());
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace platform::window
