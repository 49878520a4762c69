// The world: construction with the default rule, clearing, and the
// generation step with its commit.
#include <cstring>

#include "source/mervo.h"
#include "source/patterns/rule_notation.h"
#include "source/vector_variants.h"

namespace {

constexpr int kFirst = kInteriorFirst, kLast = kInteriorLast;

// The rule as a table from (state, block sum) to the next state, built
// afresh from the eighteen conditions at each step: bit s of `when_dead`
// tells whether a dead cell with block sum s comes alive, and bit s of
// `when_live ^ when_dead` where a live cell's fate differs from that.
struct NextStateTable {
    uint32_t when_dead = 0;
    uint32_t differs = 0;
};

NextStateTable table_of(const Conditions& conditions) {
    uint32_t when_live = 0, when_dead = 0;
    for (int sum = 0; sum <= 9; ++sum)
        for (int i = 0; i < 9; ++i) {
            if (conditions.live[i] == sum) when_live |= 1u << sum;
            if (conditions.dead[i] == sum) when_dead |= 1u << sum;
        }
    return {when_dead, when_live ^ when_dead};
}

// The next generation of the interior: nine additions per cell from the
// committed block around it, then the table, with no branch per cell.
// Returns non-zero if any cell lives.
MERVO_VECTOR_VARIANTS int16_t step_interior(const int16_t (*__restrict from)[kGridSize],
                                            int16_t (*__restrict to)[kGridSize], NextStateTable table) {
    int16_t any = 0;
    for (int r = kFirst; r <= kLast; ++r) {
        const int16_t *up = from[r - 1], *mid = from[r], *down = from[r + 1];
        for (int x = kFirst; x <= kLast; ++x) {
            const int16_t sum = static_cast<int16_t>(up[x - 1] + up[x] + up[x + 1] + mid[x - 1] + mid[x] +
                                                     mid[x + 1] + down[x - 1] + down[x] + down[x + 1]);
            const uint32_t rule = table.when_dead ^ (-static_cast<uint32_t>(mid[x]) & table.differs);
            const int16_t next = static_cast<int16_t>((rule >> sum) & 1u);
            to[r][x] = next;
            any = static_cast<int16_t>(any | next);
        }
    }
    return any;
}

// Copies the interior; returns non-zero if any cell differed.
MERVO_VECTOR_VARIANTS int16_t commit_interior(const int16_t (*__restrict from)[kGridSize],
                                              int16_t (*__restrict to)[kGridSize]) {
    int16_t differ = 0;
    for (int r = kFirst; r <= kLast; ++r)
        for (int x = kFirst; x <= kLast; ++x) {
            differ = static_cast<int16_t>(differ | (to[r][x] ^ from[r][x]));
            to[r][x] = from[r][x];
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

// The step and the commit walk the grid with cursors of their own, which the
// compiler keeps in registers; the world's row and col cursors mean nothing
// between operations, so nothing is lost.
int LiFe::TEST_TUBE() {
    return step_interior(incubator, critters, table_of(conditions())) != 0;
}

int LiFe::IMPREGNATE() {
    return commit_interior(critters, incubator) != 0;
}
