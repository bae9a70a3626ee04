#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "gui/screens/playback/WindowBank.h"
#include "gui/screens/playback/WindowPlayback.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The playback and bank windows on a real engine root (without its thread)
// and root proxy, at the display's size in a 1920 x 1080 window.
namespace {

constexpr unsigned c_playback_window_bench_width = 1920;
constexpr unsigned c_playback_window_bench_height = 1080;

CRect PlaybackWindowBenchRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

// SDL's software renderer on a 1920 x 1080 surface under the dummy video
// driver, the shipped fonts and skin, and the master (60 x 696), the
// clipboard strip (60 x 696) and the mid-section with its keypad (600 x 322)
// over a root, with lines in the command line.
struct SPlaybackWindowBenchScreen {
    SPlaybackWindowBenchScreen() {
        root = std::make_unique<CArea2>(nullptr, false, c_playback_window_bench_width, c_playback_window_bench_height);
        root->SetColourBrush(CColour8(48, 48, 48, 255));
        root->SetVisible(true);
        for (const TPlaybackType type : {ptFader, ptButton}) {
            while (console.GetEngine().GetPlaybackManager()->GetCount(type) < 32) {
                console.GetEngine().GetPlaybackManager()->Add(type, -1, false);
            }
        }
        console.Settle();
        CCmdItem notify(TCmdRecepient::PlaybackManager, TCmdCommand::Notify);
        notify.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        console.GetProxy().GetPlaybackManager()->Receive(notify);
        console.Settle();
        Select(0);
        playback = new CWindowPlayback(root.get(), &console.GetProxy());
        root->AddArea(playback, false);
        playback->SetRect(PlaybackWindowBenchRect(60, 60, 1800, 696));
        playback->SetVisible(false);
        playback->SetVisible(true);
        bank = new CWindowBank(root.get(), &console.GetProxy());
        root->AddArea(bank, false);
        bank->SetRect(PlaybackWindowBenchRect(60, 60, 1800, 696));
        bank->SetVisible(false);
        console.Settle();
    }
    // The display mirror's playback selection as the engine reports it.
    void Select(unsigned index) {
        CCmdItem answer(TCmdRecepient::DashboardDisplay, TCmdCommand::ccGetSelection);
        answer.SetArgument1(CArg(static_cast<unsigned>(ptFader)));
        answer.SetArgument2(CArg(index));
        console.GetProxy().GetDashboardDisplay()->Receive(answer);
    }
    // Before the areas, which go first.
    CBenchConsole console{"playback-window-bench"};
    CBenchSoftwareScreen canvas{c_playback_window_bench_width, c_playback_window_bench_height};
    std::unique_ptr<CArea2> root;
    CWindowPlayback* playback = nullptr;
    CWindowBank* bank = nullptr;
};

// A full software repaint of the playback window with a fader playback
// selected. Budget: 10 ms.
void BM_PlaybackWindowFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SPlaybackWindowBenchScreen screen;
    if (screen.playback->GetPlayback() == nullptr) {
        state.SkipWithError("no playback selected");
        return;
    }
    for (auto _ : state) {
        screen.playback->InvalidateRecursive();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_PlaybackWindowFullRepaint)->Unit(benchmark::kMillisecond);

// A full software repaint of the bank window over 32 fader and 32 button
// banks. Budget: 10 ms.
void BM_BankWindowFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SPlaybackWindowBenchScreen screen;
    screen.playback->SetVisible(false);
    screen.bank->SetVisible(true);
    for (auto _ : state) {
        screen.bank->InvalidateRecursive();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.root));
    }
}
BENCHMARK(BM_BankWindowFullRepaint)->Unit(benchmark::kMillisecond);

// The playback window following a new strip and playback (observers moved,
// controls set), paint excluded: the display mirror's selection alternates
// between two strips, which runs the same work as a bank page change.
// Budget: 0.2 ms.
void BM_PlaybackWindowFollowSelection(benchmark::State& state) {
    SetBudget(state, 0.2e-3);
    SPlaybackWindowBenchScreen screen;
    unsigned index = 0;
    for (auto _ : state) {
        index ^= 1u;
        screen.Select(index);
        benchmark::DoNotOptimize(screen.playback->GetPlayback());
    }
    if (screen.playback->GetPlayback() == nullptr) {
        state.SkipWithError("no playback followed");
    }
    screen.console.Settle();
}
BENCHMARK(BM_PlaybackWindowFollowSelection)->Unit(benchmark::kMicrosecond);

} // namespace
