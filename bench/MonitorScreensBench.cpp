#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"
#include "base/NotifyCode.h"
#include "engine/core/Engine.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/monitor/GroupMonitorArtNetChannels.h"
#include "gui/screens/monitor/GroupMonitorChannels.h"
#include "gui/screens/monitor/ViewMonitorArtNet.h"
#include "gui/screens/monitor/WindowMonitorOutput.h"
#include "gui/toolkit/Area2.h"
#include "proxy/ProxyLantara.h"
#include "proxy/network/PrxArtNetManager.h"
#include "proxy/network/PrxUniverseManager.h"

#include <benchmark/benchmark.h>

// The DMX output and Art-Net input monitors at 1920 x 1080 over the real
// root proxy, its universe mirror filled from an engine root without its
// thread.
namespace {

constexpr unsigned c_bench_channels = 512;
const CColour8 c_display_grey(48, 48, 48, 255);

class CMonitorBenchEngine : public CEngine {
public:
    CMonitorBenchEngine() = default;
};

// The home comes before the engine root that reads it.
struct SMonitorBenchHome {
    SMonitorBenchHome() {
        BenchScreenResources();
        BenchScreenHome("lantara-monitor-bench");
        BenchLoopbackNetwork();
    }
};

struct SMonitorBenchShow : SMonitorBenchHome {
    SMonitorBenchShow() : root(&engine), page(nullptr, false, 1920u, 1080u) {
        engine.SetProxy(&root);
        engine.GetUniverseManager()->Add(false);
        BenchSettle(engine, root);
        page.SetVisible(true);
        // The console's display is opaque grey beneath its windows, which
        // take its brush when made; a see-through page would blend every
        // pixel of the frames the console skips.
        page.SetColourBrush(c_display_grey);
        output = new CWindowMonitorOutput(&page, &root);
        page.AddArea(output, false);
        CRect rect;
        rect.Init(0, 0, 1920, 1080);
        output->SetRect(rect);
        artnet = new CViewMonitorArtNet(&page, &root);
        page.AddArea(artnet, true);
        artnet->SetRect(rect);
    }
    ~SMonitorBenchShow() {
        page.ClearAreas();
        engine.SetProxy(nullptr);
    }
    SMonitorBenchShow(const SMonitorBenchShow&) = delete;
    SMonitorBenchShow& operator=(const SMonitorBenchShow&) = delete;

    CPrxUniverse* Universe() const { return root.GetUniverseManager()->GetItem(0); }

    CMonitorBenchEngine engine;
    CProxyLantara root;
    CArea2 page;
    CWindowMonitorOutput* output = nullptr;
    CViewMonitorArtNet* artnet = nullptr;
};

// Budget 2 ms: a level report for every channel, then one timer tick,
// without painting.
void BM_MonitorOutputReportsAndTick(benchmark::State& state) {
    SetBudget(state, 2e-3);
    SMonitorBenchShow show;
    CPrxUniverse* universe = show.Universe();
    unsigned char level = 0;
    for (auto _ : state) {
        ++level;
        for (unsigned c = 0; c < c_bench_channels; ++c) {
            universe->SetChannel(c, level);
        }
        show.output->Timer(0.04f);
    }
}
BENCHMARK(BM_MonitorOutputReportsAndTick)->Unit(benchmark::kMicrosecond);

// Budget 20 us and no repaint: a tick over a quiet universe.
void BM_MonitorOutputIdleTick(benchmark::State& state) {
    SetBudget(state, 20e-6);
    SMonitorBenchShow show;
    for (int i = 0; i < 90; ++i) {
        show.output->Timer(0.04f);
    }
    CBenchSoftwareScreen screen(1920, 1080);
    screen.Repaint(show.page);
    for (auto _ : state) {
        show.output->Timer(0.04f);
    }
    state.counters["invalid"] = show.output->GetInvalidatedRecursive() ? 1 : 0;
}
BENCHMARK(BM_MonitorOutputIdleTick)->Unit(benchmark::kMicrosecond);

// Budget 8 ms: every one of the 512 cells repainted on the software path.
void BM_MonitorOutputRepaintAll(benchmark::State& state) {
    SetBudget(state, 8e-3);
    SMonitorBenchShow show;
    CBenchSoftwareScreen screen(1920, 1080);
    screen.Repaint(show.page);
    for (auto _ : state) {
        show.output->GetChannels()->InvalidateRecursive();
        screen.Repaint(show.page);
    }
}
BENCHMARK(BM_MonitorOutputRepaintAll)->Unit(benchmark::kMillisecond);

// Budget 5 us: a packet report on the Art-Net monitor comparing 512 levels.
void BM_MonitorArtNetPacket(benchmark::State& state) {
    SetBudget(state, 5e-6);
    SMonitorBenchShow show;
    show.page.RemoveArea(show.output);
    show.artnet->SetVisible(true);
    CPrxArtNetManager* manager = show.root.GetArtNetManager();
    CGroupMonitorArtNetChannels* channels = show.artnet->GetChannels();
    for (auto _ : state) {
        channels->UpdateObserver(manager, ncMonitorIn);
    }
}
BENCHMARK(BM_MonitorArtNetPacket)->Unit(benchmark::kMicrosecond);

} // namespace
