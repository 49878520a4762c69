#pragma once
// Puts a pattern of live runs into the grid's interior, centred in the part
// of the field the screen shows (rows 1 to 98, columns 1 to 90).
#include <vector>

#include "source/field.h"
#include "source/patterns/shared_formats.h"

// Sets the pattern's live cells to 1 and writes nothing else. A pattern
// higher or wider than the interior keeps its middle 98 rows or columns;
// returns whether it had to be cut so.
bool place_pattern(const std::vector<LiveRun>& live, Grid& grid);
