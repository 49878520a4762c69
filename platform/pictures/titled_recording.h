#pragma once
// A recording that the user starts and stops by a key or a button, told in
// the title: "recording" while it goes on, then the name of the file saved;
// or that it could not be started or saved.
#include <string>

#include "platform/pictures/gif_recorder.h"
#include "platform/window_title.h"

namespace platform {

class TitledRecording {
public:
    using Time = GifRecorder::Time;

    explicit TitledRecording(WindowTitle& title) : title_(title) {}

    bool recording() const { return recorder_.recording(); }
    // Starts recording into `path`, shown to the user as `name`, with the
    // screen `shown` as it stands. False, with errno set, when it cannot.
    bool start(const std::string& path, const std::string& name, const Screen& shown, Time now);
    // A frame presented at `now`; nothing while not recording.
    void take(const Screen& frame, Time now) { recorder_.take(frame, now); }
    // Ends the recording; false when its file could not be written whole.
    bool stop(Time now);

private:
    WindowTitle& title_;
    GifRecorder recorder_;
    std::string name_;
};

}  // namespace platform
