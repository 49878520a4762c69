// The backend of the shipped program: the screen in an SDL window, keys
// from it, and drawing paced like a VGA-era adapter.
#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/console_cells.h"
#include "platform/graphics.h"
#include "platform/pace_keeper.h"
#include "platform/pace_setting.h"
#include "platform/pictures/titled_recording.h"
#include "platform/png.h"
#include "platform/textmode/ending_signals.h"
#include "platform/textmode/text_session.h"
#include "platform/window/display.h"
#include "platform/window/key_translation.h"
#include "platform/window/picture_names.h"
#include "platform/window/screenshot.h"
#include "platform/window/terminal_key.h"
#include "platform/window/window_keys.h"
#include "platform/window_title.h"

namespace platform {
namespace window {
namespace {

using Clock = std::chrono::steady_clock;

// While a command runs on the text console the window looks for its output
// this often.
constexpr std::chrono::milliseconds kConsolePoll{15};

class WindowBackend final : public Backend {
public:
    int open() override {
        // Before SDL, which may block on a display that never answers.
        textmode::end_on_signals();
        if (display_.is_open()) return grOk;
        shown_title_ = title_.text(Clock::now());
        if (!display_.open(shown_title_)) return grNotDetected;
        pace_.set_refresh_rate(display_.refresh_rate());
        pace_.set_pace(pace_setting_.units_per_second());
        pace_.restart(Clock::now());
        return grOk;
    }

    void close() override {
        if (recording_.recording()) recording_.stop(Clock::now());
        display_.close();
    }

    int64_t settle(int64_t drawn) override {
        if (!display_.is_open()) return PaceKeeper::kUnlimitedCredit;
        pace_.drawn(drawn);
        for (;;) {
            const PaceKeeper::Step step = pace_.next(Clock::now());
            switch (step.action) {
                case PaceKeeper::Action::kDraw: return step.credit;
                case PaceKeeper::Action::kPresent:
                    // Once a frame is enough to take in keys, the close
                    // button and exposes while drawing goes on.
                    take_events();
                    show_frame(Clock::now());
                    break;
                case PaceKeeper::Action::kSleep: std::this_thread::sleep_until(step.wake_at); break;
            }
        }
    }

    void wait_for_key() override {
        if (!display_.is_open()) return push_key(read_terminal_key());
        show_frame(Clock::now());
        SDL_Event event;
        while (!key_waiting())
            if (wait_event(event)) handle(event);
        // The wait is no time that drawing may make up for.
        pace_.restart(Clock::now());
    }

    // Text mode: the window shows an 80 × 25 console until graphics comes
    // back.
    void enter_text_mode() override {
        console_.emplace();
        show_frame(Clock::now());
    }
    void leave_text_mode() override { console_.reset(); }

    // Runs the command on the console; keys typed in the window go to it,
    // and nothing else of the program runs until it ends.
    int run_command(const char* command) override {
        if (!console_) enter_text_mode();
        if (!console_->start(command)) return -1;
        command_running_ = true;
        int status = -1;
        SDL_Event event;
        for (bool changed = true;; changed = console_->read_output()) {
            if (console_->finished(status)) break;
            if (changed || cursor_on(Clock::now()) != cursor_shown_) show_frame(Clock::now());
            if (SDL_WaitEventTimeout(&event, static_cast<int>(kConsolePoll.count())) == 1) handle(event);
            refresh_title();
        }
        command_running_ = false;
        show_frame(Clock::now());
        return status;
    }

    std::time_t calendar_time() override { return std::time(nullptr); }

    void set_title_rule(const std::string& rule) override {
        title_.set_rule(rule);
        refresh_title();
    }

private:
    void show_frame(Clock::time_point now) {
        if (console_) {
            show_console(now);
        } else {
            display_.show(screen);
        }
        recording_.take(shown_screen(), now);
        pace_.presented(now);
    }

    static bool cursor_on(Clock::time_point now) { return cursor_lit(now.time_since_epoch()); }

    void show_console(Clock::time_point now) {
        cursor_shown_ = cursor_on(now);
        console_->render(console_picture_, cursor_shown_ && command_running_);
        std::copy(console_picture_.pixels.begin(), console_picture_.pixels.end(), &console_screen_.pixel[0][0]);
        std::copy(console_picture_.palette.begin(), console_picture_.palette.end(), console_screen_.palette);
        display_.show(console_screen_);
    }

    void deliver(DosKey key) {
        if (command_running_) {
            console_->send_key(key.extended ? 0 : key.code, key.extended ? key.code : 0);
        } else if (key.extended) {
            push_extended_key(key.code);
        } else {
            push_key(key.code);
        }
    }

    void take_events() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        refresh_title();
    }

    // Sleeps until an event comes or the title is due to change; false
    // when no event came.
    bool wait_event(SDL_Event& event) {
        int timeout_ms = -1;
        if (const auto change = title_.next_change(Clock::now())) {
            const auto until = std::chrono::ceil<std::chrono::milliseconds>(*change - Clock::now());
            timeout_ms = static_cast<int>(std::max<int64_t>(until.count(), 1));
        }
        const bool got = SDL_WaitEventTimeout(&event, timeout_ms) == 1;
        refresh_title();
        return got;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: quit();
            case SDL_WINDOWEVENT: return window_event(event.window.event);
            case SDL_KEYDOWN: return key_down(event.key);
            case SDL_TEXTINPUT:
                for (const DosKey key : keys_.text_input(event.text.text)) deliver(key);
                return;
            default: return;
        }
    }

    void window_event(uint8_t what) {
        if (what == SDL_WINDOWEVENT_CLOSE) quit();
        if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED) display_.repaint();
    }

    void key_down(const SDL_KeyboardEvent& event) {
        if (const auto key = window_key(event.keysym)) {
            if (!event.repeat) work_window(*key);
            return refresh_title();
        }
        if (const auto key = keys_.key_down(event.keysym)) deliver(*key);
    }

    void work_window(WindowKey key) {
        switch (key) {
            case WindowKey::kToggleFullScreen: return display_.toggle_full_screen();
            case WindowKey::kSaveScreen: return save_screen();
            case WindowKey::kRecord: return toggle_recording();
            case WindowKey::kSlower: pace_setting_.slower(); return pace_changed();
            case WindowKey::kFaster: pace_setting_.faster(); return pace_changed();
        }
    }

    void pace_changed() {
        pace_.set_pace(pace_setting_.units_per_second());
        title_.set_pace(pace_setting_.label());
    }

    const Screen& shown_screen() const { return console_ ? console_screen_ : screen; }

    void save_screen() {
        const auto name = save_screenshot(shown_screen(), std::time(nullptr));
        title_.add_note(name ? "saved " + *name : "the screen could not be saved", Clock::now());
    }

    // Records into mervo-….gif in the current directory, named as the
    // screenshots are; the file is there once the recording stops.
    void toggle_recording() {
        if (recording_.recording()) return static_cast<void>(recording_.stop(Clock::now()));
        take_picture_name(std::time(nullptr), ".gif", [&](const std::string& name) {
            std::error_code error;
            if (std::filesystem::exists(name, error)) {
                errno = EEXIST;
                return false;
            }
            return recording_.start(name, name, shown_screen(), Clock::now());
        });
    }

    void refresh_title() {
        std::string title = title_.text(Clock::now());
        if (title == shown_title_) return;
        shown_title_ = std::move(title);
        display_.set_title(shown_title_);
    }

    // Closing the window ends the program at once, whatever it is doing.
    [[noreturn]] void quit() {
        if (console_) console_->hang_up();
        if (recording_.recording()) recording_.stop(Clock::now());
        display_.close();
        std::exit(0);
    }

    Display display_;
    KeyTranslator keys_;
    PaceSetting pace_setting_;
    PaceKeeper pace_;
    WindowTitle title_;
    std::string shown_title_;
    TitledRecording recording_{title_};
    std::optional<textmode::TextSession> console_;  // in text mode
    bool command_running_ = false;
    bool cursor_shown_ = false;
    IndexedPicture console_picture_;
    Screen console_screen_{};
};

}  // namespace
}  // namespace window

Backend& backend() {
    static window::WindowBackend instance;
    return instance;
}

}  // namespace platform
