/*
 * Times the work a cuelist does per cycle, once with fades in progress and once with the output
 * step alone. SShow patches fixtures from a small inline model, gives a single cue a change for
 * each of their attributes, starts it and runs a few cycles before any timing. BM_CueRunMidFade
 * then times the whole of Cycle, while BM_CueOutputUnchanged times just its second half.
 */
#include "BenchShow.h"
#include "app/Arg.h"
#include "engine/common/Options.h"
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

// One engine cycle of a cuelist at show scale: one running cue over 500
// fixtures, eight fading attributes each, all in mid-fade.
namespace {

constexpr unsigned c_fixtures = 500;
// Channels per fixture: the model below uses offsets 0 to 9, so a range added at offset 10 needs
// this raised too.
constexpr unsigned c_width = 10;

const char* const c_model = R"(<model label="Wash" class="Yoke spot">
    <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
    <part attribute="Zoom"><range function="Control" offset="1">0,255</range></part>
    <part attribute="Focus"><range function="Control" offset="2">0,255</range></part>
    <part attribute="Iris"><range function="Control" offset="3">0,255</range></part>
    <part attribute="Ctc"><range function="Control" offset="4">0,255</range></part>
    <part attribute="Fan"><range function="Control" offset="5">0,255</range></part>
    <part attribute="Fog"><range function="Control" offset="6">0,255</range></part>
    <part attribute="Colour RGB">
        <range function="Red" offset="7">0,255</range>
        <range function="Green" offset="8">0,255</range>
        <range function="Blue" offset="9">0,255</range>
    </part>
</model>)";

// The cuelist works on managers of the base's engine. As a member of the derived struct it is
// destroyed before the base, so those managers are still there when it goes.
struct SShow : SBenchShow {
    std::unique_ptr<CCuelist> cuelist;
    CCue* cue = nullptr;

    SShow() : SBenchShow(c_model) {
        BenchAddUniverses(engine, c_fixtures, c_width);
        const CPersonality wash = library.Personality("Wash");
        cuelist = std::make_unique<CCuelist>(&engine.GetCueManager()->GetContext(), engine.GetCueManager(),
                                             engine.GetFixtureManager(), engine.GetOptions(), "Bench",
                                             TCmdRecepient::CueList);
        cue = cuelist->AddCue(0, false, true);
        cue->SetDelay(CTime(), true);
        // Long enough to stay in mid-fade for the whole measurement.
        cue->SetFadeIn(CTime(36000.0), true);
        cue->SetFadeOut(CTime(36000.0), true);
        for (unsigned f = 0; f < c_fixtures; ++f) {
            // Targets join after the cue exists; the new target's stream is then found in the cue
            // at the same index f.
            cuelist->AddTarget(BenchPatch(engine, wash, "W", f, c_width), true);
            CCueStream* stream = cue->GetItem(f);
            // Seven levels and the colour below make eight changes a fixture, 500 x 8 = 4,000 in
            // the cue.
            for (TAttribute attribute : {atDimmer, atZoom, atFocus, atIris, atCtc, atFan, atFog}) {
                stream->Add(attribute, true)->SetArgument(CArg(1.0f));
            }
            stream->Add(atColourRgb, true)->SetArgument(CArg(CColour16(CColour8(255, 128, 0, 255))));
        }
        cuelist->Jump(0, false);
        // Lists and queues grow to a cycle's worth once.
        for (unsigned step = 0; step < 8; ++step) {
            Cycle();
            DrainGui();
        }
    }

    // Run moves the fades on by a step of 0.025 before the targets are output, so a cycle sends
    // the values it has just computed. At that step a fade of 36000 takes 1,440,000 cycles.
    void Cycle() {
        cue->Run(0.025, 1.0f);
        cuelist->DoOutputTargets(1.0f, 0.0f);
    }
};

// Every change fades: 4,000 values stored and sent into the pipes.
void BM_CueRunMidFade(benchmark::State& state) {
    SShow show;
    for (auto _ : state) {
        show.Cycle();
        // The cycle's reports are emptied off the clock, so they do not pile up over the
        // iterations.
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
    state.counters["targets"] = static_cast<double>(show.cuelist->GetCountTarget());
}
BENCHMARK(BM_CueRunMidFade)->Unit(benchmark::kMicrosecond);

// A paused list: nothing runs and the targets hold what they sent.
void BM_CueOutputUnchanged(benchmark::State& state) {
    SShow show;
    for (auto _ : state) {
        show.cuelist->DoOutputTargets(1.0f, 0.0f);
    }
}
BENCHMARK(BM_CueOutputUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace
