#include "engine/core/Engine.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// The engine root without its thread: the benchmark is the engine thread.
class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

// A show's worth of universes: 64 of 512 channels.
constexpr unsigned c_universes = 64;

struct SShow {
    CBenchEngine engine;
    std::vector<CUniverse*> universes;

    SShow() {
        for (unsigned u = 0; u < c_universes; ++u) {
            universes.push_back(engine.GetUniverseManager()->Add(false));
        }
        // Both report queues grow to a cycle's worth once; afterwards their
        // slots are reused.
        for (unsigned char value : {1, 2, 0}) {
            WriteAll(value);
            DrainGui();
        }
    }
    // The GUI thread's share: it takes the reports once per frame.
    void DrainGui() {
        engine.DrainToGui([](const CCmdMacro&) {});
    }
    // One cycle of the fixture path: every channel of every universe.
    void WriteAll(unsigned char value) {
        for (CUniverse* universe : universes) {
            for (unsigned i = 0; i < CUniverse::c_channels; ++i) {
                universe->SetChannel(i, value);
            }
        }
    }
};

// Every level changes, each change reported to the GUI.
void BM_CycleAllChanged(benchmark::State& state) {
    SShow show;
    unsigned char value = 0;
    for (auto _ : state) {
        ++value;
        show.WriteAll(value);
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
    state.counters["channels"] = c_universes * CUniverse::c_channels;
}
BENCHMARK(BM_CycleAllChanged)->Unit(benchmark::kMillisecond);

// Nothing changes: one comparison per channel.
void BM_CycleNoneChanged(benchmark::State& state) {
    SShow show;
    show.WriteAll(7);
    show.DrainGui();
    for (auto _ : state) {
        show.WriteAll(7);
    }
}
BENCHMARK(BM_CycleNoneChanged)->Unit(benchmark::kMicrosecond);

// A sender's copy of one universe, uncontended.
void BM_FetchOne(benchmark::State& state) {
    SShow show;
    unsigned char copy[512];
    unsigned u = 0;
    for (auto _ : state) {
        show.universes[u]->DmxFetch(copy);
        benchmark::DoNotOptimize(copy);
        u = (u + 1) % c_universes;
    }
}
BENCHMARK(BM_FetchOne)->Unit(benchmark::kNanosecond);

// The engine writes every channel changed, with a sender thread that fetches
// all 64 universes every millisecond (argument 1) or without it (0), for the
// comparison. Reported: the sender's time per copy and, per changed level,
// the engine's time for the write; the difference in the tail is the wait
// for a copy in progress.
void BM_WriteWhileSending(benchmark::State& state) {
    SShow show;
    const bool sending = state.range(0) != 0;
    std::atomic<bool> done{false};
    std::atomic<uint64_t> copies{0};
    std::atomic<uint64_t> copy_ns{0};
    std::thread sender([&] {
        unsigned char copy[512];
        while (sending && !done.load(std::memory_order_relaxed)) {
            const auto start = std::chrono::steady_clock::now();
            for (CUniverse* universe : show.universes) {
                universe->DmxFetch(copy);
                benchmark::DoNotOptimize(copy);
            }
            const auto took = std::chrono::steady_clock::now() - start;
            copy_ns += static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count());
            copies += c_universes;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    std::vector<uint32_t> waits;
    waits.reserve(1u << 22);
    unsigned char value = 0;
    for (auto _ : state) {
        ++value;
        for (CUniverse* universe : show.universes) {
            for (unsigned i = 0; i < CUniverse::c_channels; ++i) {
                const auto start = std::chrono::steady_clock::now();
                universe->SetChannel(i, value);
                const auto took = std::chrono::steady_clock::now() - start;
                if (waits.size() < waits.capacity()) {
                    waits.push_back(
                        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count()));
                }
            }
        }
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
    done = true;
    sender.join();

    std::sort(waits.begin(), waits.end());
    if (!waits.empty()) {
        state.counters["write_p50_ns"] = waits[waits.size() / 2];
        state.counters["write_p999_ns"] = waits[waits.size() * 999 / 1000];
        state.counters["write_max_ns"] = waits.back();
    }
    if (copies > 0) {
        state.counters["copy_ns"] = static_cast<double>(copy_ns.load()) / static_cast<double>(copies.load());
    }
}
BENCHMARK(BM_WriteWhileSending)->Unit(benchmark::kMillisecond)->Iterations(400)->Arg(0)->Arg(1);

} // namespace
