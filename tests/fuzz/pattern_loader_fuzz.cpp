// The pattern loader on arbitrary bytes. The grid starts filled with a
// sentinel, so any write outside the pattern's 100 rows × 78 positions, or
// of a value other than 0 and 1, shows.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "source/pattern_loader.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

constexpr int16_t kUntouched = 0x5A5A;
constexpr int kCarriageReturn = 0x0D, kCtrlZ = 0x1A;
constexpr size_t kMostDelivered = 100 * kPatternRowLength;

// The fuzz input as a file: each byte once, then the end of the data. Asking
// again after the end, or after a Ctrl-Z, is reading past the data.
class ByteSource {
public:
    ByteSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    int next() {
        fuzz_check(!ended_, "the loader reads no further once the data has ended");
        ++taken_;
        if (pos_ == size_) {
            ended_ = true;
            return kEndOfData;
        }
        const uint8_t b = data_[pos_++];
        if (b == kCtrlZ) ended_ = true;
        else if (b != kCarriageReturn) ++delivered_;
        if (b == '0' || b == '1') ++cell_bytes_;
        return b;
    }

    size_t taken() const { return taken_; }
    size_t delivered() const { return delivered_; }
    size_t cell_bytes() const { return cell_bytes_; }
    bool ended() const { return ended_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0, taken_ = 0, delivered_ = 0, cell_bytes_ = 0;
    bool ended_ = false;
};

// Exactly a grid's size on the heap, so that AddressSanitizer sees a write
// past its end.
struct GridBox {
    Grid cells;
};

bool contains_row_end(const uint8_t* data, size_t size) {
    for (size_t i = 0; i < size && data[i] != kCtrlZ; ++i)
        if (data[i] == '2') return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto grid = std::make_unique<GridBox>();
    for (auto& row : grid->cells)
        for (auto& cell : row) cell = kUntouched;

    ByteSource source(data, size);
    const size_t reported = load_pattern([&source] { return source.next(); }, grid->cells);

    fuzz_check(reported == source.taken(), "the count returned is the count of bytes taken");
    fuzz_check(source.delivered() <= kMostDelivered, "at most 7,800 delivered bytes are taken");
    // Without a row end, every position takes one delivered byte, so the
    // loader stops only at the end of the data or with all 7,800 taken.
    if (!contains_row_end(data, size))
        fuzz_check(source.ended() || source.delivered() == kMostDelivered, "no row end: all positions are filled");

    size_t written = 0;
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c) {
            const int16_t cell = grid->cells[r][c];
            if (cell == kUntouched) continue;
            fuzz_check(c < kPatternRowLength, "only columns 0 to 77 are written");
            fuzz_check(cell == 0 || cell == 1, "a written cell holds 0 or 1");
            ++written;
        }
    fuzz_check(written <= source.cell_bytes(), "each written cell comes from a 0 or 1 byte taken");
    return 0;
}
