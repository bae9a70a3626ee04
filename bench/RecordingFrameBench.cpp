#include "engine/device/Vennix1.h"
#include "engine/device/Vennix2.h"

#include <benchmark/benchmark.h>

#include <bitset>
#include <random>
#include <vector>

// One engine cycle while a playback is recorded into a device: the universes
// hand over their levels and the device encodes one frame with four full
// masks. The argument is how many channels change per frame (2048: all).
static void BM_RecordingStoreFrame(benchmark::State& state) {
    CVennix2 device(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
    device.RequestStopLink();
    std::mt19937 random(67);
    constexpr unsigned c_frames = 64;
    std::vector<std::vector<unsigned char>> frames(c_frames, std::vector<unsigned char>(2048));
    std::vector<unsigned char> levels(2048);
    for (auto& frame : frames) {
        for (long i = 0; i < state.range(0); ++i) {
            levels[random() % 2048] = static_cast<unsigned char>(random());
        }
        frame = levels;
    }
    std::bitset<512> all;
    all.set();
    device.StoreStart(0);
    unsigned at = 0;
    for (auto _ : state) {
        std::vector<unsigned char>& frame = frames[at++ % c_frames];
        for (unsigned u = 0; u < 4; ++u) {
            device.SetUniverseOut(u, frame.data() + 512 * u);
        }
        device.StoreFrame(all, all, all, all);
        // A recording that long would not fit any device: start over.
        if (device.StoreBytesRemaining() > (8u << 20)) {
            state.PauseTiming();
            device.StoreStart(0);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordingStoreFrame)->Arg(0)->Arg(50)->Arg(512)->Arg(2048);

static void BM_RecordingStoreFrameVennix1(benchmark::State& state) {
    CVennix1 device(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
    device.RequestStopLink();
    std::mt19937 random(67);
    std::vector<std::vector<unsigned char>> frames(64, std::vector<unsigned char>(1024));
    for (auto& frame : frames) {
        for (auto& level : frame) {
            level = static_cast<unsigned char>(random());
        }
    }
    std::bitset<512> all;
    all.set();
    device.StoreStart(0);
    unsigned at = 0;
    for (auto _ : state) {
        std::vector<unsigned char>& frame = frames[at++ % frames.size()];
        device.SetUniverseOut(0, frame.data());
        device.SetUniverseOut(1, frame.data() + 512);
        device.StoreFrame(all, all);
        if (device.StoreBytesRemaining() > (8u << 20)) {
            state.PauseTiming();
            device.StoreStart(0);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RecordingStoreFrameVennix1);
