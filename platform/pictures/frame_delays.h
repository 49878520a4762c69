#pragma once
// The delays of a GIF's frames, in hundredths of a second, from how long
// each frame was on screen. What a delay leaves out of a hundredth is
// carried over to the next one, so that the delays add up to the time
// shown; but none is shorter than kShortestDelay, since browsers slow
// shorter delays down to a tenth of a second. A frame made longer so is
// made up for by no other.
#include <chrono>

namespace platform {

class FrameDelays {
public:
    static constexpr int kShortestDelay = 2;

    int next(std::chrono::nanoseconds shown);

private:
    std::chrono::nanoseconds carried_{};
};

}  // namespace platform
