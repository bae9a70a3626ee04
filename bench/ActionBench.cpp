// The steps of an action on the engine thread: an event that does not match,
// one that runs an empty task with the action lit already, the clock step of
// an idle action and the drain of a thousand values a touch panel queued.

#include "bench/AllocationCount.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct SActions {
    SActions(TActionSource source) : list(manager.Add(source)), action(list->Add()) { action->Add(attDmx); }
    CActionManager manager;
    CActionlist* list;
    CAction* action;
};

void BM_StringEventThatDoesNotMatch(benchmark::State& state) {
    SActions actions(asUdp);
    CActionTrigger event(attString, afChange);
    event.SetValue(CArg(std::string("a text of more than the small-string size")));
    const CArg value(1.0f);
    const uint64_t before = Allocations();
    for (auto _ : state) {
        actions.action->OnEvent(event, value, 0);
    }
    state.counters["allocations"] = static_cast<double>(Allocations() - before);
}
BENCHMARK(BM_StringEventThatDoesNotMatch);

void BM_MatchingEventRunsAnEmptyTask(benchmark::State& state) {
    SActions actions(asUdp);
    CActionTrigger event(attString, afChange);
    event.SetValue(CArg(std::string()));
    const CArg value(1.0f);
    actions.action->OnEvent(event, value, 0);
    const uint64_t before = Allocations();
    for (auto _ : state) {
        actions.action->OnEvent(event, value, 0);
    }
    state.counters["allocations"] = static_cast<double>(Allocations() - before);
}
BENCHMARK(BM_MatchingEventRunsAnEmptyTask);

void BM_ClockOfAnIdleAction(benchmark::State& state) {
    SActions actions(asUdp);
    for (auto _ : state) {
        actions.action->OnClock(0.025f);
    }
}
BENCHMARK(BM_ClockOfAnIdleAction);

void BM_DrainThousandQueuedValues(benchmark::State& state) {
    SActions actions(asPennant);
    const CActionTrigger event(attUnsigned, afDown);
    for (auto _ : state) {
        state.PauseTiming();
        {
            const auto lock = actions.manager.LockLists();
            for (unsigned n = 0; n < 1000; ++n) {
                actions.action->QueEvent(event, CArg(n));
            }
        }
        state.ResumeTiming();
        actions.action->OnClock(0.025f);
    }
}
BENCHMARK(BM_DrainThousandQueuedValues);

} // namespace
