/*
 * Passes starting and stopping on to the recorder and shows each outcome in the title.
 */
#include "platform/pictures/titled_recording.h"

namespace platform {

bool TitledRecording::start(const std::string& path, const std::string& name, const Screen& shown, Time now) {
    if (!recorder_.start(path, shown, now)) {
        title_.add_note("the recording could not be started", now);
        return false;
    }
    name_ = name;
    title_.set_recording(true);
    return true;
}

bool TitledRecording::stop(Time now) {
    // Stopped before the title changes, as the note depends on the result; the mark goes off even
    // when saving fails.
    const bool saved = recorder_.stop(now);
    title_.set_recording(false);
    title_.add_note(saved ? "saved " + name_ : "the recording could not be saved", now);
    return saved;
}

}  // namespace platform
