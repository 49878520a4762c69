#pragma once
// The paced presenter that the window and the page share: drawing kept to
// the pace setting, a frame at each refresh while drawing goes on and one
// before each key wait, the title with the pace and passing notes, the
// work of the window keys, and the recording of the frames presented. What
// is a backend's own it gives through PresenterHost.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "platform/graphics/screen.h"
#include "platform/keys/dos_key_translator.h"
#include "platform/keys/window_keys.h"
#include "platform/pace/pace_keeper.h"
#include "platform/pace/pace_setting.h"
#include "platform/pictures/gif_recorder.h"
#include "platform/title/window_title.h"

namespace platform {

class PresenterHost {
public:
    using Time = std::chrono::steady_clock::time_point;

    // The clock that the pace runs on.
    virtual Time now() = 0;
    // The picture that is up at `now`: the screen, or the text console.
    virtual const Screen& picture(Time now) = 0;
    // Puts `frame` on the display, which may wait for the display's next
    // refresh. `paced`: drawing goes on after it.
    virtual void present(const Screen& frame, bool paced) = 0;
    // A host that wakes at refreshes sleeps until the next one instead.
    virtual void sleep_until(Time until) = 0;
    // Takes in what happened on the display: keys go into the key queue,
    // presses of window keys to PacedPresenter::take_window_key().
    virtual void take_inputs() = 0;
    // Sleeps until an input comes or, when given, `until`.
    virtual void wait_for_input(std::optional<Time> until) = 0;
    // When the picture next changes by itself (a cursor's blink), if it does.
    virtual std::optional<Time> next_picture_change(Time) { return std::nullopt; }
    virtual void set_title(const std::string& title) = 0;
    virtual void toggle_full_screen() = 0;
    // Saves the picture that is up under a picture_name() for `when`;
    // returns the name, none when it could not be saved.
    virtual std::optional<std::string> save_screen(std::time_t when) = 0;
    // Where recordings are written, ending in '/'; empty for the current
    // folder.
    virtual std::string recording_folder() { return ""; }
    // A recording started; it ended, in the file at `path`, empty when it
    // could not be written whole.
    virtual void recording_started() {}
    virtual void recording_ended(const std::string& /*path*/) {}

protected:
    ~PresenterHost() = default;
};

class PacedPresenter {
public:
    using Time = PresenterHost::Time;

    explicit PacedPresenter(PresenterHost& host) : host_(host) {}

    // The display is open and refreshes `hertz` times a second; from now on
    // drawing is paced, and the host sleeps as `waking` says. stop(): it is
    // closed, a recording is finished, and drawing runs free.
    void start(int hertz, PaceKeeper::Waking waking = PaceKeeper::Waking::kWhenAsked);
    void stop();

    // Backend::settle(): draws, presents and sleeps as the pace asks.
    int64_t settle(int64_t drawn);
    // Backend::wait_for_key(): presents, then takes in inputs until a key
    // is queued; drawing goes on afresh after the wait.
    void wait_for_key();
    // Presents the picture that is up, at once.
    void present_now() { present(false); }

    // True when `press` is a window key, which is then done unless it is
    // the key's autorepeat.
    bool take_window_key(const KeyPress& press, bool repeat);
    void work(WindowKey key);

    bool unlimited() const { return !setting_.units_per_second(); }
    void set_title_part(std::string part);
    std::string title() const { return title_.text(host_.now()); }
    // Shows the title anew when its text has changed (a note ran out).
    void refresh_title();

private:
    void present(bool paced);
    void take_inputs();
    std::optional<Time> next_wake();
    void save_screen();
    void toggle_recording();
    void finish_recording();
    void pace_changed();

    PresenterHost& host_;
    bool running_ = false;
    PaceSetting setting_;
    PaceKeeper keeper_;
    WindowTitle title_;
    std::string shown_title_;
    GifRecorder recorder_;
    std::string recording_path_, recording_name_;
};

}  // namespace platform
