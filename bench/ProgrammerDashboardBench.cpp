#include "AllocationCount.h"
#include "app/Arg.h"
#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "base/Frame.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersSub.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// The engine root without its thread: the benchmark is the engine thread.
class CProgDashBenchEngine : public CEngine {
public:
    CProgDashBenchEngine() = default;
};

// 512 fixtures of 6 dimmer cells, 3584 fixture subs in 8 universes, of which
// the first 3500 are selected and each holds a programmer value on every
// page of wheels.
constexpr unsigned c_prog_dash_fixtures = 512;
constexpr unsigned c_prog_dash_cells = 6;
constexpr unsigned c_prog_dash_universes = 8;
constexpr unsigned c_prog_dash_selected = 3500;

struct SProgDashShow {
    // Outlives the fixtures that point into it.
    CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    CProgDashBenchEngine engine;

    SProgDashShow() {
        CPersModel* model = manufacturer.Add("Pixel bar", -1, true);
        model->AddWheel(ptDimmer, -1, true)->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
        for (unsigned i = 0; i < c_prog_dash_cells; ++i) {
            CPersSub* sub = model->AddSub(TCmdRecepient::PersModelSub, -1, true);
            sub->AddWheel(ptDimmer, -1, true)->AddRange(CDmxRange(rtControl, i + 1, 0, 255), true);
        }
        for (unsigned u = 0; u < c_prog_dash_universes; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        CFixtureManager* fixtures = engine.GetFixtureManager();
        const CPersonality personality(&manufacturer, model, nullptr);
        for (unsigned f = 0; f < c_prog_dash_fixtures; ++f) {
            fixtures->Add(personality, "", -1, true);
        }
        std::vector<CFixtureSub*> flat;
        for (unsigned i = 0; i < fixtures->GetCountAll() && flat.size() < c_prog_dash_selected; ++i) {
            flat.push_back(fixtures->GetItemAll(i));
        }
        engine.GetSelectionFixture()->Set(flat);
        CProgrammer* programmer = engine.GetProgrammer();
        for (CFixtureSub* sub : flat) {
            CProgrammerStream* stream = programmer->GetOrAdd(sub);
            stream->Add(atDimmer, CArg(0.5f));
            stream->Add(atPosition, CArg(CCoordinate(0.1f, 0.2f)));
            stream->Add(atColourRgb, CArg(CColour16()));
            stream->Add(atColour1, CArg(1u));
            stream->Add(atGobo1, CArg(1u));
            stream->Add(atCustom1, CArg(0.3f));
            stream->Add(atPrism, CArg(1u));
            stream->Add(atFrame, CArg(CFrame()));
        }
        Dashboard().OnClock(0.025f);
        DrainGui();
    }
    ~SProgDashShow() {
        engine.GetProgrammer()->Reset();
        engine.GetFixtureManager()->Clear();
    }

    CDashboardProgrammer& Dashboard() { return *engine.GetDashboardProgrammer(); }
    void DrainGui() {
        engine.DrainToGui([](const CCmdMacro&) {});
    }
};

// What the clock runs after each change of the programmer or the selection
// while a wheel turns: the eight page buttons, Clear and the 14 wheels of
// the page refreshed, their values rebuilt from the programmer's streams.
// Nothing changed, so nothing is reported.
void BM_ProgrammerDashboardUpdate(benchmark::State& state) {
    SProgDashShow show;
    show.Dashboard().SetPage(static_cast<TProgrammerPage>(state.range(0)));
    show.Dashboard().OnClock(0.025f);
    show.DrainGui();
    const uint64_t before = Allocations();
    for (auto _ : state) {
        show.Dashboard().InvalidateProgrammer();
        show.Dashboard().UpdateProgrammer();
    }
    // A copy of the selection is an allocation: this shows how many a
    // refresh makes.
    state.counters["allocations"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["selected"] = static_cast<double>(show.engine.GetSelectionFixture()->GetCount());
    state.counters["values"] = static_cast<double>(show.Dashboard().GetItem(0)->GetCount());
}
BENCHMARK(BM_ProgrammerDashboardUpdate)
    ->Arg(ppBeam)
    ->Arg(ppPosition)
    ->Arg(ppColourmix)
    ->Arg(ppFrame)
    ->Unit(benchmark::kMicrosecond);

// The page buttons alone: whether the selection holds a value of each of
// the eight pages, where the first selected sub answers every page.
void BM_ProgrammerDashboardPages(benchmark::State& state) {
    SProgDashShow show;
    const uint64_t before = Allocations();
    for (auto _ : state) {
        show.Dashboard().UpdateProgrammerPages();
    }
    state.counters["allocations"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ProgrammerDashboardPages)->Unit(benchmark::kMicrosecond);

} // namespace
