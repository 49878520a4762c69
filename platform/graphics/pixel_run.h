#pragma once
// A run of pixels drawn one after another, each charging the pace what it
// wrote. When the credit covers the whole run no charge along it could
// reach pace_settle(), so the run is drawn with no call in between and
// charged once at its end: the same pixels, the same frames and the same
// pace as charging pixel by pixel, without a possible pause per pixel
// (which, in the page, the wasm pays for at every call that may sleep).
#include <cstdint>

#include "platform/pace/pace_credit.h"

namespace platform {

// Draws `count` pixels, the k-th by draw_one(k), which writes it and
// returns what it cost: at most `most_each`, 0 for one that was not drawn
// and is not charged.
template <typename DrawOne>
inline void draw_run(int64_t count, int64_t most_each, DrawOne draw_one) {
    if (pace_credit >= count * most_each) {
        int64_t cost = 0;
        for (int64_t k = 0; k < count; ++k) cost += draw_one(k);
        pace_credit -= cost;
        return;
    }
    for (int64_t k = 0; k < count; ++k)
        if (const int64_t cost = draw_one(k)) charge(cost);
}

}  // namespace platform
