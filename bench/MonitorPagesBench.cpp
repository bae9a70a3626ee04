#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"
#include "base/NotifyCode.h"
#include "engine/core/Engine.h"
#include "engine/device/CoreTypes.h"
#include "gui/screens/monitor/ViewMonitorGpio.h"
#include "gui/screens/monitor/ViewMonitorOsc.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxCoreManager.h"
#include "proxy/network/PrxOscManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

// The GPIO and OSC monitors at the size the 1920 x 1080 console's display
// gives its screens, beside their page's button column, over the real root
// proxy, its mirrors filled from an engine root without its thread.
namespace {

constexpr unsigned c_bench_devices = 200;
constexpr unsigned c_bench_messages = 100;
// The display's screen area is 1796 x 690; the button column takes 100.
constexpr int c_monitor_width = 1696;
constexpr int c_monitor_height = 690;
const CColour8 c_display_grey(48, 48, 48, 255);

class CMonitorPagesEngine : public CEngine {
public:
    CMonitorPagesEngine() = default;
};

// The home comes before the engine root that reads it.
struct SMonitorPagesHome {
    SMonitorPagesHome() {
        BenchScreenResources();
        BenchScreenHome("lantara-monitor-pages-bench");
        BenchLoopbackNetwork();
    }
};

struct SMonitorPagesShow : SMonitorPagesHome {
    SMonitorPagesShow() : root(&engine), page(nullptr, false, 1920u, 1080u) {
        engine.SetProxy(&root);
        BenchSettle(engine, root);
        page.SetVisible(true);
        page.SetColourBrush(c_display_grey);
    }
    ~SMonitorPagesShow() {
        page.ClearAreas();
        engine.SetProxy(nullptr);
    }
    SMonitorPagesShow(const SMonitorPagesShow&) = delete;
    SMonitorPagesShow& operator=(const SMonitorPagesShow&) = delete;

    template <class TMonitor> TMonitor* Show() {
        auto* monitor = new TMonitor(&page, &root);
        page.AddArea(monitor, false);
        CRect rect;
        rect.Init(0, 0, c_monitor_width, c_monitor_height);
        monitor->SetRect(rect);
        monitor->ShowInput(true);
        monitor->ShowOutput(true);
        return monitor;
    }

    CMonitorPagesEngine engine;
    CProxyLantara root;
    CArea2 page;
};

// Budget 5 ms: 200 Bramble2 mirrors, both grids repainted on the software
// path (the rows are listed once per recount, not scanned per cell).
void BM_MonitorGpioPaint200Devices(benchmark::State& state) {
    SetBudget(state, 5e-3);
    SMonitorPagesShow show;
    // The mirrors as the engine's reports fill them, without device objects
    // and their threads behind them; what they ask stays queued.
    CPrxCoreManager& cores = *show.root.GetCoreManager();
    CCmdItem count(TCmdRecepient::CoreManager, TCmdCommand::GetCount);
    count.SetArgument1(CArg(c_bench_devices));
    cores.Receive(count);
    for (unsigned i = 0; i < c_bench_devices; ++i) {
        const std::string address = "10.0." + std::to_string(i / 250) + "." + std::to_string(1 + i % 250);
        const std::pair<TCmdCommand, CArg> reports[] = {
            {TCmdCommand::ccGetCoreType, CArg(static_cast<unsigned>(dtBramble2))},
            {TCmdCommand::ccGetIp, CArg(CIpAddress(address))},
        };
        for (const auto& [command, value] : reports) {
            CCmdItem report(TCmdRecepient::Core, command);
            report.SetIndex(static_cast<int>(i));
            report.SetArgument1(value);
            cores.Receive(report);
        }
    }
    auto* gpio = show.Show<CViewMonitorGpio>();
    // Without the fonts no cell text is laid out, and the figure would
    // leave out most of a real paint.
    const CAreaGrid* grid = gpio->GetInputGrid();
    if (CToolkitHost::Get().Font(grid->GetFontName(), grid->GetFontSize(), 0) == nullptr) {
        state.SkipWithError("no fonts: set LANTARA_TEST_FONTS to the build's fonts folder");
        return;
    }
    CBenchSoftwareScreen screen(1920, 1080);
    screen.Repaint(show.page);
    for (auto _ : state) {
        gpio->GetInputGrid()->Invalidate();
        gpio->GetOutputGrid()->Invalidate();
        screen.Repaint(show.page);
    }
    state.counters["rows"] = static_cast<double>(gpio->GetInputGrid()->GetRows());
}
BENCHMARK(BM_MonitorGpioPaint200Devices)->Unit(benchmark::kMillisecond);

// Budget 3 ms: 100 OSC messages reaching the mirror in one frame, each
// noted by the monitor, then one repaint.
void BM_MonitorOsc100MessagesOneFrame(benchmark::State& state) {
    SetBudget(state, 3e-3);
    SMonitorPagesShow show;
    auto* osc = show.Show<CViewMonitorOsc>();
    CPrxOscManager* manager = show.root.GetOscManager();
    CBenchSoftwareScreen screen(1920, 1080);
    screen.Repaint(show.page);
    const CIpAddress sender("127.0.0.1:50123");
    unsigned n = 0;
    for (auto _ : state) {
        for (unsigned i = 0; i < c_bench_messages; ++i) {
            ++n;
            manager->AddItemMonitorIn(CTime(static_cast<double>(n)), sender, "/lantara/fader/1", 0,
                                      CArg(static_cast<float>(n % 100) / 100.0f));
        }
        screen.Repaint(show.page);
    }
    state.counters["rows"] = static_cast<double>(osc->GetSideGrid(true)->GetRows());
}
BENCHMARK(BM_MonitorOsc100MessagesOneFrame)->Unit(benchmark::kMillisecond);

} // namespace
