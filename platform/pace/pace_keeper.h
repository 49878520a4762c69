#pragma once
// What a backend does each time drawing has used up its credit: present a
// frame, sleep, or let drawing go on. Drawing keeps to its pace, and a frame
// is presented at each display refresh, and in any case after each
// refresh's worth of drawing, so nothing that stays on screen that long
// goes unseen, however late the machine is. Time is handed in; the window
// and the page share this.
#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/pace/frame_timer.h"
#include "platform/pace/pace_clock.h"
#include "platform/pace/pace_setting.h"

namespace platform {

class PaceKeeper {
public:
    using Time = std::chrono::steady_clock::time_point;
    // For a backend with no display open: drawing runs free.
    static constexpr int64_t kUnlimitedCredit = PaceClock::kUnlimitedCredit;

    enum class Action { kPresent, kSleep, kDraw };
    struct Step {
        Action action;
        Time wake_at{};      // kSleep: until then (or an event)
        int64_t credit = 0;  // kDraw: what may be drawn before the next settle
    };

    // The display's refresh rate in hertz. On a display slower than the
    // one the pace is made for, the pace slows with it, so that each
    // refresh's worth of drawing still gets its frame.
    void set_refresh_rate(int hertz);
    // The pace chosen (PaceSetting::units_per_second); none for unlimited,
    // which presents once per refresh and lets drawing run between.
    void set_pace(std::optional<int64_t> units_per_second);
    // Drawing goes on from `now` with no time in hand: after a wait.
    void restart(Time now);

    // What drawing used since the last step that said kDraw.
    void drawn(int64_t units);
    // What to do at `now`. Ask again after presenting (and telling
    // presented()) or sleeping, until the answer is kDraw.
    Step next(Time now);
    // A frame was presented at `now`; backends also tell the frames they
    // present outside next(), e.g. before a key wait.
    void presented(Time now);

private:
    void apply_rate();

    PaceClock clock_;
    FrameTimer frames_;
    int hertz_ = kPaceHertz;
    std::optional<int64_t> chosen_;
    std::optional<int64_t> units_per_frame_;  // none when unlimited
    int64_t unsettled_ = 0;                   // drawn, not yet handed to the clock
    int64_t drawn_since_frame_ = 0;
};

}  // namespace platform
