#include "platform/pictures/gif_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace platform {
namespace {

constexpr int kMostPartNames = 100;

constexpr uint8_t kExtension = 0x21, kGraphicControl = 0xF9, kApplication = 0xFF;
constexpr uint8_t kImageSeparator = 0x2C, kTrailer = 0x3B;
// The screen descriptor's flags: a global colour table of kGifColours
// colours, each of 8-bit components.
constexpr uint8_t kGlobalTable = 0x80 | 7 << 4 | (kGifColourBits - 1);
// A frame stays in place under the next one, which covers only what changed.
constexpr uint8_t kLeaveInPlace = 1 << 2;
constexpr uint8_t kHasTransparentColour = 1;

void put(std::vector<uint8_t>& out, std::initializer_list<uint8_t> bytes) {
    for (const uint8_t byte : bytes) out.push_back(byte);
}

void put16(std::vector<uint8_t>& out, int value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put_text(std::vector<uint8_t>& out, const char* text) { out.insert(out.end(), text, text + std::strlen(text)); }

// Makes a file of its own beside `path` for the GIF while it is written;
// -1, with errno set, when none can be made.
int create_part_file(const std::string& path, std::string& part_path) {
    for (int n = 1; n <= kMostPartNames; ++n) {
        part_path = path + ".part" + (n > 1 ? std::to_string(n) : "");
        const int fd = ::open(part_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

GifWriter::~GifWriter() {
    if (is_open()) abandon();
}

bool GifWriter::open(const std::string& path, int width, int height, std::span<const uint32_t, kGifColours> colours) {
    if (is_open()) abandon();
    const int fd = create_part_file(path, part_path_);
    if (fd < 0) return false;
    file_.reset(fdopen(fd, "wb"));
    if (!file_) {
        const int error = errno;
        ::close(fd);
        std::remove(part_path_.c_str());
        errno = error;
        return false;
    }
    path_ = path;
    error_ = 0;

    bytes_.clear();
    put_text(bytes_, "GIF89a");
    put16(bytes_, width);
    put16(bytes_, height);
    put(bytes_, {kGlobalTable, 0, 0});  // background colour 0, square pixels
    for (const uint32_t colour : colours)
        put(bytes_,
            {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour)});
    // The loop: played over and over, without end.
    put(bytes_, {kExtension, kApplication, 11});
    put_text(bytes_, "NETSCAPE2.0");
    put(bytes_, {3, 1, 0, 0, 0});
    write(bytes_);
    return true;
}

void GifWriter::add_frame(std::span<const uint8_t> pixels, GifBox box, int delay,
                          std::optional<uint8_t> unchanged) {
    bytes_.clear();
    put(bytes_, {kExtension, kGraphicControl, 4,
                 static_cast<uint8_t>(kLeaveInPlace | (unchanged ? kHasTransparentColour : 0))});
    put16(bytes_, std::min(delay, kLongestDelay));
    put(bytes_, {unchanged.value_or(0), 0});  // the transparent colour; the end of the extension

    bytes_.push_back(kImageSeparator);
    put16(bytes_, box.left);
    put16(bytes_, box.top);
    put16(bytes_, box.width);
    put16(bytes_, box.height);
    bytes_.push_back(0);  // no colour table of its own, not interlaced
    append_gif_image_data(pixels, bytes_);
    write(bytes_);
}

bool GifWriter::finish() {
    write({kTrailer});
    if (!error_ && std::fflush(file_.get()) != 0) error_ = errno;
    if (std::fclose(file_.release()) != 0 && !error_) error_ = errno;
    if (!error_ && std::rename(part_path_.c_str(), path_.c_str()) != 0) error_ = errno;
    if (!error_) return true;
    std::remove(part_path_.c_str());
    errno = error_;
    return false;
}

void GifWriter::write(const std::vector<uint8_t>& bytes) {
    if (!error_ && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) error_ = errno;
}

void GifWriter::abandon() {
    file_.reset();
    std::remove(part_path_.c_str());
}

}  // namespace platform
