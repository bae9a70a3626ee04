#include "base/Colour8.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

// Image and pattern code applies these per pixel to buffers of up to 26
// Mpixel; each run covers one full-HD frame and reports pixels per second.
namespace {

constexpr int c_width = 1920;
constexpr int c_height = 1080;
constexpr int c_pixels = c_width * c_height;

// Varied colours and alphas, so that no shortcut (opaque, equal, white)
// covers the whole frame.
const std::vector<CColour8>& Frame(uint32_t seed) {
    static std::vector<CColour8> frames[2];
    std::vector<CColour8>& frame = frames[seed & 1];
    if (frame.empty()) {
        frame.reserve(c_pixels);
        uint32_t x = 0x9E3779B9u ^ seed;
        for (int i = 0; i < c_pixels; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            frame.emplace_back(x);
        }
    }
    return frame;
}

template <typename Operation> void RunOverFrame(benchmark::State& state, Operation operation) {
    const std::vector<CColour8>& a = Frame(0);
    const std::vector<CColour8>& b = Frame(1);
    std::vector<CColour8> out(c_pixels);
    for (auto _ : state) {
        for (int i = 0; i < c_pixels; ++i) {
            out[i] = operation(a[i], b[i]);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * c_pixels);
}

void BM_Dim(benchmark::State& state) {
    RunOverFrame(state, [](const CColour8& a, const CColour8&) { return a.Dim(0.6f); });
}
BENCHMARK(BM_Dim);

void BM_MixHtpByte(benchmark::State& state) {
    RunOverFrame(state, [](CColour8 a, const CColour8& b) {
        a.MixHtpByte(b);
        return a;
    });
}
BENCHMARK(BM_MixHtpByte);

void BM_Interpolate(benchmark::State& state) {
    RunOverFrame(state, [](const CColour8& a, const CColour8& b) { return a.Interpolate(b, 0.37f); });
}
BENCHMARK(BM_Interpolate);

void BM_Filter(benchmark::State& state) {
    RunOverFrame(state, [](CColour8 a, const CColour8& b) {
        a.Filter(b);
        return a;
    });
}
BENCHMARK(BM_Filter);

void BM_Normalize(benchmark::State& state) {
    RunOverFrame(state, [](CColour8 a, const CColour8&) {
        a.Normalize();
        return a;
    });
}
BENCHMARK(BM_Normalize);

} // namespace
