#pragma once
// The title of the window or the page: the program's name, the rule in
// force, the pace when it is not the default one, whether a recording is
// going on, and for a few seconds a note such as a saved screen's name.
#include <chrono>
#include <optional>
#include <string>

namespace platform {

class WindowTitle {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::seconds kNoteShown{3};

    // The rule as the program names it, "B3/S23"; none until it is named.
    void set_rule(std::string rule) { rule_ = std::move(rule); }
    void set_pace(std::string label) { pace_ = std::move(label); }
    void set_recording(bool recording) { recording_ = recording; }
    void add_note(std::string note, Time now);
    // The title as it reads at `now`.
    std::string text(Time now) const;
    // When the title next changes by itself, if it will.
    std::optional<Time> next_change(Time now) const;

private:
    std::string rule_, pace_, note_;
    bool recording_ = false;
    Time note_ends_{};
};

}  // namespace platform
