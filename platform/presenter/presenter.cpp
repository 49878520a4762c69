// The pace of drawing, frames at refreshes and before key waits, and the
// title with its notes.
#include "platform/presenter/presenter.h"

#include "platform/backend.h"

namespace platform {

void PacedPresenter::start(int hertz, PaceKeeper::Waking waking) {
    keeper_.set_refresh_rate(hertz);
    keeper_.set_waking(waking);
    keeper_.set_pace(setting_.units_per_second());
    keeper_.restart(host_.now());
    running_ = true;
    refresh_title();
}

void PacedPresenter::stop() {
    if (recorder_.recording()) finish_recording();
    running_ = false;
}

int64_t PacedPresenter::settle(int64_t drawn) {
    if (!running_) return PaceKeeper::kUnlimitedCredit;
    keeper_.drawn(drawn);
    for (;;) {
        const PaceKeeper::Step step = keeper_.next(host_.now());
        switch (step.action) {
            case PaceKeeper::Action::kDraw: return step.credit;
            case PaceKeeper::Action::kPresent:
                // Once a frame is enough to take in keys, the close button
                // and exposes while drawing goes on.
                take_inputs();
                present(true);
                break;
            case PaceKeeper::Action::kSleep: host_.sleep_until(step.wake_at); break;
        }
    }
}

void PacedPresenter::wait_for_key() {
    present(false);
    take_inputs();
    while (!key_waiting()) {
        host_.wait_for_input(next_wake());
        take_inputs();
        if (host_.next_picture_change(host_.now())) present(false);
    }
    // The wait is no time that drawing may make up for.
    keeper_.restart(host_.now());
}

// Every frame of the window and the page is presented here.
void PacedPresenter::present(bool paced) {
    const Screen& frame = host_.picture(host_.now());
    host_.present(frame, paced);
    const Time shown = host_.now();
    recorder_.take(frame, shown);
    keeper_.presented(shown);
}

void PacedPresenter::take_inputs() {
    host_.take_inputs();
    refresh_title();
}

// When a key wait must wake without a key: a note in the title runs out,
// or the picture changes by itself.
std::optional<PacedPresenter::Time> PacedPresenter::next_wake() {
    const Time now = host_.now();
    std::optional<Time> wake = title_.next_change(now);
    const std::optional<Time> change = host_.next_picture_change(now);
    if (change && (!wake || *change < *wake)) wake = change;
    return wake;
}

void PacedPresenter::set_title_part(std::string part) {
    title_.set_program_part(std::move(part));
    if (running_) refresh_title();
}

void PacedPresenter::refresh_title() {
    std::string title = title_.text(host_.now());
    if (title == shown_title_) return;
    shown_title_ = std::move(title);
    host_.set_title(shown_title_);
}

}  // namespace platform
