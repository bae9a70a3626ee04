#include "app/Arg.h"
#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersSub.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The engine root without its thread: the benchmark is the engine thread.
class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

// 500 fixtures of 19 dimmer cells: 10,000 fixture subs in 19 universes.
constexpr unsigned c_fixtures = 500;
constexpr unsigned c_cells = 19;
constexpr unsigned c_universes = 19;

struct SShow {
    // Outlives the fixtures that point into it.
    CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    CBenchEngine engine;
    std::vector<CFixtureSub*> flat;

    SShow() {
        CPersModel* model = manufacturer.Add("Pixel bar", -1, true);
        model->AddWheel(ptDimmer, -1, true)->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
        for (unsigned i = 0; i < c_cells; ++i) {
            CPersSub* sub = model->AddSub(TCmdRecepient::PersModelSub, -1, true);
            sub->AddWheel(ptDimmer, -1, true)->AddRange(CDmxRange(rtControl, i + 1, 0, 255), true);
        }
        for (unsigned u = 0; u < c_universes; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        CFixtureManager* fixtures = engine.GetFixtureManager();
        const CPersonality personality(&manufacturer, model, nullptr);
        for (unsigned f = 0; f < c_fixtures; ++f) {
            fixtures->Add(personality, "", -1, true);
        }
        for (unsigned i = 0; i < fixtures->GetCountAll(); ++i) {
            flat.push_back(fixtures->GetItemAll(i));
        }
        DrainGui();
    }
    ~SShow() { engine.GetFixtureManager()->Clear(); }

    CSelectionFixture& Selection() { return *engine.GetSelectionFixture(); }
    void DrainGui() {
        engine.DrainToGui([](const CCmdMacro&) {});
    }
};

// The whole patch selected again; the one report re-applies the highlight
// to every fixture sub.
void BM_SelectAllWithHighlight(benchmark::State& state) {
    SShow show;
    show.Selection().SetHighlight(true);
    for (auto _ : state) {
        show.Selection().All();
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
    state.counters["subs"] = static_cast<double>(show.Selection().GetCount());
}
BENCHMARK(BM_SelectAllWithHighlight)->Unit(benchmark::kMicrosecond);

// A list of as many subs as the limit allows, added to an empty selection.
void BM_AddListAtTheLimit(benchmark::State& state) {
    SShow show;
    show.Selection().SetHighlight(true);
    const std::vector<CFixtureSub*> list(show.flat.begin(), show.flat.begin() + CSelectionFixture::c_max_items);
    for (auto _ : state) {
        state.PauseTiming();
        show.Selection().Clear();
        show.DrainGui();
        state.ResumeTiming();
        show.Selection().Add(list);
    }
    state.counters["subs"] = static_cast<double>(show.Selection().GetCount());
}
BENCHMARK(BM_AddListAtTheLimit)->Unit(benchmark::kMicrosecond);

// 32 selected groups of 512 members each, overlapping by half, gathered
// again; 1500 subs outside the groups are selected directly, so the direct
// items are searched as well.
void BM_UpdateGroupsOf32Selected(benchmark::State& state) {
    constexpr unsigned c_groups = 32;
    constexpr unsigned c_members = 512;
    SShow show;
    show.Selection().SetHighlight(true);
    CGroupManager* groups = show.engine.GetGroupManager();
    for (unsigned g = 0; g < c_groups; ++g) {
        const auto first = show.flat.begin() + g * c_members / 2;
        groups->GetItem(g)->Set(std::vector<CFixtureSub*>(first, first + c_members));
    }
    show.Selection().Add(std::vector<CFixtureSub*>(show.flat.end() - 1500, show.flat.end()));
    for (unsigned g = 0; g < c_groups; ++g) {
        groups->GetItem(g)->SetSelected(true);
    }
    show.DrainGui();
    for (auto _ : state) {
        show.Selection().UpdateGroups();
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
    state.counters["group items"] = static_cast<double>(show.Selection().GetCount());
}
BENCHMARK(BM_UpdateGroupsOf32Selected)->Unit(benchmark::kMicrosecond);

} // namespace
