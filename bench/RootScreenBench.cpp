#include "AllocationCount.h"
#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The root screen with the placeholder screens on a real engine root
// (without its thread) and root proxy, in a 1920 x 1080 window.
namespace {

constexpr unsigned c_root_screen_bench_width = 1920;
constexpr unsigned c_root_screen_bench_height = 1080;

CRect RootScreenBenchRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

// SDL's software renderer on a 1920 x 1080 surface under the dummy video
// driver, the shipped fonts and skin, and the whole console (root screen,
// display with its 29 screens, master, clipboard, mid-section, fader bank
// and programmer) with lines in the command line.
struct SRootScreenBench {
    SRootScreenBench() {
        root = std::make_unique<CAreaMain>(nullptr, c_root_screen_bench_width, c_root_screen_bench_height,
                                           &console.GetProxy());
        root->UpdateResolution();
        for (const char* line : {"1 THRU 4", "5 @ FULL", "GROUP 2"}) {
            console.GetProxy().GetCommandLine()->Feed(line);
            console.GetProxy().GetCommandLine()->Enter();
        }
        console.Settle();
    }
    // Before the areas, which go first.
    CBenchConsole console{"root-screen-bench"};
    CBenchSoftwareScreen canvas{c_root_screen_bench_width, c_root_screen_bench_height};
    std::unique_ptr<CAreaMain> root;
};

// The whole console repainted in software: every area and screen invalid.
// Budget: 10 ms.
void BM_RootScreenFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SRootScreenBench bench;
    for (auto _ : state) {
        bench.root->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.canvas.Repaint(*bench.root));
    }
}
BENCHMARK(BM_RootScreenFullRepaint)->Unit(benchmark::kMillisecond);

// An idle frame's GUI work: the mirrors' empty queue, the areas' timers and
// the paint pass that finds nothing invalid (without the window's upload,
// which BM_ConsoleWindowRepaintNothingInvalid measures). Budget: 0.3 ms
// and no allocation.
void BM_RootScreenIdleFrame(benchmark::State& state) {
    SetBudget(state, 0.3e-3);
    SRootScreenBench bench;
    bench.canvas.Repaint(*bench.root);
    bench.canvas.GetTexture().Lock();
    CTextureAdapter whole(bench.canvas.GetTexture());
    const uint64_t before = Allocations();
    for (auto _ : state) {
        bench.console.GetEngine().DrainToGui(
            [&](const CCmdMacro& macro) { bench.console.GetProxy().SendToProxy(macro); });
        bench.root->Timer(0.04f);
        benchmark::DoNotOptimize(bench.root->GetInvalidatedRecursive());
        bench.root->PaintRecursive(whole, CPoint(), false);
    }
    const uint64_t allocations = Allocations() - before;
    bench.canvas.GetTexture().Unlock();
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) {
        state.SkipWithError("an idle frame allocated");
    }
}
BENCHMARK(BM_RootScreenIdleFrame)->Unit(benchmark::kMicrosecond);

// A switch of section as the engine reports it: the window's notification
// 119, the screens' visibility and the software repaint that follows,
// between the status screen and the bank window. Budget: 10 ms.
void BM_RootScreenSectionSwitch(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SRootScreenBench bench;
    bench.canvas.Repaint(*bench.root);
    CPrxDashboardDisplay* display = bench.console.GetProxy().GetDashboardDisplay();
    CCmdItem report(TCmdRecepient::DashboardDisplay, TCmdCommand::ccGetWindow);
    bool bank = false;
    for (auto _ : state) {
        bank = !bank;
        report.SetArgument1(CArg(static_cast<unsigned>(bank ? ddwBank : ddwOperatorView)));
        display->Receive(report);
        benchmark::DoNotOptimize(bench.canvas.Repaint(*bench.root));
    }
    if (!bench.root->GetDisplay()->GetScreenOfWindow(bank ? ddwBank : ddwOperatorView)->GetVisible()) {
        state.SkipWithError("the screen did not switch");
    }
}
BENCHMARK(BM_RootScreenSectionSwitch)->Unit(benchmark::kMillisecond);

} // namespace
