// A frame taken into a GIF recording, which every presented frame costs
// while one goes on: a run's generation, where a glider and the counters
// change, and a soup's, where much of the field does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/graphics.h"
#include "platform/pictures/gif_recorder.h"
#include "harness/graphics_mode.h"

namespace {

using namespace std::chrono_literals;
using platform::GifRecorder;

void record_frames(benchmark::State& state, int changed_cells) {
    enter_graphics();
    const auto path = std::filesystem::temp_directory_path() / ("mervo-bench-" + std::to_string(getpid()) + ".gif");
    GifRecorder recorder;
    GifRecorder::Time now{};
    if (!recorder.start(path.string(), platform::screen, now)) state.SkipWithError("cannot write the recording");
    unsigned seed = 1, generation = 0;
    for (auto _ : state) {
        for (int i = 0; i < changed_cells; ++i) {
            seed = seed * 1103515245u + 12345u;
            putpixel(4 + 7 * ((seed >> 8) % 90), 72 + 4 * ((seed >> 16) % 98), (seed >> 4) & 1 ? 14 : 4);
        }
        // The generation counter's digits.
        ++generation;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 24; ++x) putpixel(150 + x, 52 + y, generation >> ((x + y) % 10) & 1 ? 15 : 1);
        now += 16667us;
        recorder.take(platform::screen, now);
    }
    recorder.stop(now);
    std::filesystem::remove(path);
}

void GliderRunFrame(benchmark::State& state) { record_frames(state, 5); }
BENCHMARK(GliderRunFrame)->Unit(benchmark::kMicrosecond);

void SoupFrame(benchmark::State& state) { record_frames(state, 3000); }
BENCHMARK(SoupFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
