#pragma once
// The virtual clock that drawing runs on. Each primitive charges what it
// draws; the clock turns that into the time a VGA-era adapter would have
// taken, and tells how long to sleep so that drawing never runs ahead of
// it. Time is handed in, so the clock itself never reads one.
#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {

class PaceClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    // About a millisecond of drawing between two settles keeps the pace
    // smooth; unlimited drawing gets a fixed, larger credit.
    static constexpr int64_t kSettlesPerSecond = 1000;
    static constexpr int64_t kUnlimitedCredit = int64_t{1} << 19;
    // The pace is a limit, not a schedule: when drawing falls behind real
    // time (the machine busy elsewhere, a slow frame), the time is lost,
    // not made up by drawing faster. Only this much lag is evened out, about
    // one settle's drawing, so that waking a little late from each sleep
    // does not slow the pace down.
    static constexpr std::chrono::milliseconds kMostBehind{1};

    // Units per second; none for unlimited.
    void set_rate(std::optional<int64_t> units_per_second);
    // Starts the virtual clock afresh at `now`, with no time in hand: when
    // drawing resumes after a wait.
    void restart(Time now);

    struct Settled {
        int64_t credit;  // what may be drawn before the next settle
        Time resume_at;  // not before this may drawing go on
    };
    Settled settle(int64_t drawn, Time now);

private:
    Time virtual_now() const;

    std::optional<int64_t> rate_;
    Time anchor_{};
    int64_t units_since_anchor_ = 0;
};

}  // namespace platform
