// What drawing costs in the pace's units: lines by their pixels on the
// screen, putpixel by the call, filled bands and console text nothing; and
// at the default pace, a generation of a run a little more than one refresh
// and the intro about two seconds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "harness/graphics_mode.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/pace/pace_credit.h"
#include "platform/pace/pace_setting.h"
#include "source/mervo.h"
#include "harness/named_cases.h"

namespace {

using test_cases::PrintTo;
using platform::kLinePixelCost;
using platform::kPlotCost;

// The units that `draw` charges. The null backend's credit never runs out
// within a test, so what it gives is what drawing took from it.
int64_t cost_of(const std::function<void()>& draw) {
    platform::pace_settle();
    const int64_t before = platform::pace_credit;
    draw();
    return before - platform::pace_credit;
}

struct Drawing {
    const char* name;
    std::function<void()> draw;
    int64_t cost;
};

class DrawingCost : public testing::TestWithParam<Drawing> {
protected:
    void SetUp() override { ASSERT_TRUE(enter_graphics()); }
};

TEST_P(DrawingCost, ChargesThePace) { EXPECT_EQ(cost_of(GetParam().draw), GetParam().cost); }

const Drawing kDrawings[] = {
    {"line", [] { line(10, 20, 109, 20); }, 100 * kLinePixelCost},
    {"line_partly_off_the_screen", [] { line(-50, 10, 49, 10); }, 50 * kLinePixelCost},
    {"line_wholly_off_the_screen", [] { line(-50, -10, 49, -10); }, 0},
    {"rectangle", [] { rectangle(0, 0, 9, 4); }, (2 * 10 + 2 * 5) * kLinePixelCost},
    {"putpixel", [] { putpixel(5, 5, 14); }, kPlotCost},
    {"putpixel_clipped", [] { putpixel(700, 5, 14); }, kPlotCost},
    {"bar_of_the_whole_screen", [] { bar(0, 0, 639, 479); }, 0},
    {"cleardevice", [] { cleardevice(); }, 0},
    {"console_text_scrolling_the_screen",
     [] {
         gotoxy(1, 30);
         cprintf("%s\n%s\n", "a whole line of console text", "and another");
     },
     0},
};

INSTANTIATE_TEST_SUITE_P(Pace, DrawingCost, testing::ValuesIn(kDrawings), test_cases::CaseName());

TEST(GenerationCost, IsALittleMoreThanARefreshAtTheDefaultPace) {
    ASSERT_TRUE(enter_graphics());
    const auto world = std::make_unique<LiFe>();
    const int64_t generation = cost_of([&] { world->DISPLAY(); });
    // Every generation spans a frame, and a run still shows 55 to 60 a second.
    EXPECT_GT(generation, platform::kUnitsPerRefresh);
    EXPECT_LE(generation * 55, platform::kVgaUnitsPerSecond);
}

TEST(IntroCost, IsAboutTwoSecondsAtTheDefaultPace) {
    ASSERT_TRUE(enter_graphics());
    const double seconds = static_cast<double>(cost_of(DOODLE)) / platform::kVgaUnitsPerSecond;
    EXPECT_GE(seconds, 1.8);
    EXPECT_LE(seconds, 2.2);
}

}  // namespace
