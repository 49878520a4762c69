// The backend of the shipped program: the screen in an SDL window, keys
// from it, and drawing paced like a VGA-era adapter.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/pictures/png.h"
#include "platform/presenter/presenter.h"
#include "platform/process/ending_signals.h"
#include "platform/text/cell_drawing.h"
#include "platform/textmode/text_session.h"
#include "platform/window/display.h"
#include "platform/window/screenshot.h"
#include "platform/window/sdl_keys.h"
#include "platform/window/graphics_error_key.h"

namespace platform {
namespace window {
namespace {

using Clock = std::chrono::steady_clock;

// While a command runs on the text console the window looks for its output
// this often.
constexpr std::chrono::milliseconds kConsolePoll{15};

class WindowBackend final : public Backend, private PresenterHost {
public:
    int open() override {
        // Before SDL, which may block on a display that never answers.
        process::end_on_signals();
        if (display_.is_open()) return grOk;
        if (!display_.open(presenter_.title())) return grNotDetected;
        presenter_.start(display_.refresh_rate());
        return grOk;
    }

    void close() override {
        presenter_.stop();
        display_.close();
    }

    int64_t settle(int64_t drawn) override { return presenter_.settle(drawn); }

    void wait_for_key(KeyWait) override {
        if (!display_.is_open()) return push_key(read_terminal_key());
        presenter_.wait_for_key();
    }

    // Text mode: the window shows an 80 × 25 console until graphics comes
    // back. The cursor is lit from the console's first frame on, its blink
    // counted from then, until the command ends.
    void enter_text_mode() override {
        console_.emplace();
        console_opened_ = Clock::now();
        console_cursor_ = true;
        presenter_.present_now();
    }
    void leave_text_mode() override { console_.reset(); }

    // Runs the command on the console; keys typed in the window go to it,
    // and nothing else of the program runs until it ends.
    int run_command(const char* command) override {
        if (!console_) enter_text_mode();
        if (!console_->start(command)) return -1;
        command_running_ = true;
        console_cursor_ = true;
        int status = -1;
        for (bool changed = true;; changed = console_->read_output()) {
            if (console_->finished(status)) break;
            if (changed || cursor_on(Clock::now()) != cursor_shown_) presenter_.present_now();
            wait_for_input(Clock::now() + kConsolePoll);
            presenter_.refresh_title();
        }
        command_running_ = false;
        console_cursor_ = false;
        presenter_.present_now();
        return status;
    }

    std::time_t calendar_time() override { return std::time(nullptr); }

    void set_title_part(const std::string& part) override { presenter_.set_title_part(part); }

private:
    Time now() override { return Clock::now(); }

    const Screen& picture(Time now) override {
        if (!console_) return screen;
        cursor_shown_ = cursor_on(now);
        console_->render(console_picture_, cursor_shown_ && console_cursor_);
        std::copy(console_picture_.pixels.begin(), console_picture_.pixels.end(), &console_screen_.pixel[0][0]);
        std::copy(console_picture_.palette.begin(), console_picture_.palette.end(), console_screen_.palette);
        return console_screen_;
    }

    void present(const Screen& frame, bool) override { display_.show(frame); }

    void set_title(const std::string& title) override { display_.set_title(title); }

    void toggle_full_screen() override { display_.toggle_full_screen(); }

    std::optional<std::string> save_screen(std::time_t when) override {
        return save_screenshot(console_ ? console_screen_ : screen, when);
    }

    // The window's events, and sleeps between them.
    void take_inputs() override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
    }

    void wait_for_input(std::optional<Time> until) override {
        int timeout_ms = -1;
        if (until) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now());
            timeout_ms = static_cast<int>(std::max<int64_t>(left.count(), 1));
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, timeout_ms) == 1) handle(event);
    }

    void sleep_until(Time until) override { std::this_thread::sleep_until(until); }

    bool cursor_on(Clock::time_point now) const { return cursor_lit(now - console_opened_); }

    void deliver(DosKey key) {
        if (command_running_) {
            console_->send_key(key.extended ? 0 : key.code, key.extended ? key.code : 0);
        } else if (key.extended) {
            push_extended_key(key.code);
        } else {
            push_key(key.code);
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
        if (presenter_.take_window_key(SdlKeys::press_of(event.keysym), event.repeat)) return;
        if (const auto key = keys_.key_down(event.keysym)) deliver(*key);
    }

    // Closing the window ends the program at once, whatever it is doing.
    [[noreturn]] void quit() {
        if (console_) console_->hang_up();
        presenter_.stop();
        display_.close();
        std::exit(0);
    }

    Display display_;
    SdlKeys keys_;
    PacedPresenter presenter_{*this};
    std::optional<textmode::TextSession> console_;  // in text mode
    bool command_running_ = false;
    Clock::time_point console_opened_;
    bool console_cursor_ = false;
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
