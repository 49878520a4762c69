// random(n), randomize() and the random soup.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "source/mervo.h"
#include "source/random.h"
#include "source/random_source.h"

namespace {

// Hands out chosen draws in turn and counts them.
class ChosenDraws final : public RandomSource {
public:
    explicit ChosenDraws(std::vector<int> draws) : draws_(std::move(draws)) {}
    // The modulo starts the list again when it runs out, while taken_ goes on counting, so taken()
    // gives the total number of draws, not a place in the list.
    int draw() override { return draws_[taken_++ % draws_.size()]; }
    void seed(uint16_t) override {}
    size_t taken() const { return taken_; }

private:
    std::vector<int> draws_;
    size_t taken_ = 0;
};

class WithSource : public ::testing::Test {
protected:
    // The test bodies install a ChosenDraws from their own stack, which is gone by the time this
    // runs; dropping the pointer keeps later tests from drawing through it.
    void TearDown() override { use_random_source(nullptr); }
};

using RandomTest = WithSource;
using SoupTest = WithSource;

TEST_F(RandomTest, ScalesTheDrawDownWithTruncation) {
    struct Case {
        int draw, n, expected;
    };
    // The expected value is draw * n / 32768, rounded down. The pairs sit on either side of a
    // step: 3276 * 10 = 32760 gives 0, 3277 * 10 = 32770 gives 1, and the top draw 32767 still
    // stays below n.
    const Case cases[] = {
        {0, 10, 0}, {3276, 10, 0}, {3277, 10, 1}, {32767, 10, 9}, {16384, 10, 5},
        {0, 8, 0},  {4095, 8, 0},  {4096, 8, 1},  {32767, 8, 7},  {32767, 1, 0},
    };
    for (const Case& c : cases) {
        ChosenDraws source({c.draw});
        use_random_source(&source);
        EXPECT_EQ(random(c.n), c.expected) << "draw " << c.draw << " n " << c.n;
    }
}

TEST_F(RandomTest, BuiltInGeneratorStaysInRangeAndRepeatsForASeed) {
    RandomSource& source = random_source();
    source.seed(4711);
    std::vector<int> first;
    for (int i = 0; i < 2000; ++i) first.push_back(source.draw());
    source.seed(4711);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(source.draw(), first[i]);
    int seen_high = 0;
    for (int v : first) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
        // An OR over the draws comes to 32767 only if each of the 15 bits was set in at least one
        // of them.
        seen_high |= v;
    }
    EXPECT_EQ(seen_high, 32767);  // every bit of the range is reached
    for (int i = 0; i < 5000; ++i) {
        const int r8 = random(8), r10 = random(10);
        ASSERT_TRUE(r8 >= 0 && r8 < 8 && r10 >= 0 && r10 < 10);
    }
}

TEST_F(SoupTest, WalksRowsOneToNinetyEightByColumnsOneToNinetyNine) {
    // Draws 0 to 9 in turn, as random(10) sees them: 3277 * v lands on v.
    std::vector<int> draws;
    for (int v = 0; v < 10; ++v) draws.push_back(3277 * v);
    ChosenDraws source(draws);
    use_random_source(&source);
    auto w = std::make_unique<LiFe>();
    for (int c = 0; c < kGridSize; ++c) w->critters[0][c] = w->critters[99][c] = 1;  // must be left alone
    w->critters[5][5] = 1;                                                         // must be overwritten
    w->get_life();
    // One draw a cell: 98 rows of 99 columns.
    EXPECT_EQ(source.taken(), 9702u);
    int index = 0;
    for (int r = 1; r <= 98; ++r)
        for (int c = 1; c <= 99; ++c, ++index) {
            // The draws go round in tens across row ends: row 1 starts at index 0, row 2 at index
            // 99 and so with a 9. Three values of the ten make a live cell.
            const int v = index % 10;
            ASSERT_EQ(w->critters[r][c], (v == 1 || v == 3 || v == 7) ? 1 : 0) << r << "," << c;
        }
    for (int r = 1; r <= 98; ++r) EXPECT_EQ(w->critters[r][0], 0);
    EXPECT_EQ(w->critters[0][50], 1);
    EXPECT_EQ(w->critters[99][50], 1);
}

TEST_F(SoupTest, IsAboutThirtyPercentAndTwoInARowDiffer) {
    random_source().seed(1);
    auto first = std::make_unique<LiFe>(), second = std::make_unique<LiFe>();
    first->get_life();
    second->get_life();
    int live = 0, differ = 0;
    for (int r = 1; r <= 98; ++r)
        for (int c = 1; c <= 99; ++c) {
            live += first->critters[r][c];
            differ += first->critters[r][c] != second->critters[r][c];
        }
    EXPECT_NEAR(live / 9702.0, 0.30, 0.03);
    // Two independent soups at 30 percent differ in about 2 * 0.3 * 0.7 = 42 percent of the cells,
    // some 4000, so 1000 leaves ample room for chance.
    EXPECT_GT(differ, 1000);
}

}  // namespace
