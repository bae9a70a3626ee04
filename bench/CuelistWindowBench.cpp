#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "gui/screens/cue/WindowCuelist.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The cuelist window on a real engine root (without its thread) and root
// proxy, filling a 1920 x 1080 window, showing a cuelist of 1,000 cues.
namespace {

constexpr unsigned c_cuelist_window_bench_width = 1920;
constexpr unsigned c_cuelist_window_bench_height = 1080;
constexpr unsigned c_cuelist_window_bench_cues = 1000;
// Rows this low put 40 of them in view at 1080 pixels.
constexpr unsigned c_cuelist_window_bench_row_height = 25;

// SDL's software renderer on a 1920 x 1080 surface under the dummy video
// driver, the shipped fonts, glyphs and skin; the window shows the cuelist
// "Long" (1,000 cues built in the engine, beyond what Add allows), its first
// cue running with a delay and fades.
struct SCuelistWindowBenchScreen {
    SCuelistWindowBenchScreen() {
        list = console.GetEngine().GetCueManager()->Add("Long", -1, true);
        for (unsigned i = 0; i < c_cuelist_window_bench_cues; ++i) {
            list->AddCue(i, false, true)->SetLabel("Cue " + std::to_string(i));
        }
        cue = list->GetItemCue(0);
        cue->SetDelay(CTime(1.0), true);
        cue->SetFadeIn(CTime(1000.0), true);
        cue->SetFadeOut(CTime(1000.0), true);
        console.Settle();
        CCmdItem notify(TCmdRecepient::CueManager, TCmdCommand::Notify);
        notify.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        console.GetProxy().GetCueManager()->Receive(notify);
        console.Settle();

        root = std::make_unique<CArea2>(nullptr, false, c_cuelist_window_bench_width, c_cuelist_window_bench_height);
        root->SetColourBrush(CColour8(48, 48, 48, 255));
        root->SetVisible(true);
        window = new CWindowCuelist(root.get(), &console.GetProxy());
        root->AddArea(window, false);
        CRect rect;
        rect.Init(0, 0, static_cast<int>(c_cuelist_window_bench_width),
                  static_cast<int>(c_cuelist_window_bench_height));
        window->SetRect(rect);
        window->GetGridCues()->SetRowHeight(c_cuelist_window_bench_row_height);
        window->GetGridCues()->SetVisibleRows();
        window->SetVisible(false);
        window->SetVisible(true);
        console.GetProxy().GetSelectionCuelist()->Set(console.GetProxy().GetCueManager()->GetItem(0u));
        console.Settle();
        // The first cue runs into its fade.
        for (int i = 0; i < 60; ++i) {
            cue->Run(0.025, 1.0f);
        }
        console.Settle();
        canvas.Repaint(*root);
    }
    bool Shown() const { return window->GetCuelist() != nullptr && window->GetGridCues()->GetRows() > 0; }

    // Before the areas, which go first.
    CBenchConsole console{"cuelist-window-bench"};
    CCuelist* list = nullptr;
    CCue* cue = nullptr;
    CBenchSoftwareScreen canvas{c_cuelist_window_bench_width, c_cuelist_window_bench_height};
    std::unique_ptr<CArea2> root;
    CWindowCuelist* window = nullptr;
};

// A full software repaint of the window with 40 rows in view. Budget: 10 ms.
void BM_CuelistWindowFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SCuelistWindowBenchScreen screen;
    if (!screen.Shown()) {
        state.SkipWithError("no cuelist shown");
        return;
    }
    state.counters["rows_visible"] = static_cast<double>(screen.window->GetGridCues()->GetVisibleRows());
    for (auto _ : state) {
        screen.window->InvalidateRecursive();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_CuelistWindowFullRepaint)->Unit(benchmark::kMillisecond);

// The 1,000-cue list scrolled by one row per frame, each frame repainted.
// Budget: 5 ms per frame.
void BM_CuelistWindowScrollRow(benchmark::State& state) {
    SetBudget(state, 5e-3);
    SCuelistWindowBenchScreen screen;
    if (!screen.Shown()) {
        state.SkipWithError("no cuelist shown");
        return;
    }
    CAreaGridSmart<CPrxCue>* grid = screen.window->GetGridCues();
    const int row = grid->GetRowHeight();
    const int end = static_cast<int>(c_cuelist_window_bench_cues - grid->GetVisibleRows()) * row;
    int offset = 0;
    for (auto _ : state) {
        offset = offset + row > end ? 0 : offset + row;
        grid->SetScroll(offset);
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_CuelistWindowScrollRow)->Unit(benchmark::kMillisecond);

// One engine cycle of the running cue: its position notification (500, and
// 7 when the state changes) reaches the mirror, the mirror's question and
// the engine's answer travel, the window invalidates the cue's row and the
// frame repaints it. Budget: 0.3 ms.
void BM_CuelistWindowRunningCueRow(benchmark::State& state) {
    SetBudget(state, 0.3e-3);
    SCuelistWindowBenchScreen screen;
    if (!screen.Shown()) {
        state.SkipWithError("no cuelist shown");
        return;
    }
    for (auto _ : state) {
        screen.cue->Run(0.025, 1.0f);
        screen.console.Settle();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_CuelistWindowRunningCueRow)->Unit(benchmark::kMicrosecond);

// The same cycle with the window's part alone: the notification handled and
// the tree painted into an image of the screen's size. Left out is what every
// frame costs whatever changed: the renderer cleared, the whole screen copied
// to the cache and blended onto the window. Budget of the cycle: 0.3 ms.
void BM_CuelistWindowRunningCueRowPaint(benchmark::State& state) {
    SetBudget(state, 0.3e-3);
    SCuelistWindowBenchScreen screen;
    if (!screen.Shown()) {
        state.SkipWithError("no cuelist shown");
        return;
    }
    COrvelImage image(c_cuelist_window_bench_width, c_cuelist_window_bench_height, CColour8(0, 0, 0, 255));
    CTextureAdapter whole(image);
    screen.root->InvalidateRecursive();
    screen.root->PaintRecursive(whole, CPoint(), false);
    for (auto _ : state) {
        screen.cue->Run(0.025, 1.0f);
        screen.console.Settle();
        screen.root->PaintRecursive(whole, CPoint(), false);
        benchmark::DoNotOptimize(image.GetPixelRow(0));
    }
}
BENCHMARK(BM_CuelistWindowRunningCueRowPaint)->Unit(benchmark::kMicrosecond);

} // namespace
