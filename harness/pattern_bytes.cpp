/*
 * Feeds in-memory bytes to the pattern readers through a callback and turns the grid they fill
 * into a list of live cells. load_bytes() and read_bytes() share one static grid and refill it
 * before each read, so nothing from an earlier call shows through.
 */
#include "harness/pattern_bytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// A grid for one load at a time, kept out of the stack.
Grid& grid_filled_with(int16_t value) {
    static Grid grid;
    for (auto& row : grid)
        for (auto& cell : row) cell = value;
    return grid;
}

}  // namespace

std::function<int()> byte_source(const std::string& bytes) {
    return [&bytes, next = size_t{0}]() mutable {
        // The cast keeps a byte such as 0xFF at 255; as a signed char it would come out as -1.
        return next < bytes.size() ? static_cast<unsigned char>(bytes[next++]) : kEndOfData;
    };
}

std::string sample_pattern(const std::string& file) {
    std::ifstream in(std::string(MERVO_PATTERN_DIR) + "/" + file, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read the sample " << file;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

CellList grid_live_cells(const Grid& grid) {
    CellList live;
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c) {
            EXPECT_TRUE(grid[r][c] == 0 || grid[r][c] == 1) << "cell " << r << ", " << c << " holds " << grid[r][c];
            // A cell holding 2 fails the test above, yet is still listed as live, since
            // EXPECT_TRUE carries on.
            if (grid[r][c]) live.emplace_back(r, c);
        }
    return live;
}

BytesLoaded load_bytes(const std::string& bytes, int16_t before) {
    Grid& grid = grid_filled_with(before);
    const size_t taken = load_pattern(byte_source(bytes), grid);
    return {grid_live_cells(grid), taken};
}

BytesRead read_bytes(const std::string& bytes) {
    Grid& grid = grid_filled_with(0);
    const PatternRead read = read_pattern(byte_source(bytes), grid);
    return {read, grid_live_cells(grid)};
}
