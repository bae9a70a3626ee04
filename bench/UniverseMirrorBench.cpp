#include "AllocationCount.h"
#include "BenchBudget.h"
#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "base/LevelBlock.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "proxy/network/PrxUniverse.h"
#include "proxy/network/PrxUniverseManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// The GUI side of one engine cycle's level reports at show scale: 64
// universes whose 512 channels all changed, one report each (32,768 marked
// channels), handed to the root proxy as the engine's queue delivers them.
// One screen observes one universe, as the DMX monitor does. Budget: 0.5 ms
// a cycle on one core, no allocation, and exactly 512 notices for the
// screen.
namespace {

constexpr unsigned c_universe_mirror_bench_universes = 64;

class CUniverseMirrorBenchEngine : public CEngine {
public:
    CUniverseMirrorBenchEngine() = default;
};

class CUniverseMirrorBenchScreen : public CObserver {
public:
    void UpdateObserver(CSubject* /*subject*/, unsigned /*code*/) override { ++notices; }
    uint64_t notices = 0;
};

// A cycle's reports: every channel of every universe marked, at levels
// that depend on the cycle so that two cycles differ everywhere.
std::vector<CCmdMacro> UniverseMirrorBenchCycle(unsigned cycle) {
    std::vector<CCmdMacro> reports(c_universe_mirror_bench_universes);
    for (unsigned u = 0; u < c_universe_mirror_bench_universes; ++u) {
        CLevelBlock block;
        for (unsigned channel = 0; channel < CLevelBlock::c_channels; ++channel) {
            block.Set(channel, static_cast<unsigned char>(channel + u + cycle * 128));
        }
        CArg levels;
        block.Write(levels.EditBytes(CLevelBlock::c_size));
        CCmdItem report(TCmdRecepient::Universe, TCmdCommand::Notify);
        report.SetIndex(static_cast<int>(u));
        report.SetArgument1(CArg(static_cast<unsigned>(ncLevel)));
        report.SetArgument2(levels);
        reports[u].Add(report);
    }
    return reports;
}

void BM_UniverseMirrorCycle(benchmark::State& state) {
    SetBudget(state, 0.5e-3);
    CUniverseMirrorBenchEngine engine;
    CProxyLantara root(&engine);
    CCmdItem count(TCmdRecepient::UniverseManager, TCmdCommand::GetCount);
    count.SetArgument1(CArg(c_universe_mirror_bench_universes));
    CCmdMacro counted;
    counted.Add(count);
    root.SendToProxy(counted);
    CPrxUniverseManager& universes = *root.GetUniverseManager();
    if (universes.GetCount() != c_universe_mirror_bench_universes) {
        state.SkipWithError("the mirror did not build the universes");
        return;
    }
    // The requests the new mirrors sent are the engine's business.
    engine.DrainToEngine([](const CCmdMacro&) {});
    CUniverseMirrorBenchScreen screen;
    screen.AddSubject(universes.GetItem(5u));
    const std::vector<CCmdMacro> cycles[2] = {UniverseMirrorBenchCycle(0), UniverseMirrorBenchCycle(1)};
    unsigned turn = 0;
    const uint64_t allocations_before = g_allocations.load();
    const uint64_t notices_before = screen.notices;
    for (auto _ : state) {
        for (const CCmdMacro& report : cycles[turn]) {
            root.SendToProxy(report);
        }
        turn ^= 1u;
    }
    const uint64_t allocations = g_allocations.load() - allocations_before;
    const auto iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["allocations_per_cycle"] = static_cast<double>(allocations) / iterations;
    state.counters["notices_per_cycle"] = static_cast<double>(screen.notices - notices_before) / iterations;
    state.counters["channels_per_cycle"] = c_universe_mirror_bench_universes * CLevelBlock::c_channels;
    const bool levels_ok =
        universes.GetItem(5u)->GetChannel(7) == static_cast<unsigned char>(7 + 5 + (turn ^ 1u) * 128);
    screen.RemoveSubject(universes.GetItem(5u));
    if (allocations != 0) {
        state.SkipWithError("a cycle's reports allocated");
    } else if (screen.notices - notices_before != static_cast<uint64_t>(state.iterations()) * CLevelBlock::c_channels) {
        state.SkipWithError("the screen was not told each channel once");
    } else if (!levels_ok) {
        state.SkipWithError("the mirror does not hold the last cycle's levels");
    }
}
BENCHMARK(BM_UniverseMirrorCycle)->Unit(benchmark::kMicrosecond);

} // namespace
