// The backend of the shipped program: the screen in an SDL window, keys
// from it, and drawing paced like a VGA-era adapter.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/window/display.h"
#include "platform/window/frame_timer.h"
#include "platform/window/key_translation.h"
#include "platform/window/pace_clock.h"
#include "platform/window/pace_setting.h"
#include "platform/window/screenshot.h"
#include "platform/window/shell_command.h"
#include "platform/window/terminal_key.h"
#include "platform/window/window_keys.h"
#include "platform/window/window_title.h"

namespace platform {
namespace window {
namespace {

using Clock = std::chrono::steady_clock;

void deliver(DosKey key) {
    if (key.extended) {
        push_extended_key(key.code);
    } else {
        push_key(key.code);
    }
}

class WindowBackend final : public Backend {
public:
    int open() override {
        if (display_.is_open()) return grOk;
        shown_title_ = title_.text(Clock::now());
        if (!display_.open(shown_title_)) return grNotDetected;
        shell_ended_ = SDL_RegisterEvents(1);
        frames_.set_refresh_rate(display_.refresh_rate());
        pace_.set_rate(pace_setting_.units_per_second());
        pace_.restart(Clock::now());
        return grOk;
    }

    void close() override { display_.close(); }

    int64_t settle(int64_t drawn) override {
        if (!display_.is_open()) return PaceClock::kUnlimitedCredit;
        take_events();
        const PaceClock::Settled settled = pace_.settle(drawn, Clock::now());
        for (;;) {
            const Clock::time_point now = Clock::now();
            if (frames_.due(now)) show_frame(now);
            if (now >= settled.resume_at) return settled.credit;
            std::this_thread::sleep_until(std::min(settled.resume_at, frames_.next()));
            take_events();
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

    // Text mode keeps the last graphics frame in the window until the
    // graphics screen comes back.
    void enter_text_mode() override { text_mode_ = true; }
    void leave_text_mode() override { text_mode_ = false; }

    int run_command(const char* command) override {
        std::function<void()> on_end;
        if (display_.is_open()) on_end = [type = shell_ended_] { push_event(type); };
        if (!shell_.start(command, std::move(on_end))) return -1;
        if (display_.is_open()) serve_window_until(shell_ended_);
        return shell_.finish();
    }

    std::time_t calendar_time() override { return std::time(nullptr); }

private:
    static void push_event(uint32_t type) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }

    void show_frame(Clock::time_point now) {
        if (!text_mode_) display_.show(screen);
        frames_.shown(now);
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

    void serve_window_until(uint32_t event_type) {
        SDL_Event event;
        for (;;) {
            if (!wait_event(event)) continue;
            if (event.type == event_type) return;
            handle(event);
        }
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
            case WindowKey::kSlower: pace_setting_.slower(); return pace_changed();
            case WindowKey::kFaster: pace_setting_.faster(); return pace_changed();
        }
    }

    void pace_changed() {
        pace_.set_rate(pace_setting_.units_per_second());
        title_.set_pace(pace_setting_.label());
    }

    void save_screen() {
        const auto name = save_screenshot(screen, std::time(nullptr));
        title_.add_note(name ? "saved " + *name : "the screen could not be saved", Clock::now());
    }

    void refresh_title() {
        std::string title = title_.text(Clock::now());
        if (title == shown_title_) return;
        shown_title_ = std::move(title);
        display_.set_title(shown_title_);
    }

    // Closing the window ends the program at once, whatever it is doing.
    [[noreturn]] void quit() {
        shell_.kill();
        display_.close();
        std::exit(0);
    }

    Display display_;
    KeyTranslator keys_;
    PaceSetting pace_setting_;
    PaceClock pace_;
    FrameTimer frames_;
    WindowTitle title_;
    std::string shown_title_;
    ShellCommand shell_;
    uint32_t shell_ended_ = 0;
    bool text_mode_ = false;
};

}  // namespace
}  // namespace window

Backend& backend() {
    static window::WindowBackend instance;
    return instance;
}

}  // namespace platform
