#pragma once
// The pace that Ctrl+F11 halves and Ctrl+F12 doubles: from an eighth of a
// VGA-era adapter's pace up to 64 times it, and past that unlimited.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/screen.h"

namespace platform {

// 750,000 plotted pixels a second.
constexpr int64_t kVgaUnitsPerSecond = 750'000 * kPlotCost;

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
