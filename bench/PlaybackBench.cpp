#include "BenchShow.h"
#include "app/Arg.h"
#include "engine/core/Engine.h"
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

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// One engine cycle of the playbacks at show scale: 32 fader and 32 button
// banks, every playback assigned to one of 100 playing cuelists (the faders
// to the first half, the buttons to the second), each cuelist holding four
// fixtures at full.
namespace {

constexpr unsigned c_banks = 32;
constexpr unsigned c_cuelists = 100;
constexpr unsigned c_fixtures_per_list = 4;
constexpr unsigned c_width = 4;

const char* const c_model = R"(<model label="Par" class="Par">
    <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
    <part attribute="Colour RGB">
        <range function="Red" offset="1">0,255</range>
        <range function="Green" offset="2">0,255</range>
        <range function="Blue" offset="3">0,255</range>
    </part>
</model>)";

struct SShow : SBenchShow {
    CPlaybackManager* playbacks = engine.GetPlaybackManager();
    CCueManager* cuelists = engine.GetCueManager();
    float level = 0.5f;

    SShow() : SBenchShow(c_model) {
        BenchAddUniverses(engine, c_cuelists * c_fixtures_per_list, c_width);
        const CPersonality par = library.Personality("Par");
        std::vector<CCuelist*> lists;
        for (unsigned l = 0; l < c_cuelists; ++l) {
            CCuelist* list = cuelists->Add("List" + std::to_string(l), -1, true);
            CCue* cue = list->AddCue(0, false, true);
            cue->SetDelay(CTime(), true);
            cue->SetFadeIn(CTime(), true);
            cue->SetFadeOut(CTime(), true);
            for (unsigned f = 0; f < c_fixtures_per_list; ++f) {
                list->AddTarget(BenchPatch(engine, par, "P", l * c_fixtures_per_list + f, c_width), true);
                CCueStream* stream = cue->GetItem(f);
                stream->Add(atDimmer, true)->SetArgument(CArg(1.0f));
                stream->Add(atColourRgb, true)->SetArgument(CArg(CColour16(CColour8(255, 128, 0, 255))));
            }
            lists.push_back(list);
        }
        playbacks->Clear();
        for (TPlaybackType type : {ptFader, ptButton}) {
            while (playbacks->GetCount(type) < c_banks) {
                playbacks->Add(type, -1, true);
            }
            for (unsigned n = 0; n < c_banks * CBasePlaybackManager::c_bank_size; ++n) {
                CPlayback* playback = playbacks->GetItemPlayback(type, n);
                // Faders and buttons on lists of their own, so that the fader
                // levels reach the output.
                const unsigned half = c_cuelists / 2;
                playback->Assign(lists[(type == ptFader ? 0 : half) + n % half]);
                playback->SetIntensity(level);
            }
        }
        for (CCuelist* list : lists) {
            list->GoForward();
        }
        // Lists and queues grow to a cycle's worth once.
        for (unsigned step = 0; step < 8; ++step) {
            Cycle();
            DrainGui();
        }
    }
    ~SShow() {
        playbacks->Clear();
        cuelists->Clear();
    }

    // As the engine cycle does it.
    void Cycle() {
        cuelists->SetHasRunThisCycle(false);
        playbacks->OnClock(0.025, false);
    }
    void MoveFaders() {
        level = level > 0.5f ? 0.25f : 0.75f;
        for (unsigned n = 0; n < c_banks * CBasePlaybackManager::c_bank_size; ++n) {
            playbacks->GetItemPlayback(ptFader, n)->SetIntensity(level);
        }
    }
};

// Nothing moves: every playback runs its cuelist, which has already run or
// outputs unchanged values.
void BM_PlaybacksIdle(benchmark::State& state) {
    SShow show;
    for (auto _ : state) {
        show.Cycle();
    }
    state.counters["playbacks"] = 2.0 * c_banks * CBasePlaybackManager::c_bank_size;
}
BENCHMARK(BM_PlaybacksIdle)->Unit(benchmark::kMicrosecond);

// Every fader moves in the cycle: its reports and events, then the cuelists
// send their values at the new levels.
void BM_PlaybacksAllFadersMoving(benchmark::State& state) {
    SShow show;
    for (auto _ : state) {
        show.MoveFaders();
        show.Cycle();
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaybacksAllFadersMoving)->Unit(benchmark::kMicrosecond);

} // namespace
