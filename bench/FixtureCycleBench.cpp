#include "BenchShow.h"
#include "app/Arg.h"
#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// One engine cycle of the fixture path at show scale: 512 fixtures of 16
// red-green-blue cells each, 24,576 channels, dimmed through the virtual
// dimmer. A fixture of 48 channels does not cross a universe, so ten share
// one universe and the show spans 52 of them.
namespace {

constexpr unsigned c_fixtures = 512;
constexpr unsigned c_cells = 16;
constexpr unsigned c_width = c_cells * 3;
constexpr unsigned c_per_universe = 512 / c_width;
constexpr unsigned c_universes = (c_fixtures + c_per_universe - 1) / c_per_universe;

std::string Range(const char* function, unsigned offset) {
    return "<range function=\"" + std::string(function) + "\" offset=\"" + std::to_string(offset) + "\">0,255</range>";
}

std::string Strip() {
    std::string xml = "<model label=\"Strip\" class=\"Led\">";
    for (unsigned c = 0; c < c_cells; ++c) {
        xml += "<sub><part attribute=\"Colour RGB\">" + Range("Red", c * 3) + Range("Green", c * 3 + 1) +
               Range("Blue", c * 3 + 2) + "</part></sub>";
    }
    return xml + "</model>";
}

int g_cue;

struct SShow : SBenchShow {
    std::vector<CFixtureSub*> cells;

    SShow() : SBenchShow(Strip()) {
        BenchAddUniverses(engine, c_fixtures, c_width);
        const CPersonality strip = library.Personality("Strip");
        for (unsigned f = 0; f < c_fixtures; ++f) {
            CFixture* fixture = BenchPatch(engine, strip, "D", f, c_width);
            for (unsigned c = 0; c < fixture->GetCount(); ++c) {
                cells.push_back(fixture->GetItem(c));
            }
        }
        // Queues and lists grow to a cycle's worth once; afterwards their
        // slots are reused.
        for (unsigned step = 0; step < 8; ++step) {
            Post(step);
            engine.GetFixtureManager()->OnClock(0.025);
            DrainGui();
        }
    }

    // What a running cue sends: a new colour and level for every cell.
    void Post(unsigned step) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const unsigned char v = static_cast<unsigned char>(step * 7 + i);
            const CArg colour(
                CColour16(v, static_cast<unsigned char>(255 - v), static_cast<unsigned char>(v * 3), 255));
            const CArg level(static_cast<float>((step * 13 + i) % 256) / 255.0f);
            cells[i]->SendPipe(&g_cue, atColourRgb, colour, colour, prLtp);
            cells[i]->SendPipe(&g_cue, atDimmer, level, level, prLtp);
        }
    }
    // The GUI thread's share: it takes the reports once per frame.
    unsigned DrainGui() {
        unsigned reports = 0;
        engine.DrainToGui([&reports](const CCmdMacro&) { ++reports; });
        return reports;
    }
};

// Every Colour RGB and Dimmer list changes in every cycle; the universes
// report each changed level.
void BM_CycleColourShow(benchmark::State& state) {
    SShow show;
    if (show.cells.size() != c_fixtures * c_cells) {
        state.SkipWithError("cells missing");
        return;
    }
    unsigned step = 8;
    double reports = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        show.Post(step++);
        state.ResumeTiming();
        show.engine.GetFixtureManager()->OnClock(0.025);
        state.PauseTiming();
        reports += show.DrainGui();
        state.ResumeTiming();
    }
    state.counters["reports"] = benchmark::Counter(reports, benchmark::Counter::kAvgIterations);
    state.counters["channels"] = static_cast<double>(c_fixtures * c_width);
    state.counters["universes"] = static_cast<double>(c_universes);
}
BENCHMARK(BM_CycleColourShow)->Unit(benchmark::kMillisecond);

} // namespace
