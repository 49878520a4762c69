// The step's two kernels in WebAssembly, under node's V8 as in the page:
// the step by shift, which the vectoriser splits lane by lane here, and the
// step by byte tables that the page runs. One step of a 30 % soup under
// the default rule, its time the best of several batches.
#include <chrono>
#include <cstdio>
#include <random>

#include "source/generation_step.h"

namespace {

using generation_step::Grid;

constexpr int kSteps = 20000, kBatches = 5;

Grid from, to;

template <typename Step>
double best_microseconds(Step step) {
    const auto table = generation_step::table_of({{3, 4, 3, 3, 3, 3, 3, 3, 3}, {3, 4, 3, 3, 3, 3, 3, 3, 3}});
    double best = 1e300;
    volatile int16_t any = 0;
    for (int batch = 0; batch < kBatches; ++batch) {
        const auto began = std::chrono::steady_clock::now();
        for (int i = 0; i < kSteps; ++i) any = static_cast<int16_t>(any | step(from, to, table));
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - began;
        if (took.count() / kSteps < best) best = took.count() / kSteps;
    }
    return best;
}

}  // namespace

int main() {
    std::mt19937 random(1);
    std::bernoulli_distribution alive(0.3);
    for (auto& row : from)
        for (int16_t& cell : row) cell = alive(random) ? 1 : 0;
    std::printf("wasm: step by shift        %6.2f us\n", best_microseconds(generation_step::step_by_shift));
    std::printf("wasm: step by byte tables  %6.2f us\n", best_microseconds(generation_step::step_by_byte_tables));
    return 0;
}
