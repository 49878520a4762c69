// The pace of drawing: what each setting lets be drawn between two settles
// and how long drawing takes, and how the virtual clock keeps in step with
// real time.
#include <gtest/gtest.h>

#include <string>

#include "platform/pace/frame_timer.h"
#include "platform/pace/pace_clock.h"
#include "platform/pace/pace_setting.h"
#include "harness/named_cases.h"

namespace {

using test_cases::PrintTo;

using namespace std::chrono_literals;
using platform::FrameTimer;
using platform::PaceClock;
using platform::PaceSetting;
using Time = PaceClock::Time;

const Time t0 = Time() + 1000s;

// 720 pixels of lines: a millisecond at the default pace.
constexpr int64_t kMillisecondOfLines = 720 * platform::kLinePixelCost;

PaceClock clock_at(std::optional<int64_t> units_per_second) {
    PaceClock clock;
    clock.set_rate(units_per_second);
    clock.restart(t0);
    return clock;
}

struct Setting {
    const char* name;
    std::string presses;  // '+' for Ctrl+F12, '-' for Ctrl+F11
    std::string label;
    int64_t credit;
    std::chrono::nanoseconds plots_take;  // how long kMillisecondOfLines takes
};

class PaceAtSetting : public testing::TestWithParam<Setting> {};

TEST_P(PaceAtSetting, GivesCreditAndSleep) {
    PaceSetting setting;
    for (const char press : GetParam().presses) press == '+' ? setting.faster() : setting.slower();
    EXPECT_EQ(setting.label(), GetParam().label);
    PaceClock clock = clock_at(setting.units_per_second());
    const PaceClock::Settled settled = clock.settle(kMillisecondOfLines, t0);
    EXPECT_EQ(settled.credit, GetParam().credit);
    EXPECT_EQ(settled.resume_at - t0, GetParam().plots_take);
}

const Setting kSettings[] = {
    {"default", "", "", 11'520, 1ms},
    {"doubled", "+", "×2", 23'040, 500us},
    {"halved", "-", "×1/2", 5'760, 2ms},
    {"doubled_and_halved_back", "+-", "", 11'520, 1ms},
    {"fastest_limited", "++++++", "×64", 737'280, 15625ns},
    {"unlimited", "+++++++", "unlimited", PaceClock::kUnlimitedCredit, 0ns},
    {"past_unlimited", "++++++++++", "unlimited", PaceClock::kUnlimitedCredit, 0ns},
    {"back_from_unlimited", "+++++++-", "×64", 737'280, 15625ns},
    {"slowest", "----------", "×1/8", 1'440, 8ms},
};

INSTANTIATE_TEST_SUITE_P(Pace, PaceAtSetting, testing::ValuesIn(kSettings), test_cases::CaseName());

TEST(PaceClock, DrawingNeverRunsAheadOfTheVirtualClock) {
    PaceClock clock = clock_at(platform::kVgaUnitsPerSecond);
    EXPECT_EQ(clock.settle(kMillisecondOfLines, t0).resume_at, t0 + 1ms);
    // Drawn again before any real time passed: the sleep adds up.
    EXPECT_EQ(clock.settle(kMillisecondOfLines, t0).resume_at, t0 + 2ms);
    // Woken a little late: only what is left is slept.
    EXPECT_EQ(clock.settle(kMillisecondOfLines, t0 + 2ms + 300us).resume_at, t0 + 3ms);
}

TEST(PaceClock, BanksNothingOverAWait) {
    PaceClock clock = clock_at(platform::kVgaUnitsPerSecond);
    clock.settle(kMillisecondOfLines, t0);
    clock.restart(t0 + 10s);
    EXPECT_EQ(clock.settle(kMillisecondOfLines, t0 + 10s).resume_at, t0 + 10s + 1ms);
}

TEST(PaceClock, CatchesUpWithSlowDrawingOnlyALittle) {
    PaceClock clock = clock_at(platform::kVgaUnitsPerSecond);
    // Drawing fell a second behind; the clock keeps kMostBehind of it.
    EXPECT_EQ(clock.settle(kMillisecondOfLines, t0 + 1s).resume_at, t0 + 1s);
    const int64_t in_hand = PaceClock::kMostBehind / 1ms * kMillisecondOfLines;
    EXPECT_EQ(clock.settle(in_hand + kMillisecondOfLines, t0 + 1s).resume_at, t0 + 1s + 1ms);
}

TEST(PaceClock, ChangingThePaceKeepsWhatWasDrawn) {
    PaceClock clock = clock_at(platform::kVgaUnitsPerSecond);
    clock.settle(kMillisecondOfLines, t0);
    clock.set_rate(2 * platform::kVgaUnitsPerSecond);
    EXPECT_EQ(clock.settle(kMillisecondOfLines, t0).resume_at, t0 + 1500us);
}

TEST(PaceClock, KeepsTimeOverHoursOfDrawing) {
    PaceClock clock = clock_at(platform::kVgaUnitsPerSecond);
    const int64_t hour = 3600 * platform::kVgaUnitsPerSecond;
    clock.settle(hour, t0);
    EXPECT_EQ(clock.settle(hour + kMillisecondOfLines, t0).resume_at, t0 + 2h + 1ms);
}

TEST(FrameTimer, IsDueOncePerRefresh) {
    FrameTimer frames;
    EXPECT_TRUE(frames.due(t0));
    frames.shown(t0);
    EXPECT_FALSE(frames.due(t0 + 16ms));
    EXPECT_TRUE(frames.due(t0 + 17ms));
    frames.set_refresh_rate(144);
    frames.shown(t0);
    EXPECT_FALSE(frames.due(t0 + 6ms));
    EXPECT_TRUE(frames.due(t0 + 7ms));
}

}  // namespace
