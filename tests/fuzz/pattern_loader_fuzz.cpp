// F)ile's pattern reading on arbitrary bytes, through its telling of the
// formats apart. The grid starts filled with a sentinel, so any write
// outside what the format may write (the own format's 100 rows × 78
// positions, the shared formats' interior), or of a value other than 0 and
// 1, shows. A file of the own format must read exactly as load_pattern()
// reads it. A message fits the box's line whole, ends with its key wait,
// and names a place the file has. A format that is not read is refused
// after its first bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "source/patterns/pattern_reader.h"
#include "source/patterns/shared_formats.h"
#include "source/patterns/unread_formats.h"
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

// Whether the data may begin a shared format; data that begins otherwise
// is taken byte by byte as the own format alone takes it.
bool may_be_shared_format(const uint8_t* data, size_t size) {
    return size > 0 && data[0] != kCtrlZ && may_start_shared_format(data[0]);
}

// The file's data as the shared formats read it: up to a Ctrl-Z.
std::string shared_text(const uint8_t* data, size_t size) {
    const auto* chars = reinterpret_cast<const char*>(data);
    const std::string_view file(chars, size);
    return shared_format_text(file.substr(0, file.find('\x1a')));
}

std::unique_ptr<GridBox> sentinel_grid() {
    auto grid = std::make_unique<GridBox>();
    for (auto& row : grid->cells)
        for (auto& cell : row) cell = kUntouched;
    return grid;
}

void check_own_format(const uint8_t* data, size_t size, const ByteSource& source, const GridBox& grid) {
    auto alone = sentinel_grid();
    ByteSource again(data, size);
    load_pattern([&again] { return again.next(); }, alone->cells);
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c)
            fuzz_check(grid.cells[r][c] == alone->cells[r][c], "the own format reads exactly as load_pattern reads it");

    if (may_be_shared_format(data, size)) return;
    fuzz_check(source.delivered() <= kMostDelivered, "at most 7,800 delivered bytes are taken");
    // Without a row end, every position takes one delivered byte, so the
    // loader stops only at the end of the data or with all 7,800 taken.
    if (!contains_row_end(data, size))
        fuzz_check(source.ended() || source.delivered() == kMostDelivered, "no row end: all positions are filled");

    size_t written = 0;
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c) {
            const int16_t cell = grid.cells[r][c];
            if (cell == kUntouched) continue;
            fuzz_check(c < kPatternRowLength, "only columns 0 to 77 are written");
            fuzz_check(cell == 0 || cell == 1, "a written cell holds 0 or 1");
            ++written;
        }
    fuzz_check(written <= source.cell_bytes(), "each written cell comes from a 0 or 1 byte taken");
}

// A message the box shows and waits after: on its one line of 78
// columns, printable throughout, ending with its key wait; a place it
// names by line and column is one that the text has.
void check_message(const std::string& problem, PatternFormat format, const std::string& text) {
    constexpr std::string_view kKeyWait = " - press a key";
    fuzz_check(problem.size() <= 78, "a message fits the box's line");
    fuzz_check(problem.ends_with(kKeyWait), "a message ends with its key wait");
    for (char c : problem) fuzz_check(c >= 0x20 && c <= 0x7E, "a message holds only printable characters");

    const std::string located = std::string(format_name(format)) + ", line %d column %d";
    int line = 0, column = 0;
    if (std::sscanf(problem.c_str(), located.c_str(), &line, &column) != 2) return;
    size_t start = 0;
    for (int l = 1; l < line; ++l) {
        start = text.find('\n', start);
        fuzz_check(start != std::string::npos, "a message names a line the file has");
        ++start;
    }
    const size_t end = std::min(text.find('\n', start), text.size());
    fuzz_check(column >= 1 && start + column - 1 < text.size() && start + column - 1 <= end,
               "a message names a column of its line that the file has");
}

void check_shared_format(const PatternRead& read, const ByteSource& source, const GridBox& grid,
                         const std::string& text) {
    fuzz_check(source.taken() <= kMostSharedPatternBytes + 1, "a shared format reads at most one byte past 1 MiB");
    fuzz_check(read.format == PatternFormat::kRle || read.format == PatternFormat::kLife105 || !read.rule,
               "only RLE and Life 1.05 set a rule");
    fuzz_check(read.format != PatternFormat::kUnread || (!read.problem.empty() && read.taken <= kUnreadFormatStart),
               "a format that is not read is refused after its first bytes");
    if (!read.problem.empty()) check_message(read.problem, read.format, text);
    fuzz_check(read.problem.empty() || (!read.rule && !read.cut), "a refused file sets no rule and cuts nothing");
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c) {
            const int16_t cell = grid.cells[r][c];
            if (cell == kUntouched) continue;
            fuzz_check(read.problem.empty(), "a refused file writes nothing");
            fuzz_check(r >= 1 && r <= 98 && c >= 1 && c <= 98, "only the interior is written");
            fuzz_check(cell == 1, "a shared format writes live cells only");
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto grid = sentinel_grid();
    ByteSource source(data, size);
    const PatternRead read = read_pattern([&source] { return source.next(); }, grid->cells);
    fuzz_check(read.taken == source.taken(), "the count returned is the count of bytes taken");
    if (read.format == PatternFormat::kOwn) {
        fuzz_check(read.problem.empty() && !read.rule && !read.cut, "the own format has no rule, cut or problem");
        check_own_format(data, size, source, *grid);
    } else {
        check_shared_format(read, source, *grid, shared_text(data, size));
    }
    return 0;
}
