#pragma once
// The title of the window or the page: the program's own part (its name
// and the rule in force), the pace when it is not the default one, whether
// a recording goes on, and for a few seconds a note such as a saved
// screen's name.
#include <chrono>
#include <optional>
#include <string>

namespace platform {

class WindowTitle {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::seconds kNoteShown{3};

    // What the program puts first, in UTF-8; none until it says.
    void set_program_part(std::string part) { program_part_ = std::move(part); }
    void set_pace(std::string label) { pace_ = std::move(label); }
    void set_recording(bool recording) { recording_ = recording; }
    void add_note(std::string note, Time now);
    // The title as it reads at `now`.
    std::string text(Time now) const;
    // When the title next changes by itself, if it will.
    std::optional<Time> next_change(Time now) const;

private:
    std::string program_part_, pace_, note_;
    bool recording_ = false;
    Time note_ends_{};
};

}  // namespace platform
