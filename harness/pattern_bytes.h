#pragma once
// Pattern bytes fed to F)ile's readers as they would come from a file: from
// a string the test holds, or from one of the sample pattern files.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "harness/cell_list.h"
#include "source/patterns/pattern_reader.h"

// Hands out the bytes of `bytes` one a call, then kEndOfData. The string
// must outlive the source.
std::function<int()> byte_source(const std::string& bytes);

// The bytes of the sample pattern `file`; fails the test when it cannot be
// read.
std::string sample_pattern(const std::string& file);

// The live cells of `grid`, row by row; fails the test for a cell holding
// anything but 0 or 1.
CellList grid_live_cells(const Grid& grid);

// `bytes` loaded in the program's own format into a grid whose every cell
// holds `before`.
struct BytesLoaded {
    CellList live;
    size_t taken;
};
BytesLoaded load_bytes(const std::string& bytes, int16_t before = 0);

// `bytes` read in whatever format they start as, into an empty grid.
struct BytesRead {
    PatternRead read;
    CellList live;
};
BytesRead read_bytes(const std::string& bytes);
