#include "app/Arg.h"
#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersSub.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/universe/UniverseManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The engine root without its thread: the benchmark is the engine thread.
class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

// A full patch: 512 fixtures of 16 dimmer cells, filling 16 universes.
constexpr unsigned c_fixtures = 512;
constexpr unsigned c_cells = 16;
constexpr unsigned c_universes = 16;
constexpr double c_cycle = 0.025;

struct SShow {
    // Outlives the fixtures that point into it.
    CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    CBenchEngine engine;
    std::vector<CFixtureSub*> cells;

    SShow() {
        CPersModel* model = manufacturer.Add("Pixel bar", -1, true);
        for (unsigned i = 0; i < c_cells; ++i) {
            CPersSub* sub = model->AddSub(TCmdRecepient::PersModelSub, -1, true);
            sub->AddWheel(ptDimmer, -1, true)->AddRange(CDmxRange(rtControl, i, 0, 255), true);
        }
        for (unsigned u = 0; u < c_universes; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        CFixtureManager* fixtures = engine.GetFixtureManager();
        const CPersonality personality(&manufacturer, model, nullptr);
        for (unsigned f = 0; f < c_fixtures; ++f) {
            CFixture* fixture = fixtures->Add(personality, "", -1, true);
            for (unsigned c = 0; c < fixture->GetCount(); ++c) {
                cells.push_back(fixture->GetItem(c));
            }
        }
        // The report queues grow to a cycle's worth once.
        for (float level : {0.5f, 1.0f, 0.0f}) {
            Send(level);
            fixtures->OnClock(c_cycle);
            DrainGui();
        }
    }
    ~SShow() { engine.GetFixtureManager()->Clear(); }

    void DrainGui() {
        engine.DrainToGui([](const CCmdMacro&) {});
    }
    // A cuelist's share of a cycle: a new level for every cell.
    void Send(float level) {
        const CArg value(level);
        for (CFixtureSub* cell : cells) {
            cell->SendPipe(this, atDimmer, value, value, prLtp);
        }
    }
};

// Nothing was sent since the last cycle.
void BM_PatchCycleIdle(benchmark::State& state) {
    SShow show;
    CFixtureManager* fixtures = show.engine.GetFixtureManager();
    for (auto _ : state) {
        fixtures->OnClock(c_cycle);
    }
    state.counters["cells"] = static_cast<double>(show.cells.size());
}
BENCHMARK(BM_PatchCycleIdle)->Unit(benchmark::kMicrosecond);

// Every cell's Dimmer list gets a new value and is resolved, and every
// channel changes; the GUI takes the reports outside the timing.
void BM_PatchCycleAllDimmers(benchmark::State& state) {
    SShow show;
    CFixtureManager* fixtures = show.engine.GetFixtureManager();
    unsigned step = 0;
    for (auto _ : state) {
        show.Send(static_cast<float>(step % 255 + 1) / 255.0f);
        ++step;
        fixtures->OnClock(c_cycle);
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
    state.counters["cells"] = static_cast<double>(show.cells.size());
}
BENCHMARK(BM_PatchCycleAllDimmers)->Unit(benchmark::kMillisecond);

// A fixture readdressed onto the next one's channels and back, and the next
// cycle: each move darkens a footprint, whose other fixtures write theirs
// again.
void BM_ReaddressOverlap(benchmark::State& state) {
    SShow show;
    CFixtureManager* fixtures = show.engine.GetFixtureManager();
    CFixture* moved = fixtures->GetItem(c_fixtures / 2);
    const CDmxAddress home = moved->GetAddress();
    CDmxAddress over = home;
    over.address = static_cast<uint16_t>(home.address + c_cells / 2);
    for (auto _ : state) {
        moved->SetAddress(over, false);
        moved->SetAddress(home, false);
        fixtures->OnClock(c_cycle);
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReaddressOverlap)->Unit(benchmark::kMicrosecond);

} // namespace
