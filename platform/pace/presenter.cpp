/*
 * Runs the loop between the pace keeper, which decides what comes next, and the host, which
 * displays, sleeps and takes in inputs. Settling and key waits both show pictures through
 * present(), which also tells the recorder and the keeper. Window keys come back from the host
 * through take_window_key() and change the pace, the recording or the display. Until start() is
 * called, drawing is not held back.
 */
#include "platform/pace/presenter.h"

#include <filesystem>

#include "platform/backend.h"
#include "platform/pictures/picture_name.h"

namespace platform {

namespace {
// Bounds the search for an unused name, so that a folder full of taken names ends in a note in the
// title.
constexpr int kMostRecordingNames = 100;
}

void PacedPresenter::start(int hertz, PaceKeeper::Waking waking) {
    keeper_.set_refresh_rate(hertz);
    keeper_.set_waking(waking);
    // The setting is kept across stop(), so a pace chosen earlier applies again.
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
    // Presenting and sleeping both take time, so each round reads the clock afresh, and a host
    // that wakes early is simply told to sleep again.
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
    // Shown even when no refresh is due, since what was drawn last would otherwise stay unseen
    // during the wait.
    present(false);
    take_inputs();
    while (!key_waiting()) {
        host_.wait_for_input(next_wake());
        take_inputs();
        // A host whose picture changes by itself gets a new frame at each wake-up, whatever caused
        // it; for others the picture stays as presented above.
        if (host_.next_picture_change(host_.now())) present(false);
    }
    // The wait is no time that drawing may make up for.
    keeper_.restart(host_.now());
}

// Every frame of the window and the page is presented here.
void PacedPresenter::present(bool paced) {
    const Screen& frame = host_.picture(host_.now());
    host_.present(frame, paced);
    // Read again because presenting may block until a refresh. The recorded durations and the next
    // due time count from when the frame was up.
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
    // The earlier of the two wins; with neither, the wait has no time limit.
    if (change && (!wake || *change < *wake)) wake = change;
    return wake;
}

bool PacedPresenter::take_window_key(const KeyPress& press, bool repeat) {
    const std::optional<WindowKey> key = window_key(press);
    if (!key) return false;
    // A repeat is still reported as taken, so holding the key down neither toggles again nor
    // passes for a key of the program.
    if (!repeat) work(*key);
    return true;
}

void PacedPresenter::work(WindowKey key) {
    switch (key) {
        case WindowKey::kToggleFullScreen: host_.toggle_full_screen(); break;
        case WindowKey::kSaveScreen: save_screen(); break;
        case WindowKey::kRecord: toggle_recording(); break;
        case WindowKey::kSlower:
            setting_.slower();
            pace_changed();
            break;
        case WindowKey::kFaster:
            setting_.faster();
            pace_changed();
            break;
    }
    refresh_title();
}

void PacedPresenter::pace_changed() {
    keeper_.set_pace(setting_.units_per_second());
    title_.set_pace(setting_.label());
}

void PacedPresenter::save_screen() {
    const std::optional<std::string> name = host_.save_screen(std::time(nullptr));
    title_.add_note(name ? "saved " + *name : "the screen could not be saved", host_.now());
}

// Records into the host's folder, under the first picture_name() that no
// file has; the file is there, whole, once the recording is finished.
void PacedPresenter::toggle_recording() {
    // The same key starts and ends a recording.
    if (recorder_.recording()) return finish_recording();
    const Time now = host_.now();
    const std::string folder = host_.recording_folder();
    for (int attempt = 1; attempt <= kMostRecordingNames; ++attempt) {
        recording_name_ = picture_name(std::time(nullptr), attempt, "gif");
        recording_path_ = folder + recording_name_;
        // Taking the error code keeps a failed check from throwing; it then counts as no such
        // file, and start() decides.
        std::error_code error;
        if (std::filesystem::exists(recording_path_, error)) continue;
        // Only a taken name is worth another try. When the recording cannot start, the loop ends
        // and the note below says so.
        if (!recorder_.start(recording_path_, host_.picture(now), now)) break;
        title_.set_recording(true);
        return host_.recording_started();
    }
    title_.add_note("the recording could not be started", now);
}

void PacedPresenter::finish_recording() {
    // The recorder writes its last picture here, with a delay that runs up to this moment.
    const bool saved = recorder_.stop(host_.now());
    title_.set_recording(false);
    title_.add_note(saved ? "saved " + recording_name_ : "the recording could not be saved", host_.now());
    host_.recording_ended(saved ? recording_path_ : "");
}

void PacedPresenter::set_title_part(std::string part) {
    title_.set_program_part(std::move(part));
    // Before start() the part is just stored, and start() shows it.
    if (running_) refresh_title();
}

void PacedPresenter::refresh_title() {
    std::string title = title_.text(host_.now());
    // This runs after each intake of inputs, mostly with the same text, so the host is called just
    // when the text differs.
    if (title == shown_title_) return;
    shown_title_ = std::move(title);
    host_.set_title(shown_title_);
}

}  // namespace platform
