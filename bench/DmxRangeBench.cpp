#include "base/DmxRange.h"

#include <benchmark/benchmark.h>

#include <vector>

// Every engine cycle turns the level of each patched channel into its DMX byte;
// a full rig is 64 universes of 512 channels. One iteration is one such pass.
static void BM_DmxRangeOutputFloatPass(benchmark::State& state) {
    constexpr unsigned c_channels = 64 * 512;
    std::vector<CDmxRange> ranges;
    std::vector<float> levels;
    ranges.reserve(c_channels);
    levels.reserve(c_channels);
    for (unsigned i = 0; i < c_channels; ++i) {
        const auto low = static_cast<unsigned char>(i % 7);
        const auto high = static_cast<unsigned char>(255 - i % 11);
        // Every third range runs downward, as inverted channels do.
        ranges.emplace_back(rtLinear, i % 512, i % 3 == 0 ? high : low, i % 3 == 0 ? low : high);
        levels.push_back(static_cast<float>(i % 1000) / 999.0f);
    }
    std::vector<unsigned char> dmx(c_channels);
    for (auto _ : state) {
        for (unsigned i = 0; i < c_channels; ++i) {
            dmx[i] = ranges[i].Output(levels[i]);
        }
        benchmark::DoNotOptimize(dmx.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * c_channels);
}
BENCHMARK(BM_DmxRangeOutputFloatPass)->Unit(benchmark::kMicrosecond);
