// Every sample pattern does what its name says under the rule it is meant
// for: it comes back to its own shape after its period, shifted as a
// spaceship moves or in place as an oscillator stays.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "source/mervo.h"
#include "source/patterns/pattern_reader.h"
#include "harness/field_cells.h"
#include "harness/pattern_bytes.h"

namespace {

// Loads sample files into a LiFe world, steps it and compares the live interior cells with those
// at the start. IMPREGNATE runs once before the start is taken, and then TEST_TUBE followed by
// IMPREGNATE makes one generation, so cells are read at the same point of the cycle. A change of
// rule comes before that first IMPREGNATE. Patterns that return after a period share one table;
// the glider gun, whose cell count grows, has a test of its own.
std::unique_ptr<LiFe> world_from(const std::string& file) {
    auto world = std::make_unique<LiFe>();
    const std::string bytes = sample_pattern(file);
    load_pattern(byte_source(bytes), world->critters);
    return world;
}

enum class Rule { kDefault, kClassic };

struct Sample {
    const char* file;
    Rule rule;
    int period;
    int rows_moved, cols_moved;
};

const Sample kSamples[] = {
    {"glider.txt", Rule::kClassic, 4, 1, 1},
    {"lightweight-spaceship.txt", Rule::kClassic, 4, 0, 2},
    {"lightweight-spaceship.txt", Rule::kDefault, 4, 0, 2},
    {"pulsar.txt", Rule::kClassic, 3, 0, 0},
    {"pentadecathlon.txt", Rule::kClassic, 15, 0, 0},
    {"toad.txt", Rule::kClassic, 2, 0, 0},
    {"toad.txt", Rule::kDefault, 2, 0, 0},
};

TEST(SamplePatterns, BehaveAsNamed) {
    for (const Sample& s : kSamples) {
        auto w = world_from(s.file);
        if (s.rule == Rule::kClassic) w->d2 = 3;  // S)etup's nine dead conditions 3: birth on three only
        ASSERT_TRUE(w->IMPREGNATE()) << s.file;
        const Cells start = live_interior(*w);
        for (int generation = 1; generation <= s.period; ++generation) {
            ASSERT_TRUE(w->TEST_TUBE()) << s.file;
            w->IMPREGNATE();
            const Cells now = live_interior(*w);
            if (generation < s.period) {
                // Keeps the table from naming a multiple of the true period: a toad listed with
                // period 4 would already match at generation 2 and fail here.
                EXPECT_NE(now, shifted(start, s.rows_moved, s.cols_moved)) << s.file << " before its period";
            }
        }
        EXPECT_EQ(live_interior(*w), shifted(start, s.rows_moved, s.cols_moved)) << s.file;
    }
}

TEST(SamplePatterns, GliderGunFiresAGliderEveryThirtyGenerations) {
    auto w = world_from("gosper-glider-gun.txt");
    w->d2 = 3;
    w->IMPREGNATE();
    const Cells start = live_interior(*w);
    // Cuts out the box in which the gun itself lies, so that gliders on their way do not disturb
    // the comparison with the start.
    auto gun_part = [](const Cells& cells) {
        Cells gun;
        for (auto [r, c] : cells)
            if (r >= 5 && r <= 13 && c >= 2 && c <= 37) gun.insert({r, c});
        return gun;
    };
    for (int volley = 1; volley <= 4; ++volley) {
        for (int g = 0; g < 30; ++g) {
            w->TEST_TUBE();
            w->IMPREGNATE();
        }
        const Cells now = live_interior(*w);
        EXPECT_EQ(gun_part(now), start) << "volley " << volley;
        // A glider has five cells, so after volley 4 there must be 20 more than at the start. The
        // sum also fails if an earlier glider has been lost or broken up by then.
        EXPECT_EQ(now.size(), start.size() + 5u * volley) << "volley " << volley;
    }
}

}  // namespace
