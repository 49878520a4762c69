/*
 * Rounds frame durations to whole hundredths of a second and carries the rest forward.
 */
#include "platform/pictures/frame_delays.h"

#include <algorithm>

namespace platform {

namespace {
using Hundredths = std::chrono::duration<int64_t, std::centi>;
}

int FrameDelays::next(std::chrono::nanoseconds shown) {
    const std::chrono::nanoseconds total = carried_ + shown;
    const Hundredths delay = std::max(std::chrono::floor<Hundredths>(total), Hundredths(kShortestDelay));
    // Two frames of 25 ms give 2 with 5 ms carried, then 3 with nothing carried.
    carried_ = std::max(total - delay, std::chrono::nanoseconds::zero());
    return static_cast<int>(delay.count());
}

}  // namespace platform
