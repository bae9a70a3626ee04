#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/device/Dumper.h"
#include "gui/screens/playback/DialogDump.h"
#include "gui/screens/playback/WindowPlaybackGridEdit.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaProgressBar.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionPlayback.h"
#include "proxy/device/PrxDumper.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The playback grid's edit view and the dump dialog on a real engine root
// (without its thread) and root proxy, on a 1920 x 1080 software screen.
namespace {

constexpr unsigned c_playback_grid_bench_width = 1920;
constexpr unsigned c_playback_grid_bench_height = 1080;

// SDL's software renderer under the dummy video driver, the shipped fonts,
// glyphs and skin; one area of the given kind fills the screen (the dump
// dialog a third of its width, as the display opens it).
struct SPlaybackGridBenchScreen {
    explicit SPlaybackGridBenchScreen(bool dump) {
        root = std::make_unique<CArea2>(nullptr, false, c_playback_grid_bench_width, c_playback_grid_bench_height);
        root->SetColourBrush(CColour8(48, 48, 48, 255));
        root->SetVisible(true);
        CRect rect;
        if (dump) {
            console.GetEngine().GetDumper()->Start(0, 2, ptButton);
            console.GetEngine().GetDumper()->SetState(dmpCreatingFrame);
            console.Settle();
            area = new CDialogDump(root.get(), &console.GetProxy());
            rect.Init(0, 0, static_cast<int>(c_playback_grid_bench_width / 3), 300);
        } else {
            area = new CWindowPlaybackGridEdit(root.get(), &console.GetProxy());
            rect.Init(0, 0, static_cast<int>(c_playback_grid_bench_width),
                      static_cast<int>(c_playback_grid_bench_height));
        }
        root->AddArea(area, false);
        area->SetRect(rect);
        area->SetVisible(false);
        area->SetVisible(true);
        if (!dump) {
            CPrxPlaybackManager* playbacks = console.GetProxy().GetPlaybackManager();
            console.GetProxy().GetSelectionPlayback()->Set(std::vector<CPrxPlayback*>{
                playbacks->GetItemPlayback(ptFader, 0), playbacks->GetItemPlayback(ptFader, 3)});
        }
        console.Settle();
        canvas.Repaint(*root);
    }
    // Before the areas, which go first.
    CBenchConsole console{"playback-grid-bench"};
    CBenchSoftwareScreen canvas{c_playback_grid_bench_width, c_playback_grid_bench_height};
    std::unique_ptr<CArea2> root;
    CArea2* area = nullptr;
};

// A full software repaint of the edit view at 1920 x 1080 with two
// playbacks selected. Budget: 10 ms.
void BM_PlaybackGridEditFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SPlaybackGridBenchScreen screen(false);
    for (auto _ : state) {
        screen.area->InvalidateRecursive();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_PlaybackGridEditFullRepaint)->Unit(benchmark::kMillisecond);

// One progress step of the dumper: its report (71) reaches the mirror, the
// dialog takes the status and the bars afresh and the frame repaints.
// Budget: 2 ms.
void BM_DumpDialogProgress(benchmark::State& state) {
    SetBudget(state, 2e-3);
    SPlaybackGridBenchScreen screen(true);
    auto* dialog = dynamic_cast<CDialogDump*>(screen.area);
    if (dialog == nullptr || !dialog->GetProgressCreate()->GetVisible()) {
        state.SkipWithError("no progress shown");
        return;
    }
    unsigned step = 0;
    for (auto _ : state) {
        step = (step + 1) % 1000;
        screen.console.GetEngine().GetDumper()->SetProgressCreate(static_cast<float>(step) / 1000.0f);
        screen.console.Settle();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_DumpDialogProgress)->Unit(benchmark::kMicrosecond);

} // namespace
