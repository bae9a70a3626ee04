#include "BenchBudget.h"
#include "BenchConsole.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/core/Schedular.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/Personality.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/screens/playback/AreaPlaybackFader.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaButton.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "shell/AreaMain.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// The operator's first show at scale: the whole console at 1920 x 1080 over a
// real engine root (without its thread) and root proxy, 64 five-channel LED
// fixtures patched, the status view shown and a cue on all of them fading on
// fader playback 1.
namespace {

constexpr unsigned c_road_bench_width = 1920;
constexpr unsigned c_road_bench_height = 1080;
constexpr unsigned c_road_bench_fixtures = 64;

const char* const c_road_bench_model =
    "<model label=\"LED RGB\" class=\"Led\"><part attribute=\"Dimmer\"><range function=\"Control\" "
    "offset=\"0\">0,255</range></part><part attribute=\"Colour RGB\"><range function=\"Red\" "
    "offset=\"1\">0,255</range><range function=\"Green\" offset=\"2\">0,255</range><range function=\"Blue\" "
    "offset=\"3\">0,255</range></part><part attribute=\"Shutter\"><range function=\"Open\" "
    "offset=\"4\">0,255</range></part></model>";

struct SRoadBench {
    SRoadBench()
        : schedular(
              40.0f, [] { CApp::RefreshClock(); }, [](uint32_t) {}) {
        CEngine& engine = console.GetEngine();
        CPersManager* library = engine.GetPersonalityManager();
        std::filesystem::create_directories(library->GetPath() / "User");
        std::ofstream(library->GetPath() / "User" / "Road.xml")
            << std::string("<?xml version=\"1.0\"?><personalities><manufacturer label=\"Road\" revision=\"1\">") +
                   c_road_bench_model + "</manufacturer></personalities>";
        CPersManufacturer* maker = library->Add("Road", true, true);
        maker->LoadBlocking();
        CPersModel* model = maker->GetItem("LED RGB");
        for (unsigned f = 0; model != nullptr && f < c_road_bench_fixtures; ++f) {
            engine.GetFixtureManager()->Add(CPersonality(maker, model, nullptr), std::string(), -1, true);
        }
        engine.GetFixtureManager()->Notify(ncAll);

        list = engine.GetCueManager()->Add("Road", -1, true);
        cue = list->AddCue(0, false, true);
        cue->SetDelay(CTime(), true);
        // Long enough to stay in mid-fade for the whole measurement.
        cue->SetFadeIn(CTime(36000.0), true);
        cue->SetFadeOut(CTime(36000.0), true);
        for (unsigned f = 0; f < engine.GetFixtureManager()->GetCount(); ++f) {
            list->AddTarget(engine.GetFixtureManager()->GetItem(f), true);
            CCueStream* stream = cue->GetItem(f);
            stream->Add(atDimmer, true)->SetArgument(CArg(1.0f));
            stream->Add(atColourRgb, true)->SetArgument(CArg(CColour16(CColour8(255, 128, 0, 255))));
        }
        CPlaybackManager* playbacks = engine.GetPlaybackManager();
        if (playbacks->GetCount(ptFader) == 0) {
            playbacks->Add(ptFader, -1, true);
        }
        playback = playbacks->GetItem(ptFader, 0)->GetItem(0u);
        playback->Assign(list);
        playback->SetIntensity(1.0f);
        engine.GetCueManager()->Notify(ncAll);
        console.Settle();
        root = std::make_unique<CAreaMain>(nullptr, c_road_bench_width, c_road_bench_height, &console.GetProxy());
        root->UpdateResolution();
        console.Settle();
        list->Jump(0, false);
        // Mirrors, lists and queues grow to a fading cycle's worth once.
        for (int i = 0; i < 40; ++i) {
            Frame();
        }
    }

    void Cycle() { console.GetEngine().Cycle(schedular, save_timer); }

    // The GUI's part of a frame: the cycle's notifications routed to the
    // mirrors (their questions answered), the areas' timers and the
    // software repaint.
    void Frame() {
        Cycle();
        console.Settle();
        root->Timer(0.025f);
        canvas.Repaint(*root);
    }

    // Before the areas, which go first.
    CBenchConsole console{"operator-road-bench", 1000};
    CBenchSoftwareScreen canvas{c_road_bench_width, c_road_bench_height};
    CSchedular schedular;
    float save_timer = 0.0f;
    CCuelist* list = nullptr;
    CCue* cue = nullptr;
    CPlayback* playback = nullptr;
    std::unique_ptr<CAreaMain> root;
};

// One frame of the fading cue: the engine's cycle (untimed), then its
// notifications routed, tiles and strip updated and the software repaint.
// Budget: 12 ms.
void BM_RoadFadingFrame(benchmark::State& state) {
    SetBudget(state, 12e-3);
    SRoadBench bench;
    if (bench.console.GetProxy().GetFixtureManager()->GetCount(false) != c_road_bench_fixtures ||
        bench.console.GetProxy().GetDashboardDisplay()->GetWindow() != ddwOperatorView ||
        bench.list->GetState() != psPlaying) {
        state.SkipWithError("the status view does not show the cue playing on 64 fixtures");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bench.Cycle();
        state.ResumeTiming();
        bench.console.Settle();
        bench.root->Timer(0.025f);
        benchmark::DoNotOptimize(bench.canvas.Repaint(*bench.root));
    }
}
BENCHMARK(BM_RoadFadingFrame)->Unit(benchmark::kMillisecond);

// A click on fader strip 1's arrow key through the tree's MouseDown and
// MouseUp, ending with its macro in the GUI-to-engine queue, which is
// emptied outside the timing. Budget: 0.2 ms per click.
void BM_RoadArrowClickToQueue(benchmark::State& state) {
    SetBudget(state, 0.2e-3);
    SRoadBench bench;
    CArea2* arrow = bench.root->GetBankFader()->GetFader(0)->GetArrow();
    const CRect rect = arrow->GetRectAbsolute();
    const CPoint middle(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    unsigned queued = 0;
    for (auto _ : state) {
        bool handled = false;
        bench.root->MouseDown(0, middle, mbLeft, handled);
        bench.root->MouseUp(0, middle, handled);
        state.PauseTiming();
        bench.console.GetEngine().DrainToEngine([&queued](const CCmdMacro& macro) { queued += macro.GetCount(); });
        state.ResumeTiming();
    }
    if (queued < state.iterations()) {
        state.SkipWithError("a click did not reach the queue");
    }
}
BENCHMARK(BM_RoadArrowClickToQueue)->Unit(benchmark::kMicrosecond);

} // namespace
