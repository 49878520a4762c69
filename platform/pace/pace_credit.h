#pragma once
// The pace credit that drawing spends, and the hand-over to the backend
// when it runs out.
#include <cstdint>

namespace platform {

// Drawing is paced in virtual time: each primitive charges what it writes.
// A pixel of a line, a circle or graphics text costs kLinePixelCost; one
// plotted by putpixel costs a little more, a call of its own per pixel.
// Filled bands (bar, cleardevice) and console text cost nothing, so a frame
// never falls in the middle of one. When the credit runs out,
// pace_settle() hands what was drawn to the backend, which keeps drawing to
// its pace and presents the frames.
constexpr int64_t kLinePixelCost = 16;
constexpr int64_t kPlotCost = 18;
extern int64_t pace_credit;
void pace_settle();

inline void charge(int64_t cost) {
    pace_credit -= cost;
    if (pace_credit < 0) pace_settle();
}

}  // namespace platform
