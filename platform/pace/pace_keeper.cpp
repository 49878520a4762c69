/*
 * Counts what drawing uses and decides what the backend does next. A caller reports units with
 * drawn(), then repeats next() until it says kDraw, and calls presented() after each frame, which
 * clears the frame's count and sets when the next one is due.
 */
#include "platform/pace/pace_keeper.h"

#include <algorithm>
#include <utility>

namespace platform {

void PaceKeeper::set_refresh_rate(int hertz) {
    // At least 1, because the rate is divided by it below.
    hertz_ = std::max(hertz, 1);
    frames_.set_refresh_rate(hertz_);
    apply_rate();
}

void PaceKeeper::set_pace(std::optional<int64_t> units_per_second) {
    chosen_ = units_per_second;
    apply_rate();
}

void PaceKeeper::apply_rate() {
    if (!chosen_) {
        clock_.set_rate(std::nullopt);
        units_per_frame_.reset();
        return;
    }
    // With kPaceHertz at 60, a 30 Hz display halves the pace, while a 120 Hz one keeps it and
    // halves the units per frame instead.
    const int64_t rate = *chosen_ * std::min(hertz_, kPaceHertz) / kPaceHertz;
    clock_.set_rate(rate);
    units_per_frame_ = std::max<int64_t>(1, rate / hertz_);
}

void PaceKeeper::restart(Time now) { clock_.restart(now); }

void PaceKeeper::drawn(int64_t units) {
    unsettled_ += units;
    drawn_since_frame_ += units;
}

PaceKeeper::Step PaceKeeper::next(Time now) {
    // The count is zeroed as it is handed over, so asking again after a sleep charges nothing
    // twice.
    const PaceClock::Settled settled = clock_.settle(std::exchange(unsettled_, 0), now);
    const bool frame_drawn = units_per_frame_ && drawn_since_frame_ >= *units_per_frame_;
    if (frames_.due(now) || (frame_drawn && now >= settled.resume_at)) return {.action = Action::kPresent};
    if (now < settled.resume_at)
        return {.action = Action::kSleep, .wake_at = std::min(settled.resume_at, frames_.next())};
    // Drawing stops where a frame's worth is done, to be presented there.
    const int64_t credit =
        units_per_frame_ ? std::min(settled.credit, *units_per_frame_ - drawn_since_frame_) : settled.credit;
    // A full frame would have been presented above, so at least one unit is left here and drawing
    // can advance.
    return {.action = Action::kDraw, .credit = credit};
}

void PaceKeeper::presented(Time now) {
    frames_.shown(now);
    drawn_since_frame_ = 0;
}

}  // namespace platform
