// The world: its defaults, the generation step and the commit.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "harness/cell_list.h"
#include "source/mervo.h"

namespace {

// These tests drive LiFe through its cycle of step and commit. TEST_TUBE works out the next
// generation from incubator, writes it to critters and tells whether anything lives; IMPREGNATE
// carries critters over to incubator and tells whether anything changed. A seed must therefore be
// committed before the first step, and each step before the next. Only rows and columns 1 to 98
// take part; the ring at 0 and 99 counts as dead. Fixed patterns come first, then random worlds
// are compared with a separately written model.
std::array<int16_t*, 9> live_conditions(LiFe& w) { return {&w.l1, &w.l2, &w.l3, &w.l4, &w.l5, &w.l6, &w.l7, &w.l8, &w.l9}; }
std::array<int16_t*, 9> dead_conditions(LiFe& w) { return {&w.d1, &w.d2, &w.d3, &w.d4, &w.d5, &w.d6, &w.d7, &w.d8, &w.d9}; }

void set_all(const std::array<int16_t*, 9>& conditions, int16_t value) {
    for (int16_t* c : conditions) *c = value;
}

// A world seeded with `cells` and committed, ready to step.
std::unique_ptr<LiFe> committed_world(const CellList& cells) {
    auto w = std::make_unique<LiFe>();
    for (auto [r, c] : cells) w->critters[r][c] = 1;
    // The step reads incubator, so without this commit the first step would see an empty world.
    w->IMPREGNATE();
    return w;
}

// Lists the cells row by row, then by column. Expected lists are compared element by element and
// must be in the same order.
CellList live_interior(const LiFe& w) {
    CellList cells;
    for (int r = 1; r <= 98; ++r)
        for (int c = 1; c <= 98; ++c)
            if (w.critters[r][c] == 1) cells.emplace_back(r, c);
    return cells;
}

TEST(World, StartsWithTheDefaultRuleAndEverythingElseZero) {
    auto w = std::make_unique<LiFe>();
    // A live condition counts the whole 3x3 block, the cell included, so 3 and 4 mean survival
    // with two or three neighbours. A dead cell adds nothing to its block, so there 3 and 4 mean
    // birth from three or four neighbours. The repeated 3s add no further condition.
    const int16_t expected[9] = {3, 4, 3, 3, 3, 3, 3, 3, 3};
    auto live = live_conditions(*w), dead = dead_conditions(*w);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(*live[i], expected[i]) << "l" << i + 1;
        EXPECT_EQ(*dead[i], expected[i]) << "d" << i + 1;
    }
    EXPECT_EQ(w->gen, 0);
    EXPECT_EQ(w->choice, 0);
    EXPECT_EQ(w->get_passes(), 0);
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c) ASSERT_TRUE(w->critters[r][c] == 0 && w->incubator[r][c] == 0);
}

TEST(World, InitClearsGridsAndGenerationButKeepsPassesAndRule) {
    auto w = committed_world({{0, 5}, {99, 99}, {50, 50}});
    // Corners are set as well, so the check below covers the border ring and not just the cells
    // that a step uses.
    w->critters[0][0] = w->critters[99][0] = 1;
    w->PASSES = 50;
    w->gen = 17;
    // One dead and one live condition are moved off their default of 3, so an INIT that reset the
    // rule would be noticed.
    w->d4 = -1;
    w->l9 = 8;
    w->INIT();
    EXPECT_EQ(w->PASSES, 50);
    EXPECT_EQ(w->get_passes(), 50);
    EXPECT_EQ(w->gen, 0);
    EXPECT_EQ(w->d4, -1);
    EXPECT_EQ(w->l9, 8);
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c) ASSERT_TRUE(w->critters[r][c] == 0 && w->incubator[r][c] == 0);
}

// `step_result` is 1 when at least one cell lives after the step, whether or not anything changed.
// `next` must be in the order of live_interior.
struct StepCase {
    const char* name;
    CellList seed;
    void (*rule)(LiFe&);  // changes to the default rule, or nullptr
    int step_result;
    CellList next;
};

void all_live_conditions_zero(LiFe& w) { set_all(live_conditions(w), 0); }
// A dead cell has 0 to 8 live neighbours, so not even 9 can match. The values at both ends of
// int16_t are there to show that extreme conditions are harmless to the comparison.
void dead_conditions_never_match(LiFe& w) {
    const int16_t never[9] = {-1, 10, 32767, -1, 10, 32767, -32768, 9, 10};
    auto dead = dead_conditions(w);
    for (int i = 0; i < 9; ++i) *dead[i] = never[i];
}
// Leaves the live conditions at 3 and 4, so only birth from four neighbours is lost.
void classic_rule(LiFe& w) { set_all(dead_conditions(w), 3); }

// In the case of four orthogonal neighbours, the empty cell 30,30 sees four live cells and is born
// by condition 4; each of the four has two live neighbours, a block of 3, and survives. Under
// classic_rule the same seed has no birth at the centre and stands still.
const StepCase kStepCases[] = {
    {"all dead stays dead", {}, nullptr, 0, {}},
    {"a lone cell dies and nothing is born", {{50, 50}}, nullptr, 0, {}},
    {"the block stands still", {{10, 10}, {10, 11}, {11, 10}, {11, 11}}, nullptr, 1,
     {{10, 10}, {10, 11}, {11, 10}, {11, 11}}},
    {"a row blinker turns into a column", {{20, 19}, {20, 20}, {20, 21}}, nullptr, 1, {{19, 20}, {20, 20}, {21, 20}}},
    {"a column blinker turns into a row", {{19, 20}, {20, 20}, {21, 20}}, nullptr, 1, {{20, 19}, {20, 20}, {20, 21}}},
    {"four orthogonal neighbours give a birth", {{29, 30}, {31, 30}, {30, 29}, {30, 31}}, nullptr, 1,
     {{29, 30}, {30, 29}, {30, 30}, {30, 31}, {31, 30}}},
    {"the classic rule keeps the tub still", {{29, 30}, {31, 30}, {30, 29}, {30, 31}}, classic_rule, 1,
     {{29, 30}, {30, 29}, {30, 31}, {31, 30}}},
    {"with all live conditions 0 no live cell survives", {{10, 10}, {10, 11}, {11, 10}, {11, 11}},
     all_live_conditions_zero, 0, {}},
    {"dead conditions -1, 10, 32767 never match", {{20, 19}, {20, 20}, {20, 21}}, dead_conditions_never_match, 1,
     {{20, 20}}},
};

class Step : public ::testing::TestWithParam<StepCase> {};

TEST_P(Step, GivesTheNextGeneration) {
    const StepCase& c = GetParam();
    auto w = committed_world(c.seed);
    if (c.rule) c.rule(*w);
    EXPECT_EQ(w->TEST_TUBE(), c.step_result);
    EXPECT_EQ(live_interior(*w), c.next);
}

INSTANTIATE_TEST_SUITE_P(Cases, Step, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so spaces, commas and signs are replaced. Names must still
                             // differ after that: two that differ only in punctuation would clash.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(Step, DeadConditionZeroFillsEveryEmptyBlock) {
    auto w = committed_world({{50, 50}});
    // An empty cell with no live neighbours is now born. The eight cells around the seed see one
    // neighbour, which matches nothing, and the seed's own block of 1 does not let it survive.
    w->d9 = 0;
    EXPECT_EQ(w->TEST_TUBE(), 1);
    int live = 0;
    for (int r = 1; r <= 98; ++r)
        for (int c = 1; c <= 98; ++c) live += w->critters[r][c];
    EXPECT_EQ(live, 98 * 98 - 9);  // all but the lone cell's block, which dies
    EXPECT_EQ(w->critters[50][50], 0);
    EXPECT_EQ(w->critters[49][49], 0);
}

TEST(Step, BorderRingOfCrittersTakesNoPartAndIsNotWritten) {
    // A live border in critters would give the cells of row 1 three more
    // neighbours each if the step read it; it reads incubator's dead one.
    auto w = committed_world({{1, 10}, {1, 11}, {2, 10}});
    // The ring is set after the commit, so it is live in critters while incubator still has it
    // dead.
    for (int c = 0; c < kGridSize; ++c) w->critters[0][c] = w->critters[99][c] = 1;
    for (int r = 0; r < kGridSize; ++r) w->critters[r][0] = w->critters[r][99] = 1;
    w->TEST_TUBE();
    EXPECT_EQ(w->critters[2][11], 1);  // the block completes
    EXPECT_EQ(w->critters[0][10], 1);  // the border stays as the loader left it
    EXPECT_EQ(w->critters[99][99], 1);
    // The birth at 2,11 is the change reported here. The live ring is not carried over, as the
    // loops below check.
    EXPECT_EQ(w->IMPREGNATE(), 1);
    for (int c = 0; c < kGridSize; ++c) ASSERT_TRUE(w->incubator[0][c] == 0 && w->incubator[99][c] == 0);
    for (int r = 0; r < kGridSize; ++r) ASSERT_TRUE(w->incubator[r][0] == 0 && w->incubator[r][99] == 0);
}

TEST(Commit, ReportsWhetherAnythingChanged) {
    // The still block: the step lives, the commit changes nothing.
    auto block = committed_world({{10, 10}, {10, 11}, {11, 10}, {11, 11}});
    // The two results answer different questions: the step returns 1 because cells live, the
    // commit 0 because none differs from the generation before.
    EXPECT_EQ(block->TEST_TUBE(), 1);
    EXPECT_EQ(block->IMPREGNATE(), 0);

    // The blinker changes at every commit.
    auto blinker = committed_world({{20, 19}, {20, 20}, {20, 21}});
    for (int generation = 0; generation < 4; ++generation) {
        EXPECT_EQ(blinker->TEST_TUBE(), 1);
        EXPECT_EQ(blinker->IMPREGNATE(), 1) << "generation " << generation;
    }
    // A second commit with no step in between finds nothing new.
    EXPECT_EQ(blinker->IMPREGNATE(), 0);
}

TEST(Commit, SeedOnlyInTheBorderRingCommitsNothing) {
    auto w = std::make_unique<LiFe>();
    w->critters[0][5] = w->critters[99][50] = w->critters[40][0] = w->critters[40][99] = 1;
    // Nothing in the interior differs, and cells in the ring do not count as a change.
    EXPECT_EQ(w->IMPREGNATE(), 0);
}

// An independent model of the rule: neighbours counted with wrap-free
// bounds checks, the conditions as sets.
std::vector<int16_t> model_step(const std::vector<int16_t>& grid, const std::set<int>& live, const std::set<int>& dead) {
    // Results go to a separate grid, so no cell sees a neighbour that has already been updated.
    // The border is never written and stays 0.
    std::vector<int16_t> next(grid.size(), 0);
    auto at = [&](int r, int c) { return (r < 1 || r > 98 || c < 1 || c > 98) ? 0 : grid[r * 100 + c]; };
    for (int r = 1; r <= 98; ++r)
        for (int c = 1; c <= 98; ++c) {
            int neighbours = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    if (dr || dc) neighbours += at(r + dr, c + dc);
            const bool alive = at(r, c) == 1;
            // count gives 1 or 0 on a set, so a condition given twice has no more effect than one
            // given once. The + 1 adds the live cell itself, as live conditions count the whole
            // block.
            next[r * 100 + c] = alive ? live.count(neighbours + 1) : dead.count(neighbours);
        }
    return next;
}

TEST(Step, AgreesWithAnIndependentModelOverRandomSoupsAndRules) {
    // The fixed seed gives the same worlds and rules at every run, so a reported trial and
    // generation can be reached again.
    std::mt19937 rng(12345);
    // 0 to 9 covers each possible block count, while -1 and 10 can never match. The repeated 3s
    // and 9 make those values more likely to be drawn.
    const int16_t pool[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 0, -1, 10, 3, 3};
    for (int trial = 0; trial < 40; ++trial) {
        auto w = std::make_unique<LiFe>();
        std::set<int> live, dead;
        // Each drawn value goes to the world and to the model's set in one expression, so both
        // follow the same rule.
        for (int16_t* l : live_conditions(*w)) live.insert(*l = pool[rng() % std::size(pool)]);
        for (int16_t* d : dead_conditions(*w)) dead.insert(*d = pool[rng() % std::size(pool)]);
        std::vector<int16_t> model(100 * 100, 0);
        // Each interior cell starts alive with a chance of about 30 in 100, the same in world and
        // model.
        for (int r = 1; r <= 98; ++r)
            for (int c = 1; c <= 98; ++c) model[r * 100 + c] = w->critters[r][c] = rng() % 100 < 30;
        w->IMPREGNATE();
        for (int generation = 0; generation < 25; ++generation) {
            model = model_step(model, live, dead);
            bool any = false;
            for (int16_t v : model) any |= v != 0;
            // Fatal, as is the cell check below: after a first difference, later generations would
            // only repeat its effects.
            ASSERT_EQ(w->TEST_TUBE(), any ? 1 : 0) << "trial " << trial << " generation " << generation;
            for (int r = 1; r <= 98; ++r)
                for (int c = 1; c <= 98; ++c)
                    ASSERT_EQ(w->critters[r][c], model[r * 100 + c])
                        << "trial " << trial << " generation " << generation << " at " << r << "," << c;
            // Makes this generation the one that the next step reads; without it the world would
            // fall behind the model.
            w->IMPREGNATE();
        }
    }
}

}  // namespace
