// The backend of the web page: the screen on a canvas, keys from the
// page's events, and drawing paced like a VGA-era adapter on the page's
// clock, with a frame put on the canvas at each refresh of the display.
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/console_cells.h"
#include "platform/graphics.h"
#include "platform/line_editor/console_terminal.h"
#include "platform/line_editor/editor.h"
#include "platform/pace_keeper.h"
#include "platform/pace_setting.h"
#include "platform/pictures/titled_recording.h"
#include "platform/web/page.h"
#include "platform/web/page_files.h"
#include "platform/web/page_keys.h"
#include "platform/window_title.h"

namespace platform {
namespace web {
namespace {

using Clock = std::chrono::steady_clock;

// The page's clock, performance.now(), on the pace clock's time line.
Clock::time_point now() {
    const std::chrono::duration<double, std::milli> since_load(emscripten_get_now());
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(since_load));
}

double milliseconds_of(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

// Browsers do not tell the display's refresh rate; most refresh at this.
constexpr int kAssumedRefreshRate = 60;

// Recordings are written here, apart from the user's files, until the page
// hands them over.
constexpr const char* kRecordingFolder = "/tmp/";

// The page has no shell: a command other than ed is one it cannot find.
constexpr int kCommandNotFound = 127;

// Text mode: the line editor's console, and the screen it is drawn on,
// shown through the standard palette.
struct TextMode {
    line_editor::TextConsole console;
    Screen picture;
};

class WebBackend final : public Backend {
public:
    int open() override {
        if (!page_open()) return grNotDetected;
        open_ = true;
        pace_.set_refresh_rate(kAssumedRefreshRate);
        pace_.set_pace(pace_setting_.units_per_second());
        pace_.restart(now());
        refresh_title();
        return grOk;
    }

    void close() override {
        if (recording_.recording()) stop_recording();
        page_close();
        open_ = false;
    }

    int64_t settle(int64_t drawn) override {
        if (!open_) return PaceKeeper::kUnlimitedCredit;
        pace_.drawn(drawn);
        for (;;) {
            take_inputs();
            const PaceKeeper::Step step = pace_.next(now());
            switch (step.action) {
                case PaceKeeper::Action::kDraw: return step.credit;
                case PaceKeeper::Action::kPresent: present(); break;
                case PaceKeeper::Action::kSleep: page_wait_until(milliseconds_of(step.wake_at)); break;
            }
        }
    }

    void wait_for_key() override {
        show_frame();
        take_inputs();
        while (!key_waiting()) {
            const auto wake = next_wake();
            page_wait_input(wake ? std::max(0.0, milliseconds_of(*wake) - milliseconds_of(now())) : -1.0);
            take_inputs();
            if (text_mode_) show_frame();
        }
        // The wait is no time that drawing may make up for.
        pace_.restart(now());
    }

    void enter_text_mode() override {
        text_mode_ = std::make_unique<TextMode>();
        std::copy(kStandardPalette, kStandardPalette + 16, text_mode_->picture.palette);
    }

    void leave_text_mode() override { text_mode_.reset(); }

    // "ed" is our line editor, on the text console; its files are the
    // page's.
    int run_command(const char* command) override {
        if (std::string_view(command) != "ed") return kCommandNotFound;
        if (!text_mode_) enter_text_mode();
        line_editor::ConsoleTerminal terminal(text_mode_->console);
        PageFiles files;
        return line_editor::Editor(terminal, files).run();
    }

    std::time_t calendar_time() override { return std::time(nullptr); }

    // The page's title names the rule in force, as the window's does.
    void set_title_rule(const std::string& rule) override {
        title_.set_rule(rule);
        if (open_) refresh_title();
    }

private:
    // When a key wait must wake without a key: a note in the title runs
    // out, or the text console's cursor blinks.
    std::optional<Clock::time_point> next_wake() {
        std::optional<Clock::time_point> wake = title_.next_change(now());
        if (text_mode_) {
            const Clock::time_point blink = now() - now().time_since_epoch() % kCursorBlink + kCursorBlink;
            if (!wake || blink < *wake) wake = blink;
        }
        return wake;
    }

    // A frame goes on the canvas at once when the display has refreshed
    // since the last one, else at its next refresh, so that each frame is
    // seen. Unlimited drawing, which never sleeps, puts its frame on at once
    // and lets the page paint it before drawing goes on.
    void present() {
        if (page_refreshed()) return show_frame();
        if (pace_setting_.units_per_second()) {
            page_wait_frame();
            return show_frame();
        }
        show_frame();
        page_wait_until(0);
    }

    void show_frame() {
        if (text_mode_) {
            text_mode_->console.draw(&text_mode_->picture.pixel[0][0], cursor_lit(now().time_since_epoch()));
            convert_to_rgba(text_mode_->picture, frame_);
        } else {
            convert_to_rgba(screen, frame_);
        }
        page_present(frame_);
        recording_.take(shown_screen(), now());
        pace_.presented(now());
    }

    void take_inputs() {
        PageInput input;
        while (page_next_input(&input)) handle(input);
        refresh_title();
    }

    void handle(const PageInput& input) {
        switch (input.kind) {
            case kPageKeyDown: return key_down(input);
            case kPageSlower: pace_setting_.slower(); return pace_changed();
            case kPageFaster: pace_setting_.faster(); return pace_changed();
            case kPageNote: return title_.add_note(input.text, now());
            case kPageRecord: return recording_.recording() ? stop_recording() : start_recording(input.text);
            default: return;
        }
    }

    void key_down(const PageInput& input) {
        const PageKey key{input.text, input.ctrl != 0, input.alt != 0, input.altgraph != 0};
        for (const DosKey dos_key : keys_.key_down(key)) {
            if (dos_key.extended) {
                push_extended_key(dos_key.code);
            } else {
                push_key(dos_key.code);
            }
        }
    }

    const Screen& shown_screen() const { return text_mode_ ? text_mode_->picture : screen; }

    void start_recording(const std::string& name) {
        recording_path_ = kRecordingFolder + name;
        if (recording_.start(recording_path_, name, shown_screen(), now())) page_recording_started();
    }

    void stop_recording() {
        const bool saved = recording_.stop(now());
        page_recording_ended(saved ? recording_path_.c_str() : nullptr);
    }

    void pace_changed() {
        pace_.set_pace(pace_setting_.units_per_second());
        title_.set_pace(pace_setting_.label());
    }

    void refresh_title() {
        std::string title = title_.text(now());
        if (title == shown_title_) return;
        shown_title_ = std::move(title);
        page_set_title(shown_title_.c_str());
    }

    bool open_ = false;
    PageKeys keys_;
    PaceSetting pace_setting_;
    PaceKeeper pace_;
    WindowTitle title_;
    std::string shown_title_;
    TitledRecording recording_{title_};
    std::string recording_path_;
    std::unique_ptr<TextMode> text_mode_;  // while text mode is up
    uint32_t frame_[kScreenWidth * kScreenHeight];
};

}  // namespace
}  // namespace web

Backend& backend() {
    static web::WebBackend instance;
    return instance;
}

}  // namespace platform
