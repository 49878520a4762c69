#pragma once
// The pace that Ctrl+F11 halves and Ctrl+F12 doubles: from an eighth of a
// VGA-era adapter's pace up to 64 times it, and past that unlimited.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/pace/pace_credit.h"

namespace platform {

// The default pace is made for a 60 Hz display. A refresh lasts 12,000
// pixels of lines (720,000 a second: the intro takes about two seconds),
// and a generation of a run, 10,000 plotted pixels and the message box's
// outline of 1,330 line pixels, a little more than one refresh, so that
// every generation is presented.
constexpr int kPaceHertz = 60;
constexpr int64_t kUnitsPerRefresh = 12'000 * kLinePixelCost;
constexpr int64_t kVgaUnitsPerSecond = kPaceHertz * kUnitsPerRefresh;

class PaceSetting {
public:
    void faster();
    void slower();
    // Drawing units per second; none when unlimited.
    std::optional<int64_t> units_per_second() const;
    // As the title shows it: empty at the default pace, else "×2", "×1/2"
    // or "unlimited".
    std::string label() const;

private:
    static constexpr int kSlowest = -3, kFastest = 6, kUnlimited = kFastest + 1;
    int doublings_ = 0;
};

}  // namespace platform
