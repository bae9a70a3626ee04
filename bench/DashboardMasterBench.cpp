/*
 * Times how fast a grand master level change reaches the universe's channel values. The show's
 * constructor patches the fixtures, pipes full level into each cell and runs one fixture clock,
 * all before timing starts. The timed loop then calls only the master and reads a channel back,
 * with no clock in between, so the level has to reach the output within the SetLevel call itself.
 */
#include "BenchShow.h"
#include "app/Arg.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <benchmark/benchmark.h>

// A grand master move at show scale: 512 fixtures of 8 dimmer cells, every
// cell at full, so that each move rewrites 4,096 dimmer channels at once.
namespace {

constexpr unsigned c_master_fixtures = 512;
// Must equal the number of sub elements in the model below, whose offsets run from 0 to 7: it is
// also passed as the channel width when adding universes and patching, and it scales the item
// count.
constexpr unsigned c_master_cells = 8;

const char* const c_master_model = R"(<model label="Bar" class="Led">
    <sub><part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="1">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="2">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="3">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="4">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="5">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="6">0,255</range></part></sub>
    <sub><part attribute="Dimmer"><range function="Control" offset="7">0,255</range></part></sub>
</model>)";

struct SMasterShow : SBenchShow {
    SMasterShow() : SBenchShow(c_master_model) {
        BenchAddUniverses(engine, c_master_fixtures, c_master_cells);
        const CPersonality bar = library.Personality("Bar");
        for (unsigned f = 0; f < c_master_fixtures; ++f) {
            CFixture* fixture = BenchPatch(engine, bar, "B", f, c_master_cells);
            for (unsigned c = 0; c < fixture->GetCount(); ++c) {
                fixture->GetItem(c)->SendPipe(&engine, atDimmer, CArg(1.0f), CArg(1.0f), prLtp);
            }
        }
        engine.GetFixtureManager()->OnClock(0.025);
        DrainGui();
    }
};

// One move of the grand master, alternating between two levels so that every
// move changes every dimmer's byte.
void BM_DashboardMasterSetLevel(benchmark::State& state) {
    SMasterShow show;
    CDashboardMaster& master = *show.engine.GetDashboardMaster();
    const CUniverse& first = *show.engine.GetUniverseManager()->GetItem(0);
    bool half = false;
    for (auto _ : state) {
        half = !half;
        master.SetLevel(dmlIntensity, half ? 0.5f : 0.75f);
        benchmark::DoNotOptimize(first.GetChannel(0));
        // Messages queued for the GUI are emptied on each pass, off the clock, so they neither
        // pile up nor count towards the move.
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
    // With cells at full, the byte is the level times 255, rounded down: 0.5 gives 127.5, so 127,
    // and 0.75 gives 191.25, so 191. The flag still holds the last move's choice, so odd and even
    // iteration counts both check correctly.
    if (first.GetChannel(0) != (half ? 127 : 191)) {
        state.SkipWithError("the grand master did not reach the output");
    }
    // Counts 4,096 items per move, so the reported rate is in dimmer channels, not moves.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * c_master_fixtures * c_master_cells);
}
BENCHMARK(BM_DashboardMasterSetLevel)->Unit(benchmark::kMicrosecond);

} // namespace
