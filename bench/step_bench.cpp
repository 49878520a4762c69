// One generation: the step and its commit, and the step alone, on a 30 %
// soup under the default rule, which stays busy on this field for a long
// time.
#include <benchmark/benchmark.h>

#include <memory>

#include "source/mervo.h"
#include "source/random_source.h"

namespace {

std::unique_ptr<LiFe> busy_world() {
    auto world = std::make_unique<LiFe>();
    random_source().seed(1);
    world->get_life();
    world->IMPREGNATE();
    return world;
}

void Generation(benchmark::State& state) {
    const std::unique_ptr<LiFe> world = busy_world();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world->TEST_TUBE());
        benchmark::DoNotOptimize(world->IMPREGNATE());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Generation)->Unit(benchmark::kMicrosecond);

// The step alone, as bench/wasm times it in the page's build.
void Step(benchmark::State& state) {
    const std::unique_ptr<LiFe> world = busy_world();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world->TEST_TUBE());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Step)->Unit(benchmark::kMicrosecond);

}  // namespace
