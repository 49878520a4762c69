#pragma once
// A recording of the frames a backend presents, as an animated GIF: each
// frame as it looked, for as long as it was on screen. Frames that show
// nothing new lengthen the one before; each other frame holds only the
// rectangle that changed, and in it, where it can, a colour of its own for
// the pixels that did not, which compresses far better than what they
// show. The colours are the standard palette's, which every colour the
// screen shows is one of.
#include <chrono>
#include <string>
#include <vector>

#include "platform/pictures/frame_delays.h"
#include "platform/pictures/gif_writer.h"
#include "platform/graphics/screen.h"

namespace platform {

class GifRecorder {
public:
    using Time = std::chrono::steady_clock::time_point;

    // Starts recording into `path`, with `shown`, the screen as it stands,
    // as the first frame from `now`. False, with errno set, when the file
    // cannot be made.
    bool start(const std::string& path, const Screen& shown, Time now);
    bool recording() const { return writer_.is_open(); }
    // A frame presented at `now`; nothing while not recording.
    void take(const Screen& frame, Time now);
    // Ends the recording at `now`, the last frame on screen until then.
    // False, with errno set and nothing left of the file, when it could
    // not be written whole.
    bool stop(Time now);

private:
    // The frame waiting for the next different one to tell its delay.
    void write_pending(Time now);

    GifWriter writer_;
    FrameDelays delays_;
    std::vector<uint8_t> pending_, incoming_;  // standard colours, whole screens
    GifBox pending_box_;
    std::vector<uint8_t> pending_pixels_;  // of its box, as written
    std::optional<uint8_t> pending_unchanged_;
    Time pending_since_{};
};

}  // namespace platform
