#include "BenchBudget.h"
#include "bench/AllocationCount.h"

#include "engine/input/AudioInManager.h"
#include "engine/input/InputContext.h"
#include "tests/support/FakeAudioBackend.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

// The audio input's share of the engine cycle (copy the block out, the
// 64-point transform, 64 entries: budget 5 µs) and of the stream thread
// (one block of 64 stereo frames: budget 2 µs, no allocation).

namespace {

// One input of a scripted device, its stream open, without an engine root.
struct SAudioBench {
    SAudioBench() {
        CAudioBackend::SetFactory(&CFakeAudioBackend::Create);
        CFakeAudioBackend::Reset({{.name = "Bench In"}});
        audio = std::make_unique<CAudioInManager>(m_context);
        audio->SetDevice(0);
        audio->SetEnabled(true);
        for (unsigned i = 0; i < CAudioInManager::c_block_frames; ++i) {
            const double phase = 2.0 * std::numbers::pi * 4.0 * i / CAudioInManager::c_block_frames;
            block.push_back(static_cast<float>(std::cos(phase)));
            block.push_back(static_cast<float>(std::sin(phase)));
        }
        CAudioInManager::Callback(block.data(), CAudioInManager::c_block_frames, audio.get());
    }
    ~SAudioBench() {
        audio.reset();
        CFakeAudioBackend::Reset();
        CAudioBackend::SetFactory(nullptr);
    }
    SAudioBench(const SAudioBench&) = delete;
    SAudioBench& operator=(const SAudioBench&) = delete;

    const SInputContext m_context;
    std::unique_ptr<CAudioInManager> audio;
    std::vector<float> block;
};

void BM_AudioInClock(benchmark::State& state) {
    SetBudget(state, 5e-6);
    SAudioBench bench;
    const uint64_t before = Allocations();
    for (auto _ : state) {
        bench.audio->OnClock(0.025f);
        benchmark::DoNotOptimize(bench.audio->GetSpectrumEntries()[6]);
    }
    state.counters["allocations"] = static_cast<double>(Allocations() - before);
}
BENCHMARK(BM_AudioInClock);

void BM_AudioInCallbackBlock(benchmark::State& state) {
    SetBudget(state, 2e-6);
    SetCounterBudget(state, "allocations", 0.0);
    SAudioBench bench;
    const uint64_t before = Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            CAudioInManager::Callback(bench.block.data(), CAudioInManager::c_block_frames, bench.audio.get()));
    }
    state.counters["allocations"] = static_cast<double>(Allocations() - before);
}
BENCHMARK(BM_AudioInCallbackBlock);

} // namespace
