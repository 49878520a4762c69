// The backend of the web page: the screen on a canvas, keys from the
// page's events, and drawing paced like a VGA-era adapter on the page's
// clock, with a frame put on the canvas at each refresh of the display.
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "line_editor/editor.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/pictures/picture_name.h"
#include "platform/presenter/presenter.h"
#include "platform/process/command_line.h"
#include "platform/key_script/notation.h"
#include "platform/text/cell_drawing.h"
#include "platform/text/cp437.h"
#include "platform/text/shown_text.h"
#include "platform/text_console/console_terminal.h"
#include "platform/web/link_page.h"
#include "platform/web/page.h"
#include "platform/web/page_files.h"
#include "platform/web/page_keys.h"
#include "platform/web/page_link.h"

namespace platform {
namespace web {
namespace {

using Clock = std::chrono::steady_clock;

// The page's clock, performance.now(), on the pace clock's time line.
Clock::time_point page_now() {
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

// Where the page puts the sample patterns it comes with: in patterns/ here.
constexpr const char* kPageSamples = "/samples";

// A link's run types a key this long after the screen shows that the
// program waits for it, as a user types.
constexpr std::chrono::milliseconds kLinkBeat{100};

// The page has no shell: a command other than ed is one it cannot find.
constexpr int kCommandNotFound = 127;

// What the program waits for, as the page names it.
const char* name_of(KeyWait wait) {
    switch (wait) {
        case KeyWait::kNumberLine: return "number";
        case KeyWait::kTextLine: return "text";
        case KeyWait::kAnyKey: break;
    }
    return "key";
}

// Text mode: the line editor's console, and the screen it is drawn on,
// shown through the standard palette.
struct TextMode {
    text_console::TextConsole console;
    Screen picture;
    Clock::time_point opened = page_now();  // the cursor's blink counts from here: lit at first
};

class WebBackend final : public Backend, private PresenterHost, private LinkReplayHost {
public:
    int open() override {
        if (!page_open()) return grNotDetected;
        presenter_.start(kAssumedRefreshRate, PaceKeeper::Waking::kAtRefreshes);
        if (!link_taken_) {
            link_taken_ = true;
            link_ = take_page_link(*this);
        }
        return grOk;
    }

    void close() override {
        page_close();
        presenter_.stop();
    }

    int64_t settle(int64_t drawn) override { return presenter_.settle(drawn); }

    void wait_for_key(KeyWait wait) override {
        show_text();
        page_set_key_wait(name_of(wait));
        if (link_) link_->program_waits();
        presenter_.wait_for_key();
        page_set_key_wait("");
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
        text_console::ConsoleTerminal terminal(text_mode_->console);
        PageFiles files;
        return line_editor::Editor(terminal, files).run();
    }

    // The link's clock while its run goes on, so that its random soups are
    // the ones it was made with; Share notes the one the program read.
    std::time_t calendar_time() override {
        const std::optional<std::time_t> link_clock = link_ ? link_->clock() : std::nullopt;
        const std::time_t now = link_clock ? *link_clock : std::time(nullptr);
        page_clock_read(static_cast<double>(now));
        return now;
    }

    // The samples come with the page, read-only, apart from the kept folder.
    std::filesystem::path bundled_data() override { return kPageSamples; }

    // The page's title is the window's.
    void set_title_part(const std::string& part) override { presenter_.set_title_part(part); }

private:
    Time now() override { return page_now(); }

    const Screen& picture(Time now) override {
        if (!text_mode_) return screen;
        text_mode_->console.draw(&text_mode_->picture.pixel[0][0], cursor_lit(now - text_mode_->opened));
        return text_mode_->picture;
    }

    // A frame goes on the canvas at once when the display has refreshed
    // since the last one, else at its next refresh: the display would never
    // show a frame that another replaced before it refreshed. Unlimited
    // drawing, which never sleeps, puts each frame on at once and lets the
    // page paint it before drawing goes on.
    void present(const Screen& frame, bool paced) override {
        if (paced && presenter_.unlimited()) {
            show(frame);
            return page_yield();
        }
        if (!page_refreshed()) page_wait_frame();
        show(frame);
    }

    // The page sleeps only until the next refresh: each wake costs it.
    void sleep_until(Time) override { page_wait_frame(); }

    void take_inputs() override {
        PageInput input;
        while (page_next_input(&input)) handle(input);
    }

    void wait_for_input(std::optional<Time> until) override {
        page_wait_input(until ? std::max(0.0, milliseconds_of(*until) - milliseconds_of(page_now())) : -1.0);
    }

    // The text console's cursor blinks.
    std::optional<Time> next_picture_change(Time now) override {
        if (!text_mode_) return std::nullopt;
        return now - (now - text_mode_->opened) % kCursorBlink + kCursorBlink;
    }

    void set_title(const std::string& title) override { page_set_title(title.c_str()); }

    void toggle_full_screen() override { page_toggle_full_screen(); }

    // The page saves the canvas's own picture, as a download.
    std::optional<std::string> save_screen(std::time_t when) override {
        std::string name = picture_name(when, 1, "png");
        page_save_screen(name.c_str());
        return name;
    }

    std::string recording_folder() override { return kRecordingFolder; }
    void recording_started() override {
        recording_ = true;
        page_recording_started();
    }
    void recording_ended(const std::string& path) override {
        recording_ = false;
        page_recording_ended(path.c_str());
    }

    bool beat() override {
        presenter_.present_now();
        const Time until = page_now() + kLinkBeat;
        while (!key_waiting() && page_now() < until) {
            wait_for_input(until);
            take_inputs();
            presenter_.refresh_title();
        }
        return !key_waiting();
    }

    std::optional<bool> saves_wanted() override {
        int wanted;
        while ((wanted = page_link_saves_wanted()) < 0 && !key_waiting()) {
            wait_for_input(std::nullopt);
            take_inputs();
            presenter_.refresh_title();
        }
        if (wanted < 0) return std::nullopt;
        return wanted == 1;
    }

    void type(const key_script::Key& key) override { press(key); }
    void take_picture() override { presenter_.work(WindowKey::kSaveScreen); }
    void record(const std::string& name) override {
        if (recording_) presenter_.work(WindowKey::kRecord);
        if (!name.empty()) presenter_.work(WindowKey::kRecord);
    }
    void over(const char* why) override { page_link_said(why); }

    // A key for the program, which Share notes as a script writes it.
    void press(const key_script::Key& key) {
        if (key.code == 0)
            push_extended_key(key.scan_code);
        else
            push_key(key.code);
        page_key_typed(key_script::notation_of(key).c_str());
    }

    // What the screen says, told to the page when it changed: only where
    // the program waits, not at every generation of a run.
    void show_text() {
        std::string text;
        for (const std::string& row : take_shown_text()) text += utf8_from_cp437(row) + '\n';
        if (text == text_told_) return;
        text_told_ = text;
        page_show_text(text.c_str());
    }

    void show(const Screen& frame) {
        convert_to_rgba(frame, frame_);
        page_present(frame_);
    }

    void handle(const PageInput& input) {
        switch (input.kind) {
            case kPageKeyDown: return key_down(input);
            case kPageSlower: return presenter_.work(WindowKey::kSlower);
            case kPageFaster: return presenter_.work(WindowKey::kFaster);
            case kPageSaveScreen: return presenter_.work(WindowKey::kSaveScreen);
            case kPageRecord: return presenter_.work(WindowKey::kRecord);
            default: return;
        }
    }

    void key_down(const PageInput& input) {
        const PageKey key{input.text, input.ctrl != 0, input.alt != 0, input.altgraph != 0, input.shift != 0};
        if (presenter_.take_window_key(PageKeys::press_of(key), input.repeat != 0)) return;
        if (link_) link_->user_typed();
        for (const DosKey dos_key : keys_.key_down(key))
            press(dos_key.extended ? key_script::Key{0, dos_key.code} : key_script::Key{dos_key.code, 0});
    }

    PageKeys keys_;
    PacedPresenter presenter_{*this};
    std::unique_ptr<TextMode> text_mode_;  // while text mode is up
    std::string text_told_;
    bool recording_ = false;
    bool link_taken_ = false;
    std::unique_ptr<LinkReplay> link_;  // when the page was opened with a link
    uint32_t frame_[kScreenWidth * kScreenHeight];
};

}  // namespace
}  // namespace web

Backend& backend() {
    static web::WebBackend instance;
    return instance;
}

}  // namespace platform

// The page starts the program with no command line.
void take_command_line(int, char**) {}
