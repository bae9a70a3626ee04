/*
 * Measures the universe window twice, once repainting it in full and once handling notices from
 * the device mirrors. Both benchmarks construct the same fixture, which fills the engine's
 * universes, feeds the proxy mirrors, and only then creates the window and paints it once. That
 * setup runs before the timed loops. Each benchmark first checks the mirror counts and skips with
 * an error when they fall short, so a half-built fixture yields no timing.
 */
#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "base/Connection.h"
#include "engine/core/Engine.h"
#include "engine/device/CoreTypes.h"
#include "engine/universe/BaseUniverseManager.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/patch/WindowUniverse.h"
#include "gui/toolkit/Area2.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxCore.h"
#include "proxy/device/PrxCoreManager.h"
#include "proxy/network/PrxUniverseManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// The universe window on a real engine root (without its thread) and root
// proxy, filling a 1920 x 1080 window: 70 universes, each sent to an output
// of one of 64 devices, which the device mirrors know.
namespace {

constexpr unsigned c_universe_window_bench_width = 1920;
constexpr unsigned c_universe_window_bench_height = 1080;
constexpr unsigned c_universe_window_bench_devices = 64;

// The last part is device + 1, so devices 0 to 63 end in 1 to 64. Universe connections and device
// reports both take their address from here, which is what makes them match.
std::string UniverseWindowBenchAddress(unsigned device) {
    return "127.0.1." + std::to_string(device + 1);
}

struct SUniverseWindowBenchScreen {
    SUniverseWindowBenchScreen() {
        CUniverseManager& universes = *console.GetEngine().GetUniverseManager();
        // Tops up whatever the engine already holds to the maximum, the same number Shown()
        // expects of the mirror.
        while (universes.GetCount() < CBaseUniverseManager::c_max_universes) {
            universes.Add(false);
        }
        for (unsigned i = 0; i < universes.GetCount(); ++i) {
            // The remainder wraps round the 64 devices: universe 63 goes to device 63, universe 64
            // to device 0 again and universe 69 to device 5.
            const CIpAddress address(UniverseWindowBenchAddress(i % c_universe_window_bench_devices));
            universes.GetItem(i)->SetConnection(CConnection(address), false);
            universes.GetItem(i)->SetArtNetEnabled(true);
            universes.GetItem(i)->SetsAcnEnabled(true);
        }
        console.Settle();
        CCmdItem notify(TCmdRecepient::UniverseManager, TCmdCommand::Notify);
        notify.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        console.GetProxy().GetUniverseManager()->Receive(notify);
        console.Settle();
        CPrxCoreManager& cores = *console.GetProxy().GetCoreManager();
        // The count goes in before the reports below, whose indexes 0 to 63 refer to the devices
        // it announces.
        CCmdItem count(TCmdRecepient::CoreManager, TCmdCommand::GetCount);
        count.SetArgument1(CArg(c_universe_window_bench_devices));
        cores.Receive(count);
        for (unsigned d = 0; d < c_universe_window_bench_devices; ++d) {
            // Two reports per device, its type and then its address. Wrapping both values in CArg
            // gives the pairs one type, which the braced list needs.
            for (const auto& [command, value] :
                 {std::pair{TCmdCommand::ccGetCoreType, CArg(static_cast<unsigned>(dtVennix1))},
                  std::pair{TCmdCommand::ccGetIp, CArg(CIpAddress(UniverseWindowBenchAddress(d)))}}) {
                CCmdItem report(TCmdRecepient::Core, command);
                report.SetIndex(static_cast<int>(d));
                report.SetArgument1(value);
                cores.Receive(report);
            }
        }
        // The mirrors' questions are the engine's business, which knows no
        // such devices.
        console.GetEngine().DrainToEngine([](const CCmdMacro&) {});

        root = std::make_unique<CArea2>(nullptr, false, c_universe_window_bench_width, c_universe_window_bench_height);
        root->SetColourBrush(CColour8(48, 48, 48, 255));
        root->SetVisible(true);
        window = new CWindowUniverse(root.get(), &console.GetProxy());
        root->AddArea(window, false);
        CRect rect;
        rect.Init(0, 0, static_cast<int>(c_universe_window_bench_width),
                  static_cast<int>(c_universe_window_bench_height));
        window->SetRect(rect);
        // Hiding first makes the following call a real change to visible, whatever state the
        // window was constructed in.
        window->SetVisible(false);
        window->SetVisible(true);
        // The first paint happens here, so its one-time costs stay out of the timed loops.
        canvas.Repaint(*root);
    }
    // Both counts come from the mirrors, not the engine. The devices were reported as dtVennix1
    // but are counted with dtNone, so the check relies on dtNone not filtering by type.
    bool Shown() const {
        return console.GetProxy().GetUniverseManager()->GetCount() == CBaseUniverseManager::c_max_universes &&
               console.GetProxy().GetCoreManager()->GetCount(dtNone) == c_universe_window_bench_devices;
    }

    // Before the areas, which go first.
    CBenchConsole console{"universe-window-bench"};
    CBenchSoftwareScreen canvas{c_universe_window_bench_width, c_universe_window_bench_height};
    std::unique_ptr<CArea2> root;
    CWindowUniverse* window = nullptr;
};

// A full software repaint of the window. Budget: 5 ms.
void BM_UniverseWindowFullRepaint(benchmark::State& state) {
    SetBudget(state, 5e-3);
    SUniverseWindowBenchScreen screen;
    if (!screen.Shown()) {
        state.SkipWithError("universes or devices missing");
        return;
    }
    for (auto _ : state) {
        // Marks the window and its children dirty each round; otherwise later rounds could find
        // nothing left to paint.
        screen.window->InvalidateRecursive();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_UniverseWindowFullRepaint)->Unit(benchmark::kMillisecond);

// Every device mirror tells its observers 177 (master), as a show load's
// replies do: the window's handling alone. Budget: 0.5 ms.
void BM_UniverseWindowDeviceNotices(benchmark::State& state) {
    SetBudget(state, 0.5e-3);
    SUniverseWindowBenchScreen screen;
    if (!screen.Shown()) {
        state.SkipWithError("universes or devices missing");
        return;
    }
    CPrxCoreManager& cores = *screen.console.GetProxy().GetCoreManager();
    for (auto _ : state) {
        // One iteration is 64 notices, so the budget leaves about 7.8 us for each. Nothing is
        // repainted inside the loop.
        for (unsigned d = 0; d < c_universe_window_bench_devices; ++d) {
            cores.GetItem(d, dtNone)->Notify(ncMaster);
        }
    }
}
BENCHMARK(BM_UniverseWindowDeviceNotices)->Unit(benchmark::kMicrosecond);

} // namespace
