// The samples in the formats Life players share behave as named under
// their rules: run by the program, generation by generation the same as a
// plain simulation written here, and with the figure each is known for.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "source/mervo.h"
#include "source/patterns/pattern_reader.h"
#include "source/patterns/rule_notation.h"
#include "harness/field_cells.h"
#include "harness/pattern_bytes.h"

namespace {

// The field on its own terms: live cells in rows and columns 1 to 98, none
// outside, and a rule by neighbour counts.
Cells next_generation(const Cells& live, const BirthSurvival& rule) {
    std::map<std::pair<int, int>, int> neighbours;
    for (auto [r, c] : live)
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (dr || dc) ++neighbours[{r + dr, c + dc}];
    Cells next;
    for (auto [cell, n] : neighbours) {
        const auto [r, c] = cell;
        if (r < 1 || r > 98 || c < 1 || c > 98) continue;
        const uint16_t counts = live.count(cell) ? rule.survival : rule.birth;
        if (counts >> n & 1) next.insert(cell);
    }
    return next;
}

// A sample loaded as F)ile loads it: its cells, and its rule taken.
struct Loaded {
    std::unique_ptr<LiFe> world = std::make_unique<LiFe>();
    std::optional<BirthSurvival> rule;
};

Loaded load(const std::string& file) {
    Loaded loaded;
    const std::string bytes = sample_pattern(file);
    const PatternRead read = read_pattern(byte_source(bytes), loaded.world->critters);
    EXPECT_EQ(read.problem, "") << file;
    EXPECT_FALSE(read.cut) << file;
    loaded.rule = read.rule;
    if (read.rule) loaded.world->set_rule(*read.rule);
    return loaded;
}

enum class Figure {
    kPeriod,     // back to its shape after `generations`, moved by (rows, cols)
    kDiesAt,     // the last cell dies in generation `generations`
    kTwoCopies,  // after `generations`, two copies of itself, moved by ±(rows, cols)
    kAgrees,     // nothing more than the agreement over `generations`
};

struct Sample {
    const char* file;
    const char* rule;       // the file's rule, or for a file without one the rule it is run under
    bool rule_in_file;
    Figure figure;
    int generations, rows, cols;
};

const Sample kSamples[] = {
    {"glider.rle", "B3/S23", true, Figure::kPeriod, 4, 1, 1},
    {"glider.cells", "B3/S23", false, Figure::kPeriod, 4, 1, 1},
    {"middleweight-spaceship.rle", "B3/S23", true, Figure::kPeriod, 4, 0, 2},
    {"heavyweight-spaceship.rle", "B3/S23", true, Figure::kPeriod, 4, 0, 2},
    {"beacon.cells", "B3/S23", false, Figure::kPeriod, 2, 0, 0},
    {"koks-galaxy.cells", "B3/S23", false, Figure::kPeriod, 8, 0, 0},
    {"tumbler.cells", "B3/S23", false, Figure::kPeriod, 14, 0, 0},
    {"diehard.rle", "B3/S23", true, Figure::kDiesAt, 130, 0, 0},
    {"r-pentomino.rle", "B3/S23", true, Figure::kAgrees, 400, 0, 0},
    {"acorn.rle", "B3/S23", true, Figure::kAgrees, 400, 0, 0},
    {"highlife-replicator.rle", "B36/S23", true, Figure::kTwoCopies, 12, 2, 2},
    {"seeds-spaceship.rle", "B2/S", true, Figure::kPeriod, 1, -1, 0},
    {"figure-eight.lif", "B3/S23", true, Figure::kPeriod, 8, 0, 0},
    {"queen-bee-shuttle.lif", "B3/S23", false, Figure::kPeriod, 30, 0, 0},
};

BirthSurvival rule_named(const char* name) { return std::get<BirthSurvival>(parse_rule(name)); }

TEST(SharedSamplePatterns, BehaveAsNamedUnderTheirRules) {
    for (const Sample& s : kSamples) {
        Loaded loaded = load(s.file);
        LiFe& world = *loaded.world;
        ASSERT_EQ(loaded.rule.has_value(), s.rule_in_file) << s.file;
        const BirthSurvival rule = rule_named(s.rule);
        if (loaded.rule) EXPECT_EQ(bs_name(*loaded.rule), s.rule) << s.file;
        else world.set_rule(rule);  // as S)etup would set it

        ASSERT_TRUE(world.IMPREGNATE()) << s.file;
        const Cells start = live_interior(world);
        Cells expected = start;
        // Oscillators and spaceships run on for a few more periods, so that
        // the agreement covers more than the figure.
        const int run = s.figure == Figure::kPeriod ? 4 * s.generations : s.generations;
        for (int generation = 1; generation <= run; ++generation) {
            expected = next_generation(expected, rule);
            const bool any = world.TEST_TUBE();
            world.IMPREGNATE();
            ASSERT_EQ(live_interior(world), expected) << s.file << " in generation " << generation;
            EXPECT_EQ(any, !expected.empty()) << s.file << " in generation " << generation;
            if (s.figure == Figure::kPeriod && generation <= s.generations) {
                EXPECT_EQ(expected == shifted(start, s.rows, s.cols), generation == s.generations)
                    << s.file << " in generation " << generation;
            }
            if (s.figure == Figure::kDiesAt) {
                EXPECT_EQ(expected.empty(), generation == s.generations) << s.file << " in generation " << generation;
            }
        }
        if (s.figure == Figure::kTwoCopies) {
            Cells copies = shifted(start, s.rows, s.cols);
            copies.merge(shifted(start, -s.rows, -s.cols));
            EXPECT_EQ(expected, copies) << s.file;
        }
    }
}

TEST(SharedSamplePatterns, TumblerIsUpsideDownHalfWay) {
    Loaded loaded = load("tumbler.cells");
    LiFe& world = *loaded.world;
    world.set_rule(rule_named("B3/S23"));
    world.IMPREGNATE();
    const Cells start = live_interior(world);
    for (int generation = 1; generation <= 7; ++generation) {
        world.TEST_TUBE();
        world.IMPREGNATE();
    }
    // The same shape, upside down, though not on the same rows.
    auto shape = [](const Cells& cells) {
        int top = 98, left = 98;
        for (auto [r, c] : cells) top = std::min(top, r), left = std::min(left, c);
        return shifted(cells, -top, -left);
    };
    Cells flipped;
    for (auto [r, c] : start) flipped.insert({-r, c});
    EXPECT_EQ(shape(live_interior(world)), shape(flipped));
    EXPECT_NE(shape(live_interior(world)), shape(start));
}

}  // namespace
