// The rule's table and the step by shifting its bits, which the compiler
// vectorises where the target's vectors shift each lane by its own count.
#include "source/generation_step.h"

namespace generation_step {

NextStateTable table_of(const Conditions& conditions) {
    uint32_t when_live = 0, when_dead = 0;
    for (int sum = 0; sum <= 9; ++sum)
        for (int i = 0; i < 9; ++i) {
            if (conditions.live[i] == sum) when_live |= 1u << sum;
            if (conditions.dead[i] == sum) when_dead |= 1u << sum;
        }
    return {when_dead, when_live ^ when_dead};
}

// Nine additions per cell from the committed block around it, then the
// table.
MERVO_VECTOR_VARIANTS int16_t step_by_shift(const int16_t (*__restrict from)[kGridSize],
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

}  // namespace generation_step
