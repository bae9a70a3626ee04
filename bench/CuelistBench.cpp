#include "BenchShow.h"
#include "app/Arg.h"
#include "engine/core/Engine.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/CueTarget.h"
#include "engine/cue/Cuelist.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// Engine cycles of cuelists at show scale: the start of the first cue of a
// long list, whose tracked changes ask the list for every attribute of every
// target, and a running chase that starts a new step every few cycles.
namespace {

constexpr unsigned c_width = 4;

const char* const c_model = R"(<model label="Spot" class="Yoke spot">
    <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
    <part attribute="Zoom"><range function="Control" offset="1">0,255</range></part>
    <part attribute="Focus"><range function="Control" offset="2">0,255</range></part>
    <part attribute="Iris"><range function="Control" offset="3">0,255</range></part>
</model>)";

// A cuelist over patched fixtures, one target each.
struct SShow : SBenchShow {
    std::unique_ptr<CCuelist> cuelist;

    SShow(unsigned fixtures, unsigned cues, bool chase) : SBenchShow(c_model) {
        BenchAddUniverses(engine, fixtures, c_width);
        const CPersonality spot = library.Personality("Spot");
        cuelist = std::make_unique<CCuelist>(&engine.GetCueManager()->GetContext(), engine.GetCueManager(),
                                             engine.GetFixtureManager(), engine.GetOptions(), "Bench",
                                             TCmdRecepient::CueList);
        for (unsigned f = 0; f < fixtures; ++f) {
            cuelist->AddTarget(BenchPatch(engine, spot, "S", f, c_width), true);
        }
        // The first cue sets the dimmers only; the others add an attribute
        // each in turn, which the first cue then tracks back to its default.
        const TAttribute others[] = {atZoom, atFocus, atIris};
        for (unsigned c = 0; c < cues; ++c) {
            CCue* cue = cuelist->AddCue(cuelist->GetCountCue(), false, true);
            cue->SetCondition(ccFollow);
            cue->SetDelay(CTime(), true);
            cue->SetFadeIn(CTime(0.1), true);
            cue->SetFadeOut(CTime(0.1), true);
            for (unsigned f = 0; f < fixtures; ++f) {
                CCueStream* stream = cue->GetItem(f);
                stream->Add(atDimmer, true)->SetArgument(CArg(static_cast<float>(c % 10) / 10.0f));
                if (c > 0) {
                    stream->Add(others[(c + f) % 3], true)->SetArgument(CArg(0.5f));
                }
            }
        }
        cuelist->SetChase(chase);
        cuelist->SetBeatDuration(0.0125f);
        for (unsigned step = 0; step < 8; ++step) {
            Cycle();
        }
        DrainGui();
    }

    void Cycle() {
        cuelist->SetHasRunThisCycle(false);
        cuelist->Run(0.025, 0.5f, false, 1.0f, 0.0f);
    }
};

// Go on a stopped 200-cue list over 500 targets and the cycle that starts
// its first cue.
void BM_CuelistStartFirstCue(benchmark::State& state) {
    static SShow show(500, 200, false);
    for (auto _ : state) {
        state.PauseTiming();
        show.cuelist->ReleasePost();
        show.DrainGui();
        state.ResumeTiming();
        show.cuelist->GoForward();
        show.Cycle();
    }
    state.counters["targets"] = static_cast<double>(show.cuelist->GetCountTarget());
}
BENCHMARK(BM_CuelistStartFirstCue)->Unit(benchmark::kMillisecond);

// A 100-cue Follow chase over 200 targets, a step every four cycles.
void BM_CuelistFollowChase(benchmark::State& state) {
    static SShow show(200, 100, true);
    if (show.cuelist->GetState() != psPlaying) {
        show.cuelist->GoForward();
    }
    unsigned cycles = 0;
    for (auto _ : state) {
        show.Cycle();
        if (++cycles % 64 == 0) {
            state.PauseTiming();
            show.DrainGui();
            state.ResumeTiming();
        }
    }
    state.counters["cue"] = static_cast<double>(show.cuelist->GetCueIndex());
}
BENCHMARK(BM_CuelistFollowChase)->Unit(benchmark::kMicrosecond);

} // namespace
