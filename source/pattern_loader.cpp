#include "source/pattern_loader.h"

namespace {

constexpr int kCarriageReturn = 0x0D, kCtrlZ = 0x1A;

// The text-mode view of a byte stream: carriage returns vanish, and Ctrl-Z
// ends the data for good.
class TextModeBytes {
public:
    explicit TextModeBytes(const std::function<int()>& next_byte) : next_byte_(next_byte) {}

    int next() {
        while (!ended_) {
            const int b = next_byte_();
            ++taken_;
            if (b == kEndOfData || b == kCtrlZ) ended_ = true;
            else if (b != kCarriageReturn) return b;
        }
        return kEndOfData;
    }

    size_t taken() const { return taken_; }

private:
    const std::function<int()>& next_byte_;
    bool ended_ = false;
    size_t taken_ = 0;
};

}  // namespace

size_t load_pattern(const std::function<int()>& next_byte, Grid& grid) {
    TextModeBytes bytes(next_byte);
    for (int row = 0; row < kGridSize; ++row)
        for (int pos = 0; pos < kPatternRowLength; ++pos) {
            const int b = bytes.next();
            // End of data reads as 255, which sets nothing.
            const int val = (b == kEndOfData ? 255 : b) - '0';
            if (val == 0 || val == 1) grid[row][pos] = static_cast<int16_t>(val);
            else if (val == 2) pos = kPatternRowLength;
        }
    return bytes.taken();
}
