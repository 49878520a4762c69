// Lines and rows of plotted pixels, drawn with one charge where the credit
// covers them: at every settle of the pace the same pixels are on the
// screen and the same was drawn as when each pixel charges on its own, and
// the same credit is left at the end.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "harness/graphics_mode.h"
#include "platform/graphics.h"
#include "platform/null/null_backend.h"
#include "harness/named_cases.h"

namespace {

using platform::kLinePixelCost;
using platform::kPlotCost;
using test_cases::PrintTo;

// Pixels one after another that cost the same, and are all written to the
// screen or all clipped.
struct Stretch {
    int count;
    int64_t cost;
    bool written;
};

struct Settle {
    int64_t drawn;
    int written;  // pixels of the run on the screen by then
    bool operator==(const Settle&) const = default;
};

void PrintTo(const Settle& s, std::ostream* os) { *os << "{drawn " << s.drawn << ", written " << s.written << "}"; }

struct PixelRun {
    const char* name;
    std::function<void()> draw;  // in colour 14 on a cleared screen
    std::vector<Stretch> pixels;
    int64_t credit;  // what each settle gives
};

struct Outcome {
    std::vector<Settle> settles;
    int64_t credit_left;
    int written;
};

// What charging pixel by pixel gives: a settle after each pixel whose
// charge takes the credit below zero.
Outcome pixel_by_pixel(const PixelRun& run) {
    std::vector<Settle> settles;
    int64_t credit = run.credit;
    int written = 0;
    for (const Stretch& s : run.pixels)
        for (int i = 0; i < s.count; ++i) {
            written += s.written;
            if (s.cost == 0) continue;
            credit -= s.cost;
            if (credit < 0) {
                settles.push_back({run.credit - credit, written});
                credit = run.credit;
            }
        }
    return {settles, credit, written};
}

int pixels_written() {
    int n = 0;
    for (const auto& row : platform::screen.pixel)
        for (uint8_t p : row) n += p != 0;
    return n;
}

class PixelRunPace : public testing::TestWithParam<PixelRun> {
protected:
    void SetUp() override {
        ASSERT_TRUE(enter_graphics());
        setcolor(14);
    }
    void TearDown() override {
        platform::null::reset();
        platform::pace_settle();
    }
};

TEST_P(PixelRunPace, SettlesWhereEachPixelsChargeWould) {
    const PixelRun& run = GetParam();
    std::vector<Settle> seen;
    platform::null::pace_with(run.credit, [&](int64_t drawn) { seen.push_back({drawn, pixels_written()}); });
    platform::pace_settle();
    seen.clear();
    run.draw();
    const Outcome expected = pixel_by_pixel(run);
    EXPECT_EQ(seen, expected.settles);
    EXPECT_EQ(platform::pace_credit, expected.credit_left);
    EXPECT_EQ(pixels_written(), expected.written);
}

// A row of cells as a generation shows it: 7 pixels apart from x = 4, the
// last 9 of its 100 past the right edge.
void display_row(int y) {
    putpixel_row(4, y, 7, 100, [](int) { return 14; });
}
const std::vector<Stretch> kDisplayRow = {{91, kPlotCost, true}, {9, kPlotCost, false}};

const PixelRun kRuns[] = {
    {"row_within_the_credit", [] { display_row(72); }, kDisplayRow, 1'000'000},
    {"row_over_several_settles", [] { display_row(72); }, kDisplayRow, 500},
    {"row_costing_the_whole_credit", [] { display_row(72); }, kDisplayRow, 100 * kPlotCost},
    {"row_a_unit_over_the_credit", [] { display_row(72); }, kDisplayRow, 100 * kPlotCost - 1},
    {"row_running_off_the_right",
     [] { putpixel_row(600, 10, 7, 20, [](int) { return 14; }); },
     {{6, kPlotCost, true}, {14, kPlotCost, false}},
     100},
    {"row_above_the_screen", [] { display_row(-1); }, {{100, kPlotCost, false}}, 50},
    {"line_within_the_credit", [] { line(10, 20, 109, 20); }, {{100, kLinePixelCost, true}}, 1'000'000},
    {"line_over_several_settles", [] { line(10, 20, 109, 20); }, {{100, kLinePixelCost, true}}, 100},
    {"line_costing_the_whole_credit", [] { line(10, 20, 109, 20); }, {{100, kLinePixelCost, true}},
     100 * kLinePixelCost},
    {"line_a_unit_over_the_credit", [] { line(10, 20, 109, 20); }, {{100, kLinePixelCost, true}},
     100 * kLinePixelCost - 1},
    {"steep_line_from_above_the_screen", [] { line(5, -30, 25, 69); },
     {{30, 0, false}, {70, kLinePixelCost, true}}, 1000},
    {"steep_line_from_above_within_the_credit", [] { line(5, -30, 25, 69); },
     {{30, 0, false}, {70, kLinePixelCost, true}}, 70 * kLinePixelCost},
    {"line_wholly_off_the_screen", [] { line(-50, -10, 49, -10); }, {{100, 0, false}}, 10},
};

INSTANTIATE_TEST_SUITE_P(Pace, PixelRunPace, testing::ValuesIn(kRuns), test_cases::CaseName());

}  // namespace
