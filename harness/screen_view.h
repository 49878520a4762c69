#pragma once
// What a shot of the main screen shows in the message box and the cells.
#include <string>

#include "harness/cell_list.h"
#include "platform/pictures/png.h"

// The message box's text on text row 4, without trailing blanks.
std::string message_text(const platform::IndexedPicture& screen);
// Whether the box holds the passes prompt.
bool shows_passes_prompt(const platform::IndexedPicture& screen);
// The colour of the cell at (row, col): 14 live, 4 dead, or what else
// lies there.
int cell_colour(const platform::IndexedPicture& screen, int row, int col);
// The live cells, (row, column), of the columns the screen shows: 0 to 90.
CellList live_cells(const platform::IndexedPicture& screen);
