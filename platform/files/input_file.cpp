// Files the program reads, opened by their UTF-8 names.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/files/input_file.h"
#include "platform/text/cp437.h"

namespace {

int open_for_reading(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

}  // namespace

InputFile::InputFile(const std::string& name, const std::filesystem::path& folder) {
    // Joining an empty name to a folder would open the folder itself, so it is refused as a
    // missing file.
    if (name.empty()) {
        error_ = ENOENT;
        return;
    }
    // An absolute name replaces the folder in this join.
    fd_ = open_for_reading(folder / platform::utf8_from_cp437(name));
    if (fd_ < 0) error_ = errno;
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

int InputFile::next_byte() {
    if (pos_ == end_ && !refill()) return -1;
    return buffer_[pos_++];
}

bool InputFile::refill() {
    // A recorded error is final, while after a plain end of data the next call reads again.
    if (fd_ < 0 || error_) return false;
    ssize_t n;
    do n = ::read(fd_, buffer_, sizeof buffer_);
    while (n < 0 && errno == EINTR);
    if (n < 0 && errno != EAGAIN) error_ = errno;  // EAGAIN: a FIFO with nothing written yet
    if (n <= 0) return false;
    // Set only when bytes arrived; otherwise pos_ stays equal to end_ and next_byte() keeps
    // returning -1.
    pos_ = 0;
    end_ = static_cast<size_t>(n);
    return true;
}
