// The headless backend of mervo-scripted: keys come from a script, shots
// of the screen go to PNG files, and the calendar clock is the script's.
// In text mode the script's keys go to the command on the console instead.
// Drawing never waits, but runs on the window's pace in virtual time, so
// that a recording holds the frames the window would present.
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/pace/pace_keeper.h"
#include "platform/pace/pace_setting.h"
#include "platform/pictures/gif_recorder.h"
#include "platform/pictures/png.h"
#include "platform/process/ending_signals.h"
#include "platform/script/command_line.h"
#include "platform/script/out_dir.h"
#include "platform/key_script/script.h"
#include "platform/key_script/script_file.h"
#include "platform/textmode/text_session.h"
#include "platform/title/window_title.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A command on the console takes the script's next step once it has gone
// quiet: it has read every whole line typed so far, then written nothing
// for kQuiet. Keys typed ahead would reach it all the same, but shots taken
// while it is still busy would differ from run to run. One that never goes
// quiet gets the step after kNeverQuiet anyway.
constexpr milliseconds kQuiet{50};
constexpr milliseconds kNeverQuiet{5000};
constexpr milliseconds kRecheck{10};

// What the script's steps act on: the program's key queue, or the command
// running on the console.
class StepTarget {
public:
    // Waits until the next step may be taken; false when the target takes
    // no more.
    virtual bool ready() = 0;
    virtual void press(const key_script::Key& key) = 0;
    // What a shot shows.
    virtual IndexedPicture picture() = 0;
    // The program is about to exit while the target may still be busy.
    virtual void abandon() = 0;

protected:
    ~StepTarget() = default;
};

IndexedPicture console_picture(const textmode::TextSession& console) {
    IndexedPicture picture;
    console.render(picture, true);  // shots show the cursor lit, wherever the blink is
    return picture;
}

class CommandTarget final : public StepTarget {
public:
    explicit CommandTarget(textmode::TextSession& session) : session_(session) {}

    bool ready() override {
        const auto started = Clock::now();
        auto last_heard = started;
        int status;
        while (!session_.finished(status)) {
            const auto now = Clock::now();
            if (now - started >= kNeverQuiet) return true;
            const auto quiet_left = std::chrono::ceil<milliseconds>(last_heard + kQuiet - now);
            if (quiet_left.count() <= 0) {
                // Asking passes on typed input that the terminal was still
                // holding, and with it any echo; both count as not quiet.
                const bool pending = session_.input_pending();
                if (session_.read_output()) {
                    last_heard = Clock::now();
                    continue;
                }
                if (!pending) return true;
            }
            pollfd output = {session_.fd(), POLLIN, 0};
            poll(&output, 1, static_cast<int>(std::max(quiet_left, kRecheck).count()));
            if (session_.read_output()) last_heard = Clock::now();
        }
        return false;
    }

    void press(const key_script::Key& key) override {
        session_.send_key(key.code, key.scan_code);
    }

    IndexedPicture picture() override { return console_picture(session_); }

    void abandon() override { session_.hang_up(); }

private:
    textmode::TextSession& session_;
};

class ScriptBackend final : public Backend {
public:
    int open() override {
        process::end_on_signals();
        if (!out_dir_) load();
        // {clock N} at the head of the script holds from start-up on.
        while (!script_.at_end() && std::holds_alternative<key_script::Clock>(script_.peek()))
            clock_ = std::get<key_script::Clock>(script_.next()).seconds;
        write_title();
        pace_.set_pace(PaceSetting().units_per_second());
        pace_.restart(virtual_now_);
        return 0;
    }

    void close() override { stop_recording(); }

    int64_t settle(int64_t drawn) override {
        pace_.drawn(drawn);
        for (;;) {
            const PaceKeeper::Step step = pace_.next(virtual_now_);
            switch (step.action) {
                case PaceKeeper::Action::kDraw: return step.credit;
                case PaceKeeper::Action::kPresent: present(); break;
                case PaceKeeper::Action::kSleep: virtual_now_ = step.wake_at; break;
            }
        }
    }

    // The window presents a frame when the program waits, and the wait
    // takes no time here.
    void wait_for_key(KeyWait) override {
        present();
        KeyQueueTarget target(*this);
        if (take_steps(target) == Outcome::kScriptUsedUp) give_up(target);
        pace_.restart(virtual_now_);
    }

    // The console starts blank and keeps what each command leaves on it
    // until graphics comes back.
    void enter_text_mode() override {
        if (!console_) console_ = std::make_unique<textmode::TextSession>();
    }

    // Takes the script's steps on the command, each once it has gone quiet,
    // until the command ends.
    int run_command(const char* command) override {
        enter_text_mode();
        if (!console_->start(command)) return -1;
        CommandTarget target(*console_);
        Outcome outcome;
        while ((outcome = take_steps(target)) == Outcome::kPressed) {
        }
        if (outcome == Outcome::kScriptUsedUp) give_up(target);
        int status = -1;
        console_->finished(status);
        transcribe_console();
        return status;
    }

    void leave_text_mode() override { console_.reset(); }

    std::time_t calendar_time() override { return static_cast<std::time_t>(clock_); }

    void set_title_part(const std::string& part) override {
        title_.set_program_part(part);
        if (out_dir_) write_title();
    }

    // OUTDIR/transcript.txt: all console text, each cprintf on a line of
    // its own, and the text console's rows as each command left them.
    void text_written(std::string_view text) override {
        if (!out_dir_) load();
        out_dir_->write_transcript_line(text);
    }

private:
    void load() {
        key_script::Parsed parsed = key_script::read_file(script::script_path());
        if (!parsed.error.empty()) script::fail(parsed.error);
        script_ = std::move(parsed.script);
        out_dir_.emplace(script::out_dir_path());
    }

    // Keys for getch(); shots show the console while text mode is up.
    class KeyQueueTarget final : public StepTarget {
    public:
        explicit KeyQueueTarget(ScriptBackend& backend) : backend_(backend) {}
        bool ready() override { return true; }
        void press(const key_script::Key& key) override {
            if (key.code == 0)
                push_extended_key(key.scan_code);
            else
                push_key(key.code);
        }
        IndexedPicture picture() override {
            return backend_.console_ ? console_picture(*backend_.console_) : picture_of(screen);
        }
        void abandon() override {}

    private:
        ScriptBackend& backend_;
    };

    enum class Outcome { kPressed, kScriptUsedUp, kTargetDone };

    // Takes the script's steps on `target` up to and including its next key.
    Outcome take_steps(StepTarget& target) {
        while (!script_.at_end()) {
            if (!target.ready()) return Outcome::kTargetDone;
            const key_script::Step step = script_.next();
            if (const auto* key = std::get_if<key_script::Key>(&step)) {
                target.press(*key);
                return Outcome::kPressed;
            }
            if (const auto* shot = std::get_if<key_script::Shot>(&step)) {
                out_dir_->write_shot(shot->name, target.picture());
            } else if (const auto* record = std::get_if<key_script::Record>(&step)) {
                stop_recording();
                if (!record->name.empty()) start_recording(record->name);
            } else if (const auto* clock = std::get_if<key_script::Clock>(&step)) {
                clock_ = clock->seconds;
            } else {
                stop_recording();
                target.abandon();
                std::exit(0);  // {close}: the window's close button
            }
        }
        return target.ready() ? Outcome::kScriptUsedUp : Outcome::kTargetDone;
    }

    [[noreturn]] void give_up(StepTarget& target) {
        stop_recording();
        out_dir_->write_shot("last", target.picture());
        target.abandon();
        std::exit(script::kStatusScriptUsedUp);
    }

    // Frames of the graphics screen only: the text console is left out of
    // recordings.
    void present() {
        if (!console_) recorder_.take(screen, virtual_now_);
        pace_.presented(virtual_now_);
    }

    void start_recording(const std::string& name) {
        recording_path_ = out_dir_->recording_path(name);
        errno = 0;
        if (!recorder_.start(recording_path_, screen, virtual_now_)) script::OutDir::cannot_write(recording_path_);
        title_.set_recording(true);
        write_title();
    }

    void stop_recording() {
        if (!recorder_.recording()) return;
        errno = 0;
        if (!recorder_.stop(virtual_now_)) script::OutDir::cannot_write(recording_path_);
        title_.set_recording(false);
        write_title();
    }

    // OUTDIR/title.txt: the title the window would show now.
    void write_title() { out_dir_->write_title(title_.text(Clock::now())); }

    void transcribe_console() {
        const textmode::TerminalEmulator& terminal = console_->terminal();
        for (int row = 0; row < kTextModeRows; ++row) {
            const std::string text = terminal.row_text(row);
            if (!text.empty()) text_written(text);
        }
    }

    key_script::Script script_;
    std::optional<script::OutDir> out_dir_;
    long long clock_ = 0;
    std::unique_ptr<textmode::TextSession> console_;  // while text mode is up
    WindowTitle title_;
    PaceKeeper pace_;
    Clock::time_point virtual_now_{};
    GifRecorder recorder_;
    std::string recording_path_;
};

}  // namespace

Backend& backend() {
    static ScriptBackend instance;
    return instance;
}

}  // namespace platform
