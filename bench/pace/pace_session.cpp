#include "bench/pace/pace_session.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/pace/message_box.h"
#include "bench/pace/run_watch.h"
#include "bench/pace/screen_checks.h"
#include "bench/pace/window_frames.h"
#include "harness/random_run.h"
#include "harness/window/child_process.h"
#include "harness/window/picture_difference.h"
#include "harness/window/process_info.h"
#include "harness/window/test_window.h"
#include "harness/window/xvfb_server.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kPasses = 600;
constexpr int kAimedGenerationsPerSecond = 60;
// How long the program may take to show each screen before measuring gives up.
constexpr auto kPatience = 20s;
// A run is over when the window shows no new frame for this long.
constexpr std::chrono::milliseconds kQuietAfterARun = 1s;
constexpr auto kWaitingSpan = 10s;

constexpr WindowRect kWholeScreen{.left = 0, .top = 0, .width = 640, .height = 480};
// The title panel's outline runs from (50, 190) to (589, 250).
constexpr WindowRect kTitlePanel{.left = 50, .top = 190, .width = 540, .height = 61};

double seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

// Clock ticks of CPU used over `span_seconds`, as a percentage of one
// processor.
double cpu_percent(long ticks, double span_seconds) { return 100.0 * ticks / sysconf(_SC_CLK_TCK) / span_seconds; }

// Whether `screen` shows the field that R)andom's run ends with: the soup
// drawn from the seed start-up took, the clock's second at some time from
// `earliest` to `latest`, after all the run's passes.
bool shows_last_generation(const RgbImage& screen, const std::vector<uint32_t>& palette, std::time_t earliest,
                           std::time_t latest) {
    const platform::IndexedPicture shown = picture_in(screen, {}, palette);
    for (std::time_t second = earliest; second <= latest; ++second)
        if (cells_difference(shown, *random_run(static_cast<uint16_t>(second & 0xFFFF), kPasses)).empty())
            return true;
    return false;
}

class PaceSession {
public:
    explicit PaceSession(const ReferencePictures& references) : references_(references) {}

    PaceFigures measure() {
        if (start() && intro() && reach_passes_prompt() && run()) wait_at_menu();
        if (window_) window_->close();
        if (program_) program_->wait(5s);
        return figures_;
    }

private:
    bool stop(const std::string& why) {
        figures_.note = why;
        return false;
    }

    // From starting the program to its window's first frame that shows
    // anything but black.
    bool start() {
        server_ = std::make_unique<XvfbServer>("1024x768");
        if (server_->display().empty()) return stop("Xvfb did not start; the program could not run");
        frames_ = std::make_unique<WindowFrames>(server_->display());
        if (const std::string trouble = frames_->trouble(); !trouble.empty()) return stop(trouble);
        const auto started = Clock::now();
        seeded_from_ = std::time(nullptr);
        program_ = std::make_unique<ChildProcess>(
            ChildOptions{.argv = {MERVO_WINDOWED}, .environment = {{"DISPLAY", server_->display()}}});
        if (!frames_->find_window("Life Simulation Program", started + kPatience))
            return stop("the program's window did not come");
        const auto first = frames_->first_frame_showing(kWholeScreen, shows_anything, started + kPatience);
        if (!first) return stop("the program's window stayed black");
        figures_.program_ran = true;
        figures_.start_to_first_frame_seconds = seconds(*first - started);
        first_frame_ = *first;
        return true;
    }

    // From the first frame to the one that completes the title panel: the
    // program then waits for a key.
    bool intro() {
        const auto panel = first_frame_with(references_.title_panel, kTitlePanel);
        if (!panel) return stop("the title panel did not show");
        // The intro takes its seed as it starts, before the panel.
        seeded_by_ = std::time(nullptr);
        figures_.intro_seconds = seconds(*panel - first_frame_);
        return true;
    }

    bool reach_passes_prompt() {
        window_ = TestWindow::find(*server_, kPatience);
        if (!window_) return stop("xdotool did not find the window");
        window_->press("x");
        if (!first_frame_with(references_.main_screen, kWholeScreen))
            return stop("the main screen did not show after the title panel");
        window_->press("R");
        if (!box_shows([](const MessageBoxView& box) { return box.passes_prompt; }))
            return stop("R gave no passes prompt");
        const std::string passes = std::to_string(kPasses);
        window_->type(passes);
        if (!box_shows([&](const MessageBoxView& box) { return box.text.ends_with(passes); }))
            return stop("the pass count typed did not show at the prompt");
        return true;
    }

    // When the window first showed `area` of `picture`.
    std::optional<Clock::time_point> first_frame_with(const platform::IndexedPicture& picture, WindowRect area) {
        return frames_->first_frame_showing(
            area, [&](const RgbImage& shot) { return shows_area_of(shot, picture, area); }, Clock::now() + kPatience);
    }

    bool box_shows(const std::function<bool(const MessageBoxView&)>& wanted) {
        return frames_
            ->first_frame_showing(
                kMessageBoxRows,
                [&](const RgbImage& rows) { return wanted(message_box_in(rows, references_.main_screen.palette)); },
                Clock::now() + kPatience)
            .has_value();
    }

    // From Return to the frame that shows the message box painted empty
    // after the last generation, every frame between read for the
    // generation its status line shows.
    bool run() {
        // Four times what the run takes at the aimed pace, and then some.
        const auto deadline =
            Clock::now() + std::chrono::seconds(4 * (kPasses + 1) / kAimedGenerationsPerSecond) + kPatience;
        // Straight to the focused window, without xdotool's focusing and
        // delays: the key is sent a few milliseconds after this time.
        const long ticks_before = cpu_ticks(program_->pid());
        const auto returned = Clock::now();
        server_->run("xdotool key --delay 0 Return");
        const RunSeen seen = watch_run(*frames_, references_.main_screen.palette, returned, kQuietAfterARun, deadline);
        if (!seen.went_quiet) return stop("the run did not end");
        if (seen.generations.empty()) return stop("no frame of the run showed a generation");
        if (!seen.ended_blank) return stop("the run ended without clearing the message box");
        const int drawn = generations_drawn(seen, kPasses);
        if (drawn <= kPasses) figures_.note = "the run ended early, at generation " + std::to_string(drawn - 1);
        const double took = seconds(seen.last_frame - returned);
        figures_.generations_per_second = drawn / took;
        figures_.frames_per_second = seen.frames / took;
        figures_.running_cpu_percent = cpu_percent(cpu_ticks(program_->pid()) - ticks_before, took);
        // The window still shows the run's last frame: the run went quiet.
        const bool last_by_its_cells = !seen.generations.contains(drawn - 1) &&
                                       shows_last_generation(frames_->read(kWholeScreen),
                                                             references_.main_screen.palette, seeded_from_, seeded_by_);
        figures_.generations_seen =
            GenerationsSeen{.seen = static_cast<int>(seen.generations.size()) + (last_by_its_cells ? 1 : 0),
                            .drawn = drawn,
                            .last_by_its_cells = last_by_its_cells,
                            .frames_box_cleared = seen.frames_box_cleared,
                            .frames_unread = seen.frames_unread};
        return true;
    }

    void wait_at_menu() {
        const pid_t pid = program_->pid();
        const long before = cpu_ticks(pid);
        const auto from = Clock::now();
        std::this_thread::sleep_for(kWaitingSpan);
        const long used = cpu_ticks(pid) - before;
        if (has_ended(pid)) {
            stop("the program ended while waiting at the menu");
            return;
        }
        figures_.waiting_cpu_percent = cpu_percent(used, seconds(Clock::now() - from));
    }

    const ReferencePictures& references_;
    PaceFigures figures_;
    // In this order, so that they go in the reverse one: the program and
    // the connection before the server.
    std::unique_ptr<XvfbServer> server_;
    std::unique_ptr<ChildProcess> program_;
    std::unique_ptr<WindowFrames> frames_;
    std::optional<TestWindow> window_;
    Clock::time_point first_frame_;
    // The clock's seconds between which the program took its random seed.
    std::time_t seeded_from_ = 0, seeded_by_ = 0;
};

}  // namespace

PaceFigures measure_pace(const ReferencePictures& references) { return PaceSession(references).measure(); }
