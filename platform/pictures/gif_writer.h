#pragma once
// An animated GIF, built up frame by frame: the 16 colours, a loop that
// never ends, and each frame as the rectangle that changed over the one
// before, with its delay, where one colour may stand for the pixels that
// stay as they were. It is written into a file of its own beside its
// name and put in place whole by finish(), so that nobody meets half a
// recording under that name.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/pictures/gif_lzw.h"

namespace platform {

struct GifBox {
    int left = 0, top = 0, width = 0, height = 0;
};

class GifWriter {
public:
    // The longest delay a frame can have, in hundredths of a second.
    static constexpr int kLongestDelay = 0xFFFF;

    GifWriter() = default;
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;
    // An unfinished file goes away with the writer.
    ~GifWriter();

    // Starts the file for `path`, of width × height pixels in `colours`
    // (0xAARRGGBB). False, with errno set, when it cannot be made.
    bool open(const std::string& path, int width, int height, std::span<const uint32_t, kGifColours> colours);
    bool is_open() const { return file_ != nullptr; }

    // Adds the next frame: `pixels`, the colour indices of `box`, rows
    // back to back, shown for `delay` hundredths of a second (at most
    // kLongestDelay); the pixels of colour `unchanged`, when given, show
    // what the frames before left there.
    void add_frame(std::span<const uint8_t> pixels, GifBox box, int delay, std::optional<uint8_t> unchanged);

    // Ends the file and puts it in place. False, with nothing left of it,
    // when any of it could not be written.
    bool finish();

private:
    void write(const std::vector<uint8_t>& bytes);
    void abandon();

    struct FileCloser {
        void operator()(FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<FILE, FileCloser> file_;
    std::string path_, part_path_;
    int error_ = 0;  // errno of the first write that failed
    std::vector<uint8_t> bytes_;
};

}  // namespace platform
