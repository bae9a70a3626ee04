#include "bench/AllocationCount.h"

#include "app/Observer.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/dashboard/PrxDashboardMaster.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/dashboard/PrxDashboardSelection.h"
#include "proxy/dashboard/PrxDashboardTempo.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// The GUI's share of a busy show's dashboards: 10,000 items as the engine
// sends them (change reports, pushed values and replies) in one macro,
// routed by the root into the bank, strip, grid, master, tempo, selection,
// programmer and wheel mirrors, one observer on each. Two macros alternate,
// so that every value differs from the one before and is stored and told.
// The requests the reports make wait in the engine's queue, emptied outside
// the timing.
namespace {

constexpr unsigned c_dashboard_bench_items = 10000;
constexpr unsigned c_dashboard_bench_wheel_values = 4;

class CDashboardBenchEngine : public CEngine {
public:
    CDashboardBenchEngine() = default;
};

class CDashboardBenchObserver : public CObserver {
public:
    void UpdateObserver(CSubject* /*subject*/, unsigned /*code*/) override { ++notices; }
    uint64_t notices = 0;
};

CCmdItem DashboardBenchItem(TCmdRecepient recipient, TCmdCommand command, int index, const CArg& first,
                            const CArg& second = CArg(), int sub = -1) {
    CCmdItem item(recipient, command);
    item.SetIndex(index);
    item.SetIndexSub(sub);
    item.SetArgument1(first);
    item.SetArgument2(second);
    return item;
}

// One pass of the mix. Each value flips from one visit of its address to
// the next, and `flip` starts the second macro on the other value, so that
// nearly every reply differs from what its mirror holds.
CCmdMacro DashboardBenchMacro(bool flip) {
    using R = TCmdRecepient;
    using C = TCmdCommand;
    CCmdMacro macro;
    for (unsigned i = 0; macro.GetCount() < c_dashboard_bench_items; ++i) {
        // The value for an address that comes back every `period` rounds.
        const auto odd = [i, flip](unsigned period) { return ((i / period) % 2 == 1) != flip; };
        const auto level = [&odd](unsigned period) { return odd(period) ? 0.75f : 0.25f; };
        const int strip = static_cast<int>(i % 8);
        const unsigned button = i % 4;
        const R strips = i % 2 == 0 ? R::DashboardPlaybackFader : R::DashboardPlaybackButton;
        macro.Add(DashboardBenchItem(strips, C::GetLabel, strip, CArg(odd(8) ? "Song A" : "Song B")));
        macro.Add(DashboardBenchItem(strips, C::ccGetIndex, strip, CArg(odd(8) ? 1u : 2u)));
        macro.Add(DashboardBenchItem(strips, C::GetLevel, strip, CArg(button), CArg(level(8))));
        macro.Add(DashboardBenchItem(strips, C::ccGetOn, strip, CArg(button), CArg(odd(8))));
        macro.Add(DashboardBenchItem(strips, C::Notify, strip, CArg(7u)));
        macro.Add(DashboardBenchItem(R::DashboardFixture, C::ccGetOn, -1, CArg(i % 64), CArg(odd(64))));
        macro.Add(DashboardBenchItem(R::DashboardGroup, C::Notify, -1, CArg(1000u + i % 72)));
        macro.Add(DashboardBenchItem(R::DashboardMaster, C::GetLevel, -1, CArg(0u), CArg(level(1))));
        macro.Add(DashboardBenchItem(R::DashboardTempo, C::ccGetIndex, -1, CArg(odd(1) ? 3u : 4u)));
        macro.Add(DashboardBenchItem(R::DashboardSelection, C::ccGetDown, -1, CArg(i % 6), CArg(odd(6))));
        macro.Add(DashboardBenchItem(R::DashboardProgrammer, C::GetActive, -1, CArg(i % 20), CArg(odd(20))));
        macro.Add(DashboardBenchItem(R::DashboardProgWheel, C::GetValue, static_cast<int>(i % 14), CArg(level(28)),
                                     CArg(), static_cast<int>(i % c_dashboard_bench_wheel_values)));
        macro.Add(DashboardBenchItem(R::DashboardBankFader, C::Notify, -1, CArg(171u)));
    }
    return macro;
}

struct SDashboardBenchMirrors {
    explicit SDashboardBenchMirrors(CProxyLantara& root) {
        std::vector<CSubject*> subjects = {
            root.GetDashboardBankFader(), root.GetDashboardBankButton(), root.GetDashboardFixture(),
            root.GetDashboardGroup(),     root.GetDashboardPalette(),    root.GetDashboardMaster(),
            root.GetDashboardTempo(),     root.GetDashboardSelection(),  root.GetDashboardProgrammer()};
        for (unsigned i = 0; i < CPrxDashboardBank::c_strips; ++i) {
            subjects.push_back(root.GetDashboardBankFader()->GetItem(i));
            subjects.push_back(root.GetDashboardBankButton()->GetItem(i));
        }
        CCmdMacro counts;
        for (unsigned w = 0; w < CPrxDashboardProgrammer::c_number_of_wheels; ++w) {
            subjects.push_back(root.GetDashboardProgrammer()->GetItem(w));
            counts.Add(DashboardBenchItem(TCmdRecepient::DashboardProgWheel, TCmdCommand::GetCount, static_cast<int>(w),
                                          CArg(c_dashboard_bench_wheel_values)));
        }
        root.SendToProxy(counts);
        for (CSubject* subject : subjects) {
            observers.push_back(std::make_unique<CDashboardBenchObserver>());
            observers.back()->AddSubject(subject);
        }
    }
    uint64_t Notices() const {
        uint64_t notices = 0;
        for (const auto& observer : observers) {
            notices += observer->notices;
        }
        return notices;
    }
    std::vector<std::unique_ptr<CDashboardBenchObserver>> observers;
};

void DashboardBenchDrain(CEngine& engine, uint64_t& requests) {
    engine.DrainToEngine([&requests](const CCmdMacro& macro) { requests += macro.GetCount(); });
}

void BM_DashboardMirrorItems(benchmark::State& state) {
    CDashboardBenchEngine engine;
    CProxyLantara root(&engine);
    SDashboardBenchMirrors mirrors(root);
    const CCmdMacro macros[2] = {DashboardBenchMacro(false), DashboardBenchMacro(true)};
    uint64_t requests = 0;
    // Two passes first: the queue's slots and the mirrors' texts take their
    // size once.
    for (const CCmdMacro& macro : macros) {
        root.SendToProxy(macro);
        DashboardBenchDrain(engine, requests);
    }
    requests = 0;
    const uint64_t notices_before = mirrors.Notices();
    uint64_t allocations = 0;
    unsigned pass = 0;
    for (auto _ : state) {
        const uint64_t before = g_allocations.load(std::memory_order_relaxed);
        root.SendToProxy(macros[pass++ % 2]);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        state.PauseTiming();
        DashboardBenchDrain(engine, requests);
        state.ResumeTiming();
    }
    const double passes = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["allocations_per_pass"] = static_cast<double>(allocations) / passes;
    state.counters["requests_per_pass"] = static_cast<double>(requests) / passes;
    state.counters["notices_per_pass"] = static_cast<double>(mirrors.Notices() - notices_before) / passes;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * c_dashboard_bench_items);
}
BENCHMARK(BM_DashboardMirrorItems)->Unit(benchmark::kMicrosecond);

} // namespace
