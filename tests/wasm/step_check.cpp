// The page's step, by byte tables, held against the step by shift over
// random rules, densities and cells in the border ring: the same next
// generation in every cell, the same answer whether any cell lives, and the
// border ring of the target left as it was. Built with em++ and run under
// node; prints the first difference and fails on it.
#include <cstdio>
#include <cstring>
#include <random>

#include "source/generation_step.h"

namespace {

using generation_step::Grid;

struct Case {
    Conditions conditions;
    double density;
};

// Condition values around the block sums' range, so that some match no sum.
Conditions random_conditions(std::mt19937& random) {
    std::uniform_int_distribution<int> value(-1, 10);
    Conditions c;
    for (int i = 0; i < 9; ++i) {
        c.live[i] = static_cast<int16_t>(value(random));
        c.dead[i] = static_cast<int16_t>(value(random));
    }
    return c;
}

// Every cell, border ring included, alive with the given chance.
void fill(Grid& grid, double density, std::mt19937& random) {
    std::bernoulli_distribution alive(density);
    for (auto& row : grid)
        for (int16_t& cell : row) cell = alive(random) ? 1 : 0;
}

// A target whose every cell says 7, which no step writes.
void mark(Grid& grid) {
    for (auto& row : grid)
        for (int16_t& cell : row) cell = 7;
}

bool same_step(const Grid& from, const Case& c, int number) {
    static Grid by_shift, by_tables;
    mark(by_shift);
    mark(by_tables);
    const auto table = generation_step::table_of(c.conditions);
    const int16_t any_by_shift = generation_step::step_by_shift(from, by_shift, table);
    const int16_t any_by_tables = generation_step::step_by_byte_tables(from, by_tables, table);
    if (any_by_shift != any_by_tables) {
        std::printf("case %d, density %.2f: any cell alive %d by shift, %d by tables\n", number, c.density,
                    any_by_shift, any_by_tables);
        return false;
    }
    for (int r = 0; r < kGridSize; ++r)
        for (int x = 0; x < kGridSize; ++x)
            if (by_shift[r][x] != by_tables[r][x]) {
                std::printf("case %d, density %.2f: cell (%d, %d) is %d by shift, %d by tables\n", number,
                            c.density, r, x, by_shift[r][x], by_tables[r][x]);
                return false;
            }
    return true;
}

}  // namespace

int main() {
    std::mt19937 random(35);
    static Grid from;
    const double densities[] = {0.0, 0.02, 0.1, 0.3, 0.5, 0.7, 0.9, 1.0};
    int number = 0;
    for (int round = 0; round < 40; ++round)
        for (double density : densities) {
            const Case c{random_conditions(random), density};
            fill(from, density, random);
            if (!same_step(from, c, number++)) return 1;
        }
    // Every single block sum for each state: a lone rule bit at a time.
    for (int sum = 0; sum <= 9; ++sum) {
        Conditions only{};
        only.live.fill(static_cast<int16_t>(sum));
        only.dead.fill(static_cast<int16_t>(sum));
        for (double density : densities) {
            fill(from, density, random);
            if (!same_step(from, {only, density}, number++)) return 1;
        }
    }
    std::printf("%d steps the same by shift and by byte tables\n", number);
    return 0;
}
