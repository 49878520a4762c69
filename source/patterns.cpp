// F)ile: asks for a pattern file's name and loads the file into critters.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/graphics.h"
#include "source/mervo.h"
#include "source/pattern_loader.h"
#include "source/screen_text.h"
#include "source/word_input.h"

namespace {

// A file opened for reading only, read through a buffer of its own. It is
// opened without blocking, so a FIFO with no writer reads as empty instead
// of hanging the program.
class PatternFile {
public:
    explicit PatternFile(const std::string& name) {
        fd_ = name.empty() ? -1 : ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0) error_ = name.empty() ? ENOENT : errno;
    }
    ~PatternFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    PatternFile(const PatternFile&) = delete;
    PatternFile& operator=(const PatternFile&) = delete;

    int next_byte() {
        if (pos_ == end_ && !refill()) return kEndOfData;
        return buffer_[pos_++];
    }

    // 0, or the errno of the failed open or read.
    int error() const { return error_; }

private:
    bool refill() {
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

    int fd_ = -1;
    int error_ = 0;
    unsigned char buffer_[4096];
    size_t pos_ = 0, end_ = 0;
};

// The name as it fits into the message box beside the reason.
std::string shortened(const std::string& name, size_t room) {
    if (name.size() <= room) return name;
    return name.substr(0, room - 3) + "...";
}

void report_unreadable(const std::string& name, int error) {
    constexpr size_t kBoxColumns = 78;
    const std::string reason = std::strerror(error);
    const std::string tail = "\": " + reason + " - press a key";
    const std::string head = "Cannot read \"";
    const size_t room = kBoxColumns > head.size() + tail.size() + 4 ? kBoxColumns - head.size() - tail.size() : 4;
    changebox();
    gotoxy(2, 4);
    cprintf("%s%s%s", head.c_str(), shortened(name, room).c_str(), tail.c_str());
    getch();
}

// A message of the loader's in the box, and a key taken whole: both codes
// of an extended key.
void tell_and_wait(const std::string& message) {
    changebox();
    gotoxy(2, 4);
    cprintf("%s", message.c_str());
    if (getch() == 0) getch();
}

}  // namespace

void LiFe::get_file() {
    changebox();
    moveto(2, 50);
    outtext(text::kFilePrompt);
    gotoxy(35, 4);
    const std::string name = read_word();

    // Loaded into a grid of its own first, so that a file that fails half
    // way leaves critters as it was.
    Grid loaded{};
    std::memcpy(loaded, critters, sizeof loaded);
    PatternFile file(name);
    const PatternRead read = read_pattern([&file] { return file.next_byte(); }, loaded);
    if (file.error()) return report_unreadable(name, file.error());
    if (!read.problem.empty()) return tell_and_wait(read.problem);
    if (read.rule) set_rule(*read.rule);
    std::memcpy(critters, loaded, sizeof loaded);
    if (read.cut) tell_and_wait(text::kPatternCut);
}
