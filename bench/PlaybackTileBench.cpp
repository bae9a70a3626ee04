#include "BenchBudget.h"
#include "BenchConsole.h"

#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/PlaybackManager.h"
#include "gui/screens/cue/PreviewCuelist.h"
#include "gui/screens/playback/BlockPlayback.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

// The playback tiles and the cuelist preview on a real engine root (without
// its thread) and root proxy, painted into an image of a 1920 x 1080 screen.
namespace {

constexpr unsigned c_tile_bench_width = 1920;
constexpr unsigned c_tile_bench_height = 1080;
constexpr unsigned c_tile_bench_cues = 40;

CRect TileBenchRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

// A cuelist "Song" of 40 cues whose first cue runs into its fade, shown by a
// preview of 600 x 400; eight tiles of 120 x 90 on the fader bank's strips.
struct STileBenchScreen {
    STileBenchScreen() {
        list = console.GetEngine().GetCueManager()->Add("Song", -1, true);
        for (unsigned i = 0; i < c_tile_bench_cues; ++i) {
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

        root = std::make_unique<CArea2>(nullptr, false, c_tile_bench_width, c_tile_bench_height);
        root->SetColourBrush(CColour8(48, 48, 48, 255));
        root->SetVisible(true);
        preview = new CPreviewCuelist(root.get(), &console.GetProxy());
        root->AddArea(preview, false);
        preview->SetRect(TileBenchRect(100, 100, 600, 400));
        preview->SetCuelist(console.GetProxy().GetCueManager()->GetItem("Song"));
        CPrxDashboardBank* bank = console.GetProxy().GetDashboardBankFader();
        for (unsigned i = 0; i < tiles.size(); ++i) {
            tiles[i] = new CBlockPlayback(root.get(), &console.GetProxy(), bank->GetItem(i));
            root->AddArea(tiles[i], false);
            tiles[i]->SetRect(TileBenchRect(100 + static_cast<int>(i) * 122, 600, 120, 90));
        }
        // The first cue runs into its fade.
        for (int i = 0; i < 60; ++i) {
            cue->Run(0.025, 1.0f);
        }
        console.Settle();
        root->InvalidateRecursive();
        root->PaintRecursive(whole, CPoint(), false);
    }
    // A strip's level as the engine's reply brings it.
    void Level(unsigned strip, TDashPlaybackLevel level, float value) {
        CCmdItem reply(TCmdRecepient::DashboardPlaybackFader, TCmdCommand::GetLevel);
        reply.SetIndex(0, static_cast<int>(strip));
        reply.SetArgument1(CArg(static_cast<unsigned>(level)));
        reply.SetArgument2(CArg(value));
        console.GetProxy().GetDashboardBankFader()->GetItem(strip)->Receive(reply);
    }

    // Before the areas, which go first.
    CBenchConsole console{"playback-tile-bench"};
    CCuelist* list = nullptr;
    CCue* cue = nullptr;
    COrvelImage image{c_tile_bench_width, c_tile_bench_height, CColour8(0, 0, 0, 255)};
    CTextureAdapter whole{image};
    std::unique_ptr<CArea2> root;
    CPreviewCuelist* preview = nullptr;
    std::array<CBlockPlayback*, 8> tiles{};
};

// One engine cycle of the running cue: its position notification (500)
// reaches the mirror, the question and answer travel, the preview
// invalidates the cue's row and the tree is painted. Budget: 0.3 ms.
void BM_PreviewRunningCueRow(benchmark::State& state) {
    SetBudget(state, 0.3e-3);
    STileBenchScreen screen;
    if (screen.preview->GetRows() != c_tile_bench_cues) {
        state.SkipWithError("no cuelist shown");
        return;
    }
    for (auto _ : state) {
        screen.cue->Run(0.025, 1.0f);
        screen.console.Settle();
        screen.root->PaintRecursive(screen.whole, CPoint(), false);
        benchmark::DoNotOptimize(screen.image.GetPixelRow(0));
    }
}
BENCHMARK(BM_PreviewRunningCueRow)->Unit(benchmark::kMicrosecond);

// One level change of a strip reaching its tile (mode, bars, texts) and the
// tree painted. Budget: 0.2 ms.
void BM_TileLevelChange(benchmark::State& state) {
    SetBudget(state, 0.2e-3);
    STileBenchScreen screen;
    float value = 0.0f;
    for (auto _ : state) {
        value = value >= 1.0f ? 0.0f : value + 0.01f;
        screen.Level(0, dplIntensity, value);
        screen.root->PaintRecursive(screen.whole, CPoint(), false);
        benchmark::DoNotOptimize(screen.image.GetPixelRow(0));
    }
}
BENCHMARK(BM_TileLevelChange)->Unit(benchmark::kMicrosecond);

// The toolkit timer of one frame on eight tiles showing a level for a
// while; a tile whose time ran out shows the level again, as the next
// change would. Budget: 20 us.
void BM_TilesTimerFrame(benchmark::State& state) {
    SetBudget(state, 20e-6);
    STileBenchScreen screen;
    for (CBlockPlayback* tile : screen.tiles) {
        tile->SetMode(bpmSpeed);
    }
    for (auto _ : state) {
        for (CBlockPlayback* tile : screen.tiles) {
            tile->OnTimer(0.025f);
            if (tile->GetMode() == bpmLevels) {
                tile->SetMode(bpmSpeed);
            }
        }
        benchmark::DoNotOptimize(screen.tiles[0]->GetTimeLeft());
    }
}
BENCHMARK(BM_TilesTimerFrame)->Unit(benchmark::kNanosecond);

} // namespace
