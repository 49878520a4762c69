// The world: construction with the default rule, clearing, and the
// generation step with its commit.
#include <cstring>

#include "source/generation_step.h"
#include "source/mervo.h"
#include "source/patterns/rule_notation.h"
#include "source/vector_variants.h"

namespace {

using generation_step::kFirst;
using generation_step::kLast;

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
#ifdef MERVO_BYTE_TABLE_LOOKUP
    return generation_step::step_by_byte_tables(incubator, critters, generation_step::table_of(conditions())) != 0;
#else
    return generation_step::step_by_shift(incubator, critters, generation_step::table_of(conditions())) != 0;
#endif
}

int LiFe::IMPREGNATE() {
    return commit_interior(critters, incubator) != 0;
}
