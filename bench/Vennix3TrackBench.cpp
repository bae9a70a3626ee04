#include "engine/device/Vennix3.h"

#include <benchmark/benchmark.h>

#include <bitset>
#include <random>
#include <vector>

namespace {

enum TVennix3BenchPattern { vbRandom, vbFade, vbChase, vbFewValues, vbTwoValues };

// 64 frames of one kind of recording: random levels, a slow fade of every
// channel, a chase, and the adversarial ones: levels from a tiny alphabet,
// so that every value has about a thousand holders to try as copy sources,
// and most copies fail after a channel or two.
std::vector<std::vector<unsigned char>> Vennix3BenchFrames(TVennix3BenchPattern pattern) {
    std::mt19937 random(29);
    std::vector<std::vector<unsigned char>> frames(64, std::vector<unsigned char>(2048));
    for (unsigned f = 0; f < frames.size(); ++f) {
        for (unsigned c = 0; c < 2048; ++c) {
            unsigned char& level = frames[f][c];
            switch (pattern) {
            case vbRandom:
                level = static_cast<unsigned char>(random());
                break;
            case vbFade:
                level = static_cast<unsigned char>(f + c / 8);
                break;
            case vbChase:
                level = (c + f) % 16 < 3 ? 255 : 0;
                break;
            case vbFewValues:
                level = static_cast<unsigned char>(1 + random() % 4);
                break;
            case vbTwoValues:
                level = static_cast<unsigned char>(1 + random() % 2);
                break;
            }
        }
    }
    return frames;
}

} // namespace

// One engine cycle while a playback is recorded into a Vennix3: the
// universes hand over their levels and the device encodes one frame of the
// track with four full masks.
static void BM_Vennix3StoreFrame(benchmark::State& state) {
    CVennix3 device(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
    device.RequestStopLink();
    const auto frames = Vennix3BenchFrames(static_cast<TVennix3BenchPattern>(state.range(0)));
    std::bitset<512> all;
    all.set();
    device.StoreStart(0);
    unsigned at = 0;
    for (auto _ : state) {
        const std::vector<unsigned char>& frame = frames[at++ % frames.size()];
        for (unsigned u = 0; u < 4; ++u) {
            device.SetUniverseOut(u, const_cast<unsigned char*>(frame.data() + 512 * u));
        }
        device.StoreFrame(all, all, all, all);
        // Longer than any device holds: start over.
        if (device.GetEncoder().GetTrack().size() > (8u << 20)) {
            state.PauseTiming();
            device.StoreStart(0);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) == vbRandom      ? "random"
                   : state.range(0) == vbFade      ? "fade"
                   : state.range(0) == vbChase     ? "chase"
                   : state.range(0) == vbFewValues ? "four values"
                                                   : "two values");
}
BENCHMARK(BM_Vennix3StoreFrame)
    ->Arg(vbRandom)
    ->Arg(vbFade)
    ->Arg(vbChase)
    ->Arg(vbFewValues)
    ->Arg(vbTwoValues)
    ->Unit(benchmark::kMicrosecond);
