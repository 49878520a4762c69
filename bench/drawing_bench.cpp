// The drawing that every generation and every shown frame costs.
#include <benchmark/benchmark.h>

#include <vector>

#include "harness/graphics_mode.h"
#include "platform/graphics.h"

namespace {

// A whole generation's cells, as DISPLAY plots them.
void TenThousandPutpixels(benchmark::State& state) {
    enter_graphics();
    int color = 4;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            for (int j = 0; j < 100; ++j) putpixel(4 + 7 * j, 72 + 4 * i, color);
        color ^= 10;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TenThousandPutpixels)->Unit(benchmark::kMicrosecond);

// The screen through the palette into 32-bit pixels, once per shown frame.
void PaletteConversion(benchmark::State& state) {
    enter_graphics();
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) putpixel(x, y, (x * 7 + y) & 15);
    std::vector<uint32_t> out(640 * 480);
    for (auto _ : state) {
        platform::convert_to_argb(platform::screen, out.data(), 640);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PaletteConversion)->Unit(benchmark::kMicrosecond);

}  // namespace
