/*
 * Times the conversion of a fixed set of float levels to 8-bit and to 16-bit values; one iteration
 * converts all 32768 levels, so a figure is per cycle, not per channel.
 */
#include "base/Attribute.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// 64 universes: what the fixtures convert every engine cycle (25 ms).
constexpr int c_channels = 64 * 512;

std::vector<float> Levels() {
    std::vector<float> levels(c_channels);
    for (int i = 0; i < c_channels; ++i) {
        // Sweeps 0.0 to 1.0 with both ends included: i = 1000 gives 1.0, i = 1001 starts again at
        // 0.0.
        levels[i] = static_cast<float>(i % 1001) / 1000.0f;
    }
    return levels;
}

void BM_FloatToByte(benchmark::State& state) {
    const std::vector<float> levels = Levels();
    std::vector<unsigned char> out(c_channels);
    for (auto _ : state) {
        for (int i = 0; i < c_channels; ++i) {
            // The flag alternates, true for even channels, so both settings share the figure.
            out[i] = FloatToByte(levels[i], (i & 1) == 0, 10, 240);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloatToByte)->Unit(benchmark::kMicrosecond);

void BM_FloatTo16Bit(benchmark::State& state) {
    const std::vector<float> levels = Levels();
    // Two bytes per level: level 3 fills out[6] and out[7].
    std::vector<unsigned char> out(2 * c_channels);
    for (auto _ : state) {
        for (int i = 0; i < c_channels; ++i) {
            FloatTo16Bit(levels[i], out[2 * i], out[2 * i + 1]);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloatTo16Bit)->Unit(benchmark::kMicrosecond);

} // namespace
