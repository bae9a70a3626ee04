#include "AllocationCount.h"
#include "BenchShow.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Engine.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/dashboard/DashboardPalette.h"
#include "engine/dashboard/DashboardPlayback.h"
#include "engine/dashboard/DashboardPlaybackButtonGrid.h"
#include "engine/dashboard/DashboardPlaybackFaderGrid.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/dashboard/DashboardSelection.h"
#include "engine/dashboard/DashboardTempo.h"

#include <benchmark/benchmark.h>

#include <string>

// The dashboard banks at work: a page change of the fader bank with every
// strip showing a playback that runs a cuelist of its own, and the clock of
// every dashboard in one engine cycle while nothing is held.
namespace {

// Two fader banks whose sixteen playbacks each run a cuelist of their own,
// at levels that differ from page to page, so that every strip changes its
// label and levels with the page.
struct SDashboardBankShow : SBenchShow {
    SDashboardBankShow() : SBenchShow("") {
        CPlaybackManager& playbacks = *engine.GetPlaybackManager();
        playbacks.Clear();
        playbacks.Add(ptFader, -1, false);
        CCueManager& cues = *engine.GetCueManager();
        for (unsigned n = 0; n < 16; ++n) {
            CCuelist* list = cues.Add("List " + std::to_string(n), -1, true);
            list->AddCue(0, false, true);
            CPlayback* playback = playbacks.GetItemPlayback(ptFader, n);
            playback->Assign(list);
            playback->SetIntensity(n < 8 ? 0.25f : 0.75f);
            playback->SetSpeed(n < 8 ? 0.25f : -0.25f);
        }
        DrainGui();
    }
};

void BM_DashboardBankPageChange(benchmark::State& state) {
    SDashboardBankShow show;
    CDashboardBank& bank = *show.engine.GetDashboardBankFader();
    const CActionManager& actions = *show.engine.GetActionManager();
    const size_t events = actions.GetEventTotal();
    int page = 0;
    for (auto _ : state) {
        page = 1 - page;
        bank.SetPage(page);
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
    if (bank.GetItem(7)->GetLabel() != "List " + std::to_string(page * 8 + 7)) {
        state.SkipWithError("the strips did not follow the page");
    }
    state.counters["events"] =
        static_cast<double>(actions.GetEventTotal() - events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DashboardBankPageChange)->Unit(benchmark::kMicrosecond);

// Every dashboard's clock, in the engine's order, with nothing held and the
// programmer clean.
void BM_DashboardsOnClock(benchmark::State& state) {
    SDashboardBankShow show;
    CEngine& engine = show.engine;
    for (unsigned i = 0; i < 4; ++i) {
        engine.GetDashboardProgrammer()->OnClock(0.025f);
    }
    show.DrainGui();
    const uint64_t allocations = g_allocations.load();
    for (auto _ : state) {
        engine.GetDashboardFixture()->OnClock(0.025f);
        engine.GetDashboardGroup()->OnClock(0.025f);
        engine.GetDashboardPalette()->OnClock(0.025f);
        engine.GetDashboardProgrammer()->OnClock(0.025f);
        engine.GetDashboardTempo()->OnClock(0.025f);
        engine.GetDashboardSelection()->OnClock(0.025f);
        engine.GetDashboardDisplay()->OnClock(0.025f);
        engine.GetDashboardBankFader()->OnClock(0.025f);
        engine.GetDashboardBankButton()->OnClock(0.025f);
        engine.GetDashboardPlaybackButtonGrid()->OnClock(0.025f);
        engine.GetDashboardPlaybackFaderGrid()->OnClock(0.025f);
    }
    if (g_allocations.load() != allocations) {
        state.SkipWithError("the dashboards' clock allocated");
    }
    show.DrainGui();
}
BENCHMARK(BM_DashboardsOnClock)->Unit(benchmark::kMicrosecond);

} // namespace
