// Files the program reads: opened by their UTF-8 names, and looked up among
// the installed sample patterns when they are not where the name says.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace {

int open_for_reading(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

// The name among the installed samples, -1 with errno when it is not there.
int open_installed(const std::filesystem::path& name) {
    const std::filesystem::path data = platform::backend().installed_data();
    if (data.empty()) return -1;
    for (const auto& folder : {data, data / "patterns"}) {
        const int fd = open_for_reading(folder / name);
        if (fd >= 0 || errno != ENOENT) return fd;
    }
    errno = ENOENT;
    return -1;
}

}  // namespace

// share/mervo beside the folder the program runs from, as `make install`
// lays it out under any prefix; empty when the program cannot be found.
std::filesystem::path platform::Backend::installed_data() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path().parent_path() / "share" / "mervo";
}

InputFile::InputFile(const std::string& name) {
    if (name.empty()) {
        error_ = ENOENT;
        return;
    }
    const std::filesystem::path path = platform::utf8_from_cp437(name);
    fd_ = open_for_reading(path);
    if (fd_ >= 0) return;
    error_ = errno;
    if (error_ != ENOENT || path.is_absolute()) return;
    fd_ = open_installed(path);
    if (fd_ >= 0) error_ = 0;
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

int InputFile::next_byte() {
    if (pos_ == end_ && !refill()) return -1;
    return buffer_[pos_++];
}

bool InputFile::refill() {
    if (fd_ < 0 || error_) return false;
    ssize_t n;
    do n = ::read(fd_, buffer_, sizeof buffer_);
    while (n < 0 && errno == EINTR);
    if (n < 0 && errno != EAGAIN) error_ = errno;  // EAGAIN: a FIFO with nothing written yet
    if (n <= 0) return false;
    pos_ = 0;
    end_ = static_cast<size_t>(n);
    return true;
}
