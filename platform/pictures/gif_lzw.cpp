#include "platform/pictures/gif_lzw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

namespace platform {
namespace {

constexpr int kShortestCode = kGifColourBits + 1;
constexpr int kLongestCode = 12;
constexpr unsigned kCodeCount = 1u << kLongestCode;
constexpr unsigned kClearCode = kGifColours;
constexpr unsigned kEndCode = kClearCode + 1;
constexpr unsigned kFirstFreeCode = kClearCode + 2;
constexpr size_t kLongestSubBlock = 255;

// Codes packed from the least significant bit up, as GIF packs them, into
// sub-blocks that each start with their length.
class CodeStream {
public:
    explicit CodeStream(std::vector<uint8_t>& out) : out_(out) {}

    void put(unsigned code, int bits) {
        pending_ |= uint32_t{code} << pending_bits_;
        pending_bits_ += bits;
        while (pending_bits_ >= 8) {
            put_byte(static_cast<uint8_t>(pending_));
            pending_ >>= 8;
            pending_bits_ -= 8;
        }
    }

    // Writes out the last, partly filled byte and the empty block.
    void finish() {
        if (pending_bits_ > 0) put_byte(static_cast<uint8_t>(pending_));
        out_.push_back(0);
    }

private:
    void put_byte(uint8_t byte) {
        if (block_length_ == 0 || block_length_ == kLongestSubBlock) {
            block_start_ = out_.size();
            block_length_ = 0;
            out_.push_back(0);
        }
        out_.push_back(byte);
        out_[block_start_] = static_cast<uint8_t>(++block_length_);
    }

    std::vector<uint8_t>& out_;
    uint32_t pending_ = 0;
    int pending_bits_ = 0;
    size_t block_start_ = 0;
    size_t block_length_ = 0;
};

// The strings of indices met so far, each known by its code: a string's
// code and one index more lead to the longer string's code, or to 0 while
// that has none (no string of two or more indices has a code that low).
class StringTable {
public:
    StringTable() { clear(); }

    void clear() {
        std::fill(std::begin(longer_), std::end(longer_), std::array<uint16_t, kGifColours>{});
        next_code_ = kFirstFreeCode;
    }

    unsigned longer(unsigned code, uint8_t index) const { return longer_[code][index]; }
    bool full() const { return next_code_ == kCodeCount; }

    void add(unsigned code, uint8_t index) { longer_[code][index] = static_cast<uint16_t>(next_code_++); }

    // A reader learns each string one code after it is added here, and
    // reads every code as wide as the highest code it knows needs.
    int code_bits() const { return width(next_code_ - 1); }
    // After the last string's code it has learnt one string more.
    int end_code_bits() const { return width(next_code_); }

private:
    static int width(unsigned highest) {
        return std::clamp(static_cast<int>(std::bit_width(highest)), kShortestCode, kLongestCode);
    }

    std::array<uint16_t, kGifColours> longer_[kCodeCount];
    unsigned next_code_ = kFirstFreeCode;
};

}  // namespace

void append_gif_image_data(std::span<const uint8_t> indices, std::vector<uint8_t>& out) {
    out.push_back(kGifColourBits);
    CodeStream codes(out);
    const auto table = std::make_unique<StringTable>();
    codes.put(kClearCode, table->code_bits());
    unsigned string = indices[0];
    for (const uint8_t index : indices.subspan(1)) {
        if (const unsigned longer = table->longer(string, index)) {
            string = longer;
            continue;
        }
        codes.put(string, table->code_bits());
        // A full table starts afresh.
        if (table->full()) {
            codes.put(kClearCode, table->code_bits());
            table->clear();
        } else {
            table->add(string, index);
        }
        string = index;
    }
    codes.put(string, table->code_bits());
    codes.put(kEndCode, table->end_code_bits());
    codes.finish();
}

}  // namespace platform
