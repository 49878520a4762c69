#include "platform/window/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/png.h"
#include "platform/window/picture_names.h"

namespace platform::window {
namespace {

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
    bool written = false;
    const auto name = take_picture_name(when, ".png", [&](const std::string& name) {
        if (!claim(name)) return false;
        written = write_png(name, picture_of(screen));
        if (!written) std::remove(name.c_str());
        return true;  // the name is ours, written or not
    });
    return written ? name : std::nullopt;
}

}  // namespace platform::window
