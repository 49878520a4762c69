// The pattern file format, byte by byte.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "source/patterns/pattern_reader.h"
#include "harness/pattern_bytes.h"

namespace {

// Loads literal byte strings into a grid and compares the live cells, listed row by row, with
// cells written out by hand. A row has 78 positions; apart from a CR, a Ctrl-Z and a 2 that ends
// the row, each byte takes the next one, line breaks included. So after a 2 the line break takes
// column 0 of the next row and the digits start at column 1. The long runs of ones are built with
// both end columns included.
CellList row_of_ones(int row, int from, int to) {
    CellList cells;
    for (int c = from; c <= to; ++c) cells.emplace_back(row, c);
    return cells;
}

TEST(PatternLoader, WorkedExampleGivesTheSameGridWithCrLfAndLf) {
    const CellList expected = {{0, 0}, {0, 2}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    EXPECT_EQ(load_bytes("1012\r\n0112\r\n111\r\n").live, expected);
    EXPECT_EQ(load_bytes("1012\n0112\n111\n").live, expected);
}

TEST(PatternLoader, ByteRules) {
    struct Case {
        const char* name;
        std::string bytes;
        CellList live;
    };
    CellList spill = row_of_ones(0, 0, 77);
    // 100 ones fill the 78 positions of row 0, and the other 22 go to columns 0 to 21 of row 1.
    for (auto cell : row_of_ones(1, 0, 21)) spill.push_back(cell);
    spill.emplace_back(1, 23);  // after the line break at position 22
    // 77 ones and their line break make exactly 78 positions, so the next line starts at column 0
    // and not at column 1.
    CellList full_rows = row_of_ones(0, 0, 76);
    for (auto cell : row_of_ones(1, 0, 76)) full_rows.push_back(cell);
    const Case cases[] = {
        {"a lone CR uses no position", "1\r1", {{0, 0}, {0, 1}}},
        {"Ctrl-Z ends the data even in mid-line", "11\x1a" "1111", {{0, 0}, {0, 1}}},
        {"a 2 first ends row 0 at once", "2\n1", {{1, 1}}},
        {"a line holding only 2 sets nothing in its row", "12\n2\n12\n1", {{0, 0}, {2, 1}, {3, 1}}},
        {"100 ones spill 22 into the next row", std::string(100, '1') + "\n1", spill},
        {"77-character lines fill one row each", std::string(77, '1') + "\n" + std::string(77, '1') + "\n", full_rows},
        {"other digits, letters, blanks and 0xFF use a position", "3a \xff" "1", {{0, 4}}},
        {"0 clears nothing that was not set", "0101", {{0, 1}, {0, 3}}},
        {"an empty file sets nothing", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(load_bytes(c.bytes).live, c.live) << c.name;
}

TEST(PatternLoader, ZeroWritesADeadCellAndOtherBytesLeaveWhatWasThere) {
    // Over a grid full of live cells, the live ones are those the bytes did
    // not make dead.
    CellList expected;
    // The zeros of "0101x02" stand in columns 0, 2 and 5, and x passes over column 4. In row 1 the
    // line break takes column 0, so the 0 falls on column 1.
    for (int r = 0; r < kGridSize; ++r)
        for (int c = 0; c < kGridSize; ++c)
            if (!(r == 0 && (c == 0 || c == 2 || c == 5)) && !(r == 1 && c == 1)) expected.emplace_back(r, c);
    EXPECT_EQ(load_bytes("0101x02\n0", 1).live, expected);
}

TEST(PatternLoader, ReadsNoMoreThanOneHundredRows) {
    std::string bytes;
    for (int r = 0; r < 120; ++r) bytes += "12\n";  // row r >= 1 holds its 1 at column 1
    const BytesLoaded loaded = load_bytes(bytes);
    EXPECT_EQ(loaded.live.size(), 100u);
    EXPECT_EQ(loaded.live.back(), std::make_pair(99, 1));
    EXPECT_EQ(loaded.taken, 100u * 3 - 1);  // the last row ends at its 2; its line break stays unread

    // With no 2 to end a row early, 100 rows of 78 positions take 7800 bytes.
    const BytesLoaded endless = load_bytes(std::string(20000, '1'));
    EXPECT_EQ(endless.taken, 7800u);
    EXPECT_EQ(endless.live.size(), 7800u);
    EXPECT_EQ(endless.live.back(), std::make_pair(99, 77));
}

}  // namespace
