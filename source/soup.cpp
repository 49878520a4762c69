// The random soup that starts a run.
#include "source/mervo.h"
#include "source/random.h"

void LiFe::get_life() {
    // About 30 % live: a cell is live for draws of 1, 3 and 7 out of 0 to 9.
    // Every interior row, from column 1 to the edge column on the right.
    for (row = kInteriorFirst; row <= kInteriorLast; ++row)
        for (col = kInteriorFirst; col <= kGridSize - 1; ++col) {
            const int v = random(10);
            critters[row][col] = (v == 1 || v == 3 || v == 7) ? 1 : 0;
        }
}
