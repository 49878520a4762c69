/*
 * Holds the pace as a power of two in doublings_, kept from kSlowest to kUnlimited; the step above
 * kFastest stands for no limit. The rate and the label are both worked out from it.
 */
#include "platform/pace/pace_setting.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

void PaceSetting::faster() { doublings_ = std::min(doublings_ + 1, kUnlimited); }
void PaceSetting::slower() { doublings_ = std::max(doublings_ - 1, kSlowest); }

std::optional<int64_t> PaceSetting::units_per_second() const {
    if (doublings_ == kUnlimited) return std::nullopt;
    // With doublings_ at 3 the base rate is multiplied by 8; at -2 it is divided by 4.
    return doublings_ >= 0 ? kVgaUnitsPerSecond << doublings_ : kVgaUnitsPerSecond >> -doublings_;
}

std::string PaceSetting::label() const {
    if (doublings_ == kUnlimited) return "unlimited";
    if (doublings_ == 0) return "";
    const std::string factor = std::to_string(1 << std::abs(doublings_));
    return doublings_ > 0 ? "×" + factor : "×1/" + factor;
}

}  // namespace platform
