#pragma once
// The generation step over the committed grid: the rule as a table from a
// cell's state and block sum to its next state, and the next generation of
// the interior computed from it, with no branch per cell.
#include <cstdint>

#include "source/mervo.h"
#include "source/patterns/rule_notation.h"
#include "source/vector_variants.h"

namespace generation_step {

constexpr int kFirst = kInteriorFirst, kLast = kInteriorLast;

// Bit s of `when_dead` tells whether a dead cell with block sum s comes
// alive, and bit s of `differs` where a live cell's fate differs from that.
struct NextStateTable {
    uint32_t when_dead = 0;
    uint32_t differs = 0;
};

NextStateTable table_of(const Conditions& conditions);

using Grid = int16_t[kGridSize][kGridSize];

// The next generation of the interior of `from` into the interior of `to`
// (the border ring of `to` is left as it is), the rule looked up by a shift
// of its bits, which x86's vectors do lane by lane. Returns non-zero if any
// cell lives.
int16_t step_by_shift(const int16_t (*__restrict from)[kGridSize], int16_t (*__restrict to)[kGridSize],
                      NextStateTable table);

#ifdef MERVO_BYTE_TABLE_LOOKUP
// The same, the rule looked up in two 16-byte tables by block sum, one for
// dead cells and one for live ones, eight cells a vector.
int16_t step_by_byte_tables(const int16_t (*__restrict from)[kGridSize], int16_t (*__restrict to)[kGridSize],
                            NextStateTable table);
#endif

}  // namespace generation_step
