// When a backend presents frames and how fast a run goes, on machines and
// displays of different speeds: a run of generations drawn as the program
// draws them, through the pace keeper, on a clock of the test's own; for
// the window, which sleeps until the time it is told, and for the page,
// which can only sleep until the display's next refresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics/screen.h"
#include "platform/pace/pace_keeper.h"
#include "platform/pace/pace_setting.h"
#include "harness/named_cases.h"

namespace {

using test_cases::PrintTo;

using namespace std::chrono_literals;
using platform::PaceKeeper;
using Time = PaceKeeper::Time;
using std::chrono::nanoseconds;

// A generation of a run: every cell plotted, then the message box's outline
// drawn, cleared and given the status line, which costs nothing.
constexpr int kCellsPlotted = 100 * 100;
constexpr int kOutlinePixels = 2 * 639 + 2 * 26;
// A run: this many generations, and as many more as half a second takes.
constexpr int kGenerations = 120;
constexpr auto kLeastRunTime = 500ms;
const Time kRunStarts = Time() + 1000s;

struct Machine {
    const char* name;
    int hertz;
    std::string presses;   // '+' for Ctrl+F12, '-' for Ctrl+F11
    nanoseconds per_unit;  // what drawing a unit takes the machine
    nanoseconds presenting;
    nanoseconds wakes_late;      // after every sleep
    nanoseconds busy_elsewhere;  // after every fiftieth sleep, on top
    // Expected:
    bool every_generation_seen;
    double slowest_generations_per_second, fastest_generations_per_second;
    double slowest_frames_per_second, fastest_frames_per_second;
    // The page: its display refreshes this often, whatever the keeper is
    // told; it wakes at refreshes only, at most this often. None: the window.
    int page_display_hertz = 0;
    double most_wakes_per_second = 0;
};

// The page's display: a refresh every 1/hertz of a second, none while the
// page is hidden.
struct PageDisplay {
    int hertz;
    Time hidden_from{}, shown_again{};

    Time next_refresh_after(Time t) const {
        const nanoseconds interval = nanoseconds(1s) / hertz;
        if (t >= hidden_from && t < shown_again) t = shown_again;
        return t - t.time_since_epoch() % interval + interval;
    }
};

struct RunSeen {
    double generations_per_second;
    double frames_per_second;
    double wakes_per_second;
    bool every_generation_seen;  // every status line followed by another one
    std::vector<Time> generation_starts;
};

// Drives the keeper as a backend does, charging as the drawing primitives
// do: a settle whenever the credit runs out.
class SimulatedRun {
public:
    explicit SimulatedRun(const Machine& machine, std::optional<PageDisplay> page = std::nullopt)
        : machine_(machine), page_(page) {
        platform::PaceSetting setting;
        for (const char press : machine.presses) press == '+' ? setting.faster() : setting.slower();
        unlimited_ = !setting.units_per_second();
        keeper_.set_refresh_rate(machine.hertz);
        if (page_) keeper_.set_waking(PaceKeeper::Waking::kAtRefreshes);
        keeper_.set_pace(setting.units_per_second());
        keeper_.restart(now_);
        keeper_.presented(now_);  // the frame of the key that started the run
        shown_at_ = now_;
    }

    RunSeen run(nanoseconds least_time = kLeastRunTime) {
        const Time started = now_;
        std::vector<Time> starts;
        for (generation_ = 0; generation_ < kGenerations || now_ - started < least_time; ++generation_) {
            starts.push_back(now_);
            for (int i = 0; i < kCellsPlotted; ++i) charge(platform::kPlotCost);
            for (int i = 0; i < kOutlinePixels; ++i) charge(platform::kLinePixelCost);
        }
        const double seconds = std::chrono::duration<double>(now_ - started).count();
        bool every_seen = true;
        for (int status = 0; status + 1 < generation_; ++status)
            every_seen = every_seen && statuses_seen_.contains(status);
        return {generation_ / seconds, frames_ / seconds, wakes_ / seconds, every_seen, std::move(starts)};
    }

private:
    void charge(int64_t cost) {
        now_ += machine_.per_unit * cost;
        credit_ -= cost;
        if (credit_ < 0) settle();
    }

    void settle() {
        keeper_.drawn(given_ - credit_);
        for (;;) {
            const PaceKeeper::Step step = keeper_.next(now_);
            switch (step.action) {
                case PaceKeeper::Action::kDraw:
                    credit_ = given_ = step.credit;
                    return;
                case PaceKeeper::Action::kPresent:
                    present();
                    break;
                case PaceKeeper::Action::kSleep:
                    EXPECT_GT(step.wake_at, now_) << "a sleep that ends before it begins";
                    wake_at(page_ ? page_->next_refresh_after(now_) : std::max(now_, step.wake_at));
                    break;
            }
        }
    }

    // As the page presents: unlimited drawing shows its frame at once and
    // lets the page paint it; paced drawing waits for the next refresh when
    // the display has not refreshed since the last frame, which it would
    // never show.
    void present() {
        if (page_ && unlimited_) {
            show();
            return wake_at(now_);
        }
        if (page_ && page_->next_refresh_after(shown_at_) > now_) wake_at(page_->next_refresh_after(now_));
        show();
    }

    void show() {
        // The status line on the screen is the last generation's.
        if (generation_ > 0) statuses_seen_.insert(generation_ - 1);
        ++frames_;
        shown_at_ = now_;
        keeper_.presented(now_);
        now_ += machine_.presenting;
    }

    void wake_at(Time t) {
        now_ = t + machine_.wakes_late;
        if (++wakes_ % 50 == 0) now_ += machine_.busy_elsewhere;
    }

    const Machine& machine_;
    const std::optional<PageDisplay> page_;
    bool unlimited_ = false;
    PaceKeeper keeper_;
    Time now_ = kRunStarts;
    Time shown_at_;
    int64_t credit_ = 0, given_ = 0;
    int generation_ = 0;
    int frames_ = 0;
    long wakes_ = 0;
    std::set<int> statuses_seen_;
};

class PaceOnMachine : public testing::TestWithParam<Machine> {};

TEST_P(PaceOnMachine, PresentsGenerationsAtItsPace) {
    const Machine& machine = GetParam();
    std::optional<PageDisplay> page;
    if (machine.page_display_hertz) page = PageDisplay{.hertz = machine.page_display_hertz};
    const RunSeen seen = SimulatedRun(machine, page).run();
    if (page) {
        EXPECT_LE(seen.wakes_per_second, machine.most_wakes_per_second);
    }
    EXPECT_EQ(seen.every_generation_seen, machine.every_generation_seen);
    EXPECT_GE(seen.generations_per_second, machine.slowest_generations_per_second);
    EXPECT_LE(seen.generations_per_second, machine.fastest_generations_per_second);
    EXPECT_GE(seen.frames_per_second, machine.slowest_frames_per_second);
    EXPECT_LE(seen.frames_per_second, machine.fastest_frames_per_second);
}

constexpr nanoseconds kQuick = 1ns;  // a generation drawn in 0.2 ms, far faster than its pace

// At the default pace a generation takes 201,280 units of 11,520,000 a
// second: 17.5 ms, 57.2 a second, a little more than one 60 Hz refresh.
const Machine kMachines[] = {
    {"quick_at_60_hz", 60, "", kQuick, 300us, 50us, 0ns, true, 55, 57.3, 55, 60.1},
    {"wakes_late_from_every_sleep", 60, "", kQuick, 300us, 200us, 0ns, true, 55, 57.3, 55, 60.1},
    // Time lost is not made up: the run slows down, and still shows all.
    {"slow_to_present", 60, "", kQuick, 4ms, 50us, 0ns, true, 40, 50, 55, 60.1},
    {"busy_elsewhere", 60, "", kQuick, 300us, 50us, 20ms, true, 30, 50, 30, 60.1},
    {"busy_elsewhere_presenting_at_once", 60, "", kQuick, 0ns, 50us, 7ms, true, 40, 57.3, 40, 60.1},
    {"slower_than_the_pace", 60, "", 125ns, 300us, 50us, 0ns, true, 35, 39.8, 55, 60.1},
    // A slower display slows the pace; a faster one shows more frames.
    {"display_at_30_hz", 30, "", kQuick, 300us, 50us, 0ns, true, 27.5, 28.7, 27.5, 30.1},
    {"display_at_144_hz", 144, "", kQuick, 300us, 50us, 0ns, true, 52, 57.3, 125, 144.1},
    {"slowest_pace", 60, "---", kQuick, 300us, 50us, 0ns, true, 7, 7.2, 55, 60.1},
    // Faster paces let generations go by between two frames.
    {"doubled_pace", 60, "+", kQuick, 300us, 50us, 0ns, false, 105, 114.6, 55, 60.1},
    // A generation drawn in 0.4 ms, and frames still once per refresh.
    {"unlimited", 60, "+++++++", 2ns, 300us, 50us, 0ns, false, 2000, 2500, 55, 60.1},
    // The page wakes once per refresh, a refresh's worth drawn at each, and
    // keeps the pace on a display of any rate, which it cannot know. It
    // draws a refresh ahead, which over a run of two seconds or more is a
    // little more than its pace: 57.7 a second at most.
    {"page_at_60_hz", 60, "", kQuick, 300us, 50us, 0ns, true, 55, 57.7, 55, 60.1, 60, 60.1},
    {"page_waking_late", 60, "", kQuick, 300us, 2ms, 0ns, true, 55, 57.7, 55, 60.1, 60, 60.1},
    {"page_busy_elsewhere", 60, "", kQuick, 300us, 50us, 20ms, true, 40, 57.7, 40, 60.1, 60, 60.1},
    {"page_slower_than_the_pace", 60, "", 125ns, 300us, 50us, 0ns, true, 35, 39.8, 55, 60.1, 60, 60.1},
    {"page_on_a_144_hz_display", 60, "", kQuick, 300us, 50us, 0ns, true, 52, 57.7, 125, 144.1, 144, 144.1},
    // A refresh's worth at each of 30: 28.6 a second, and the head start.
    {"page_on_a_30_hz_display", 60, "", kQuick, 300us, 50us, 0ns, true, 27.5, 28.9, 27.5, 30.1, 30, 30.1},
    {"page_unlimited", 60, "+++++++", 2ns, 300us, 50us, 0ns, false, 2000, 2500, 55, 60.1, 60, 60.1},
};

INSTANTIATE_TEST_SUITE_P(Pace, PaceOnMachine, testing::ValuesIn(kMachines), test_cases::CaseName());

// A hidden page gets no refreshes: the run waits, and once the page is
// shown again it goes on from where it was, at its pace, without drawing
// faster to make up for the time lost.
TEST(PaceOfThePage, WaitsWhileHiddenAndGoesOnWithoutCatchingUp) {
    const Machine page{"page", 60, "", kQuick, 300us, 50us, 0ns, true, 0, 0, 0, 0, 60, 0};
    const Time hidden_from = kRunStarts + 500ms, shown_again = hidden_from + 3s;
    const RunSeen seen =
        SimulatedRun(page, PageDisplay{.hertz = 60, .hidden_from = hidden_from, .shown_again = shown_again}).run(5s);
    const auto started_within = [&](Time from, Time until) {
        return std::count_if(seen.generation_starts.begin(), seen.generation_starts.end(),
                             [&](Time t) { return t >= from && t < until; });
    };
    // At most the one whose start was drawn ahead of the last refresh.
    EXPECT_LE(started_within(hidden_from, shown_again), 1);
    const auto second_after = started_within(shown_again, shown_again + 1s);
    EXPECT_GE(second_after, 55);
    EXPECT_LE(second_after, 58);
    EXPECT_TRUE(seen.every_generation_seen);
}

TEST(PaceKeeper, StopsDrawingWhereAFrameIsDue) {
    PaceKeeper keeper;
    const Time t0 = Time() + 1000s;
    keeper.set_pace(platform::kVgaUnitsPerSecond);
    keeper.restart(t0);
    keeper.presented(t0);
    const int64_t per_frame = platform::kUnitsPerRefresh;
    keeper.drawn(per_frame - 100);
    // Asked far too late: the drawing due by now is lost, not banked.
    const PaceKeeper::Step late = keeper.next(t0 + 1s);
    ASSERT_EQ(late.action, PaceKeeper::Action::kPresent);
    keeper.presented(t0 + 1s);
    const PaceKeeper::Step after = keeper.next(t0 + 1s);
    ASSERT_EQ(after.action, PaceKeeper::Action::kDraw);
    EXPECT_EQ(after.credit, platform::kVgaUnitsPerSecond / 1000);
    // Drawing up to a frame's worth, then the credit ends where it is done.
    keeper.drawn(per_frame - 50);
    const PaceKeeper::Step sleep = keeper.next(t0 + 1s);
    ASSERT_EQ(sleep.action, PaceKeeper::Action::kSleep);
    const PaceKeeper::Step rest = keeper.next(sleep.wake_at);
    ASSERT_EQ(rest.action, PaceKeeper::Action::kDraw);
    EXPECT_EQ(rest.credit, 50);
}

}  // namespace
