// The output road at show scale: the engine publishing 64 universes with the
// senders' copies, and one sACN pass of 64 universes to a loopback sink.

#include "bench/AllocationCount.h"
#include "bench/BenchDrivenServer.h"
#include "engine/core/Engine.h"
#include "engine/network/NetworkContext.h"
#include "engine/network/sAcnManager.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kOutputBenchUniverses = 64;

class COutputBenchEngine : public CEngine {
public:
    COutputBenchEngine() = default;
};

using COutputBenchSender = CBenchDrivenServer<CsAcnManager>;

void OutputBenchFill(COutputBenchEngine& engine) {
    CUniverseManager& universes = *engine.GetUniverseManager();
    for (unsigned u = 0; u < kOutputBenchUniverses; ++u) {
        CUniverse* universe = universes.Add(false);
        universe->SetsAcnEnabled(true);
        universe->SetsAcnUniverse(u + 1);
        for (unsigned i = 0; i < CUniverse::c_channels; ++i) {
            universe->SetChannel(i, static_cast<unsigned char>(u + i));
        }
    }
    engine.DrainToGui([](const CCmdMacro&) {});
}

void BM_UniversePublishAndCopy(benchmark::State& state) {
    COutputBenchEngine engine;
    OutputBenchFill(engine);
    CUniverseManager& universes = *engine.GetUniverseManager();
    CUniverseOutput out;
    universes.OnClock(0.025f);
    const uint64_t before = g_allocations.load();
    for (auto _ : state) {
        universes.OnClock(0.025f);
        for (unsigned p = 0; p < kOutputBenchUniverses; ++p) {
            universes.GetOutput(p, out);
        }
        benchmark::DoNotOptimize(out.channels[0]);
    }
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BM_UniversePublishAndCopy)->Unit(benchmark::kMicrosecond);

void BM_SacnPass(benchmark::State& state) {
    COutputBenchEngine engine;
    OutputBenchFill(engine);
    engine.GetUniverseManager()->OnClock(0.025f);
    // A sink for unicast would need the groups; multicast to lo is dropped
    // by the kernel when nobody joined, which is the cost being measured.
    CBaseUdpServer::i_servers_allowed = true;
    // What the engine hands its sACN sender.
    const SNetworkContext context{
        .root = &engine, .options = engine.GetOptions(), .universes = engine.GetUniverseManager()};
    COutputBenchSender sender(context);
    sender.SetPort(BenchFreePort());
    sender.SetManagers();
    for (int i = 0; i < 200 && sender.GetState() != udpRunning; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const uint64_t before = g_allocations.load();
    for (auto _ : state) {
        sender.Pass();
    }
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
    sender.SetEnabled(false);
    CBaseUdpServer::i_servers_allowed = false;
}
BENCHMARK(BM_SacnPass)->Unit(benchmark::kMicrosecond);

} // namespace
