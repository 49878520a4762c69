#pragma once
// When the next frame is due while drawing goes on: once per display
// refresh.
#include <chrono>

namespace platform {

class FrameTimer {
public:
    using Time = std::chrono::steady_clock::time_point;

    void set_refresh_rate(int hertz) { interval_ = std::chrono::nanoseconds(1'000'000'000 / hertz); }
    bool due(Time now) const { return now >= next_; }
    Time next() const { return next_; }
    void shown(Time now) { next_ = now + interval_; }

private:
    std::chrono::nanoseconds interval_{1'000'000'000 / 60};
    Time next_{};
};

}  // namespace platform
