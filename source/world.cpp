// The world: construction with the default rule, clearing, and the
// generation step with its commit.
#include <cstring>

#include "source/mervo.h"

namespace {

constexpr int kFirst = 1, kLast = 98;  // the interior, in rows and columns
constexpr int kWidth = kLast - kFirst + 1;

// The rule as a table from (state, block sum) to the next state, built
// afresh from the eighteen conditions at each step. Only the block sums
// that make some cell live are listed, each with the state that it needs.
struct NextStateTable {
    int16_t sums[10];
    int16_t when_dead[10];  // 1 if a dead cell with this sum comes alive
    int16_t either[10];     // 1 if the live cell's outcome differs from the dead one's
    int count = 0;
};

NextStateTable table_of(const int16_t (&live)[9], const int16_t (&dead)[9]) {
    NextStateTable t;
    for (int16_t sum = 0; sum <= 9; ++sum) {
        bool survive = false, birth = false;
        for (int i = 0; i < 9; ++i) {
            survive |= live[i] == sum;
            birth |= dead[i] == sum;
        }
        if (!survive && !birth) continue;
        t.sums[t.count] = sum;
        t.when_dead[t.count] = birth;
        t.either[t.count] = survive != birth;
        ++t.count;
    }
    return t;
}

// One interior row of the next generation: nine additions per cell from the
// committed rows above, at and below it, then the table. Returns non-zero
// if any cell of the row lives.
__attribute__((target_clones("avx2", "default"))) int16_t step_row(const int16_t* __restrict up,
                                                                    const int16_t* __restrict mid,
                                                                    const int16_t* __restrict down,
                                                                    int16_t* __restrict out,
                                                                    const NextStateTable& table) {
    int16_t sum[kWidth], next[kWidth];
    for (int c = 0; c < kWidth; ++c) {
        const int x = c + kFirst;
        sum[c] = static_cast<int16_t>(up[x - 1] + up[x] + up[x + 1] + mid[x - 1] + mid[x] + mid[x + 1] +
                                      down[x - 1] + down[x] + down[x + 1]);
        next[c] = 0;
    }
    for (int k = 0; k < table.count; ++k) {
        const int16_t s = table.sums[k], when_dead = table.when_dead[k], either = table.either[k];
        for (int c = 0; c < kWidth; ++c) {
            const int16_t state = mid[c + kFirst];
            const int16_t outcome = static_cast<int16_t>(when_dead ^ (state & either));
            next[c] = static_cast<int16_t>(next[c] | ((sum[c] == s) & outcome));
        }
    }
    int16_t any = 0;
    for (int c = 0; c < kWidth; ++c) {
        out[c + kFirst] = next[c];
        any = static_cast<int16_t>(any | next[c]);
    }
    return any;
}

// Copies one interior row; returns non-zero if any cell differed.
__attribute__((target_clones("avx2", "default"))) int16_t commit_row(const int16_t* __restrict from,
                                                                      int16_t* __restrict to) {
    int16_t differ = 0;
    for (int c = kFirst; c <= kLast; ++c) {
        differ = static_cast<int16_t>(differ | (to[c] ^ from[c]));
        to[c] = from[c];
    }
    return differ;
}

}  // namespace

LiFe::LiFe() {
    l1 = l9 = l8 = l7 = l6 = l5 = l4 = l3 = 3;
    l2 = 4;
    d1 = d9 = d8 = d7 = d6 = d5 = d4 = d3 = 3;
    d2 = 4;
    gen = 0;
    choice = 0;
}

void LiFe::INIT() {
    std::memset(critters, 0, sizeof critters);
    std::memset(incubator, 0, sizeof incubator);
    gen = 0;
}

int LiFe::get_passes() { return PASSES; }

int LiFe::TEST_TUBE() {
    const int16_t live[9] = {l1, l2, l3, l4, l5, l6, l7, l8, l9};
    const int16_t dead[9] = {d1, d2, d3, d4, d5, d6, d7, d8, d9};
    const NextStateTable table = table_of(live, dead);
    int16_t any = 0;
    for (row = kFirst; row <= kLast; ++row)
        any = static_cast<int16_t>(
            any | step_row(incubator[row - 1], incubator[row], incubator[row + 1], critters[row], table));
    return any != 0;
}

int LiFe::IMPREGNATE() {
    int16_t changed = 0;
    for (row = kFirst; row <= kLast; ++row)
        changed = static_cast<int16_t>(changed | commit_row(critters[row], incubator[row]));
    return changed != 0;
}
