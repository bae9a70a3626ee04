#include "app/Arg.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersSub.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The engine root without its thread: the benchmark is the engine thread.
class CGridBenchEngine : public CEngine {
public:
    CGridBenchEngine() = default;
};

// A full fixture grid: 512 fixtures of 6 dimmer cells, 3584 fixture subs in
// 8 universes, of which the first 3500 are selected.
constexpr unsigned c_grid_fixtures = 512;
constexpr unsigned c_grid_cells = 6;
constexpr unsigned c_grid_universes = 8;
constexpr unsigned c_grid_selected = 3500;

struct SGridShow {
    // Outlives the fixtures that point into it.
    CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    CGridBenchEngine engine;

    SGridShow() {
        CPersModel* model = manufacturer.Add("Pixel bar", -1, true);
        model->AddWheel(ptDimmer, -1, true)->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
        for (unsigned i = 0; i < c_grid_cells; ++i) {
            CPersSub* sub = model->AddSub(TCmdRecepient::PersModelSub, -1, true);
            sub->AddWheel(ptDimmer, -1, true)->AddRange(CDmxRange(rtControl, i + 1, 0, 255), true);
        }
        for (unsigned u = 0; u < c_grid_universes; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        CFixtureManager* fixtures = engine.GetFixtureManager();
        const CPersonality personality(&manufacturer, model, nullptr);
        for (unsigned f = 0; f < c_grid_fixtures; ++f) {
            fixtures->Add(personality, "", -1, true);
        }
        std::vector<CFixtureSub*> flat;
        for (unsigned i = 0; i < fixtures->GetCountAll() && flat.size() < c_grid_selected; ++i) {
            flat.push_back(fixtures->GetItemAll(i));
        }
        engine.GetSelectionFixture()->Set(flat);
        DrainGui();
    }
    ~SGridShow() { engine.GetFixtureManager()->Clear(); }

    CDashboardFixture& Grid() { return *engine.GetDashboardFixture(); }
    void DrainGui() {
        engine.DrainToGui([](const CCmdMacro&) {});
    }
};

// What the fixture selection runs after each of its changes: all 64 blocks
// looked up, compared and left as they are.
void BM_FixtureGridUpdateBlocks(benchmark::State& state) {
    SGridShow show;
    for (auto _ : state) {
        show.Grid().UpdateBlocks();
    }
    state.counters["selected"] = static_cast<double>(show.engine.GetSelectionFixture()->GetCount());
}
BENCHMARK(BM_FixtureGridUpdateBlocks)->Unit(benchmark::kMicrosecond);

// A page change: every block gets a new label and on state, each reported
// and raised as an action event.
void BM_FixtureGridPageChange(benchmark::State& state) {
    SGridShow show;
    uint32_t page = 0;
    for (auto _ : state) {
        page = (page + 1) % 8;
        show.Grid().SetPage(page);
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FixtureGridPageChange)->Unit(benchmark::kMicrosecond);

} // namespace
