/*
 * Keeps virtual time as an anchor plus the units drawn since, valued at the current rate. settle()
 * adds what was just drawn, pulls the anchor forward when virtual time lags too far, and returns
 * the next credit with the time at which drawing may resume.
 */
#include "platform/pace/pace_clock.h"

#include <algorithm>

namespace platform {

using std::chrono::nanoseconds;
using std::chrono::seconds;

void PaceClock::set_rate(std::optional<int64_t> units_per_second) {
    // Past units are turned into time at the old rate, so this must come before rate_ changes.
    anchor_ = virtual_now();
    units_since_anchor_ = 0;
    rate_ = units_per_second;
}

void PaceClock::restart(Time now) {
    anchor_ = now;
    units_since_anchor_ = 0;
}

PaceClock::Settled PaceClock::settle(int64_t drawn, Time now) {
    if (!rate_) {
        restart(now);
        return {kUnlimitedCredit, now};
    }
    units_since_anchor_ += drawn;
    if (virtual_now() < now - kMostBehind) restart(now - kMostBehind);
    const int64_t credit = std::max<int64_t>(1, *rate_ / kSettlesPerSecond);
    return {credit, std::max(virtual_now(), now)};
}

PaceClock::Time PaceClock::virtual_now() const {
    if (!rate_) return anchor_;
    // Whole seconds apart from the rest, so that nothing overflows however
    // long the clock runs.
    const int64_t rate = *rate_, units = units_since_anchor_;
    // At a rate of 1,000, 2,500 units give 2 s, and the remaining 500 give 500 ms.
    return anchor_ + seconds(units / rate) + nanoseconds((units % rate) * 1'000'000'000 / rate);
}

}  // namespace platform
