/*
 * Builds the title afresh at each call from the parts that are set, with the time passed in by the
 * caller.
 */
#include "platform/title/window_title.h"

namespace platform {

namespace {
constexpr const char* kSeparator = " — ";

void append_part(std::string& title, const std::string& part) {
    if (part.empty()) return;
    if (!title.empty()) title += kSeparator;
    title += part;
}
}  // namespace

void WindowTitle::add_note(std::string note, Time now) {
    note_ = std::move(note);
    note_ends_ = now + kNoteShown;
}

std::string WindowTitle::text(Time now) const {
    std::string title = program_part_;
    if (!pace_.empty()) append_part(title, "pace " + pace_);
    if (recording_) append_part(title, "recording");
    // At `note_ends_` itself the note is already gone, so a title read at the time next_change
    // gives comes without it.
    if (now < note_ends_) append_part(title, note_);
    return title;
}

std::optional<WindowTitle::Time> WindowTitle::next_change(Time now) const {
    if (now < note_ends_) return note_ends_;
    return std::nullopt;
}

}  // namespace platform
