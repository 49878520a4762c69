/*
 * Builds the title on demand from the parts set so far; only a note's end depends on time.
 */
#include "platform/window_title.h"

namespace platform {

namespace {
constexpr const char* kName = "Life Simulation Program";
constexpr const char* kSeparator = " — ";
}  // namespace

// A new note replaces the old one and restarts the time: added at 10 s, it shows until just before
// 13 s.
void WindowTitle::add_note(std::string note, Time now) {
    note_ = std::move(note);
    note_ends_ = now + kNoteShown;
}

std::string WindowTitle::text(Time now) const {
    std::string title = kName;
    if (!rule_.empty()) title += kSeparator + rule_;
    if (!pace_.empty()) title += kSeparator + ("pace " + pace_);
    if (recording_) title += kSeparator + std::string("recording");
    if (now < note_ends_) title += kSeparator + note_;
    return title;
}

std::optional<WindowTitle::Time> WindowTitle::next_change(Time now) const {
    if (now < note_ends_) return note_ends_;
    return std::nullopt;
}

}  // namespace platform
