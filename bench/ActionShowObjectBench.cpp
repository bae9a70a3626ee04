/*
 * Times single events of a selection, a group and a universe task against a patch of 512 fixtures.
 * The constructor of SShow builds the personality, universes, fixtures, group and action; each
 * benchmark makes its own SShow, gets one task from Task() and calls OnEvent() on it in the timed
 * loop. After each event the queue for the GUI is emptied with the timer stopped, so it does not
 * grow over the run. The group benchmark also clears the selection there, while the other two
 * toggle and leave their state to the next event.
 */
#include "app/Arg.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The engine root without its thread: the benchmark is the engine thread.
class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

// 512 one-channel dimmers, all of them in group 1; a UDP list's action for
// the tasks.
constexpr unsigned c_fixtures = 512;

struct SShow {
    // Outlives the fixtures that point into it.
    CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    // Declared after manufacturer and therefore destroyed before it, while the personality data
    // still exists.
    CBenchEngine engine;
    CAction* action = nullptr;

    SShow() {
        CPersModel* model = manufacturer.Add("Dimmer", -1, true);
        model->AddWheel(ptDimmer, -1, true)->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
        // 512 dimmers of one channel need 512 addresses, which is one full DMX universe.
        for (unsigned u = 0; u < 2; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        CFixtureManager* fixtures = engine.GetFixtureManager();
        const CPersonality personality(&manufacturer, model, nullptr);
        std::vector<CFixtureSub*> all;
        for (unsigned f = 0; f < c_fixtures; ++f) {
            all.push_back(fixtures->Add(personality, "", -1, true));
        }
        engine.GetGroupManager()->GetItem(0u)->Add(all);
        action = engine.GetActionManager()->Add(asUdp, -1, true)->Add();
        // Removes what building the show queued for the GUI, so that the first timed event starts
        // with an empty queue.
        DrainGui();
    }
    // A destructor's body runs before the members are destroyed, so the fixtures go while engine
    // and manufacturer are both intact.
    ~SShow() { engine.GetFixtureManager()->Clear(); }

    // Identifier 0 is group 1 or universe 1, depending on the type; the selection task is told its
    // fixture through parameter 1 instead.
    CActionTask* Task(TActionTaskType type, TActionTaskFeature feature, TActionTaskFunction function) {
        CActionTask* task = action->Add(type);
        task->SetFeature(feature);
        task->SetFunction(function);
        task->SetIdentifier(CArg(0u));
        return task;
    }
    CSelectionFixture& Selection() { return *engine.GetSelectionFixture(); }
    void DrainGui() {
        engine.DrainToGui([](const CCmdMacro&) {});
    }
};

// The last fixture of the patch toggled in and out of the selection.
void BM_SelectionTaskSelect(benchmark::State& state) {
    SShow show;
    CActionTask* task = show.Task(attSelection, atfeSelect, atfuToggle);
    // Gives "512.0", the fixture added last. Toggling selects it on one event and deselects it on
    // the next, so the reported time is the mean of both.
    task->SetParameter1(CArg(std::to_string(c_fixtures) + ".0"));
    for (auto _ : state) {
        task->OnEvent(CArg(), 0);
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SelectionTaskSelect)->Unit(benchmark::kMicrosecond);

// The 512 members made the selection, from an empty one each time.
void BM_GroupTaskSelect(benchmark::State& state) {
    SShow show;
    CActionTask* task = show.Task(attGroup, atfeSelect, atfuSet);
    task->SetParameter1(CArg(true));
    unsigned selected = 0;
    for (auto _ : state) {
        task->OnEvent(CArg(), 0);
        state.PauseTiming();
        // Read before Clear(), which would leave 0 to report. The counter shows the last
        // iteration; a full group gives 512.
        selected = show.Selection().GetCount();
        show.Selection().Clear();
        show.DrainGui();
        state.ResumeTiming();
    }
    state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK(BM_GroupTaskSelect)->Unit(benchmark::kMicrosecond);

// Universe 1's master role flipped, with its report.
void BM_UniverseTaskMasterToggle(benchmark::State& state) {
    SShow show;
    CActionTask* task = show.Task(attUniverse, atfeMaster, atfuToggle);
    for (auto _ : state) {
        task->OnEvent(CArg(), 0);
        state.PauseTiming();
        show.DrainGui();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UniverseTaskMasterToggle)->Unit(benchmark::kMicrosecond);

} // namespace
