// Generations per second of a whole run in mervo-scripted, headless with no
// pace: a run of 20,000 passes timed against one of none, so that start-up
// and the intro animation cancel out.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

double seconds_for(const std::string& keys) {
    const auto dir = std::filesystem::temp_directory_path() / ("mervo-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "keys.script") << keys;
    const std::string command = "cd '" + dir.string() + "' && '" MERVO_SCRIPTED "' keys.script . >/dev/null 2>&1";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::filesystem::remove_all(dir);
    return status == -1 ? 0 : took.count();
}

void GenerationsPerSecond(benchmark::State& state) {
    constexpr int kPasses = 20000;
    for (auto _ : state) {
        const double base = seconds_for("xR0{Enter}");
        const double run = seconds_for("xR" + std::to_string(kPasses) + "{Enter}");
        state.SetIterationTime(run - base);
        state.counters["generations_per_second"] = kPasses / (run - base);
    }
}
BENCHMARK(GenerationsPerSecond)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
