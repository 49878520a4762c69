// The work of the window keys: full screen, the pace, a saved screen and
// the recording of the frames presented.
#include <filesystem>

#include "platform/pictures/picture_name.h"
#include "platform/presenter/presenter.h"

namespace platform {

namespace {
constexpr int kMostRecordingNames = 100;
}

bool PacedPresenter::take_window_key(const KeyPress& press, bool repeat) {
    const std::optional<WindowKey> key = window_key(press);
    if (!key) return false;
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
    if (recorder_.recording()) return finish_recording();
    const Time now = host_.now();
    const std::string folder = host_.recording_folder();
    for (int attempt = 1; attempt <= kMostRecordingNames; ++attempt) {
        recording_name_ = picture_name(std::time(nullptr), attempt, "gif");
        recording_path_ = folder + recording_name_;
        std::error_code error;
        if (std::filesystem::exists(recording_path_, error)) continue;
        if (!recorder_.start(recording_path_, host_.picture(now), now)) break;
        title_.set_recording(true);
        return host_.recording_started();
    }
    title_.add_note("the recording could not be started", now);
}

void PacedPresenter::finish_recording() {
    const bool saved = recorder_.stop(host_.now());
    title_.set_recording(false);
    title_.add_note(saved ? "saved " + recording_name_ : "the recording could not be saved", host_.now());
    host_.recording_ended(saved ? recording_path_ : "");
}

}  // namespace platform
