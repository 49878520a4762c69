#include "platform/window/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/pictures/picture_name.h"
#include "platform/pictures/png.h"

namespace platform::window {
namespace {

constexpr int kMostTries = 100;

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
    for (int attempt = 1; attempt <= kMostTries; ++attempt) {
        std::string name = picture_name(when, attempt, "png");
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
