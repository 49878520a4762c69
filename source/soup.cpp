// The random soup that starts a run.
#include "source/mervo.h"
#include "source/random.h"

void LiFe::get_life() {
    // About 30 % live: a cell is live for draws of 1, 3 and 7 out of 0 to 9.
    for (row = 1; row <= 98; ++row)
        for (col = 1; col <= 99; ++col) {
            const int v = random(10);
            critters[row][col] = (v == 1 || v == 3 || v == 7) ? 1 : 0;
        }
}
