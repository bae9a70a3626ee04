// The OSC remote: one OSC message through the action manager with the
// remote's 369 actions and 10 user OSC lists of 50 actions, and the builders
// every engine root runs as it wires its managers.

#include "BenchShow.h"
#include "bench/AllocationCount.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "engine/input/OscRemote.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A message the remote answers with its last list's last action, a palette
// page button, so that every address is compared first; the button ends
// released, so that each run leaves the grid as it found it.
void BM_OscMessageThroughTheRemoteAndTenUserLists(benchmark::State& state) {
    SBenchShow show("");
    CActionManager& actions = *show.engine.GetActionManager();
    for (unsigned l = 0; l < 10; ++l) {
        CActionlist* list = actions.Add(asOsc, -1, true);
        for (unsigned a = 0; a < 50; ++a) {
            CActionTrigger trigger(attString, afChange);
            trigger.SetValue(CArg("/user/list" + std::to_string(l) + "/fader/" + std::to_string(a)));
            list->Add(tstUnknown, -1, true)->SetTrigger(trigger);
        }
    }
    CActionTrigger event(attString, afUp);
    event.SetValue(CArg(std::string("/palettes/button72")));
    const CArg value(false);
    actions.OnEvent(asOsc, event, value, 0);
    show.DrainGui();
    const uint64_t before = Allocations();
    for (auto _ : state) {
        actions.OnEvent(asOsc, event, value, 0);
    }
    state.counters["allocations"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OscMessageThroughTheRemoteAndTenUserLists)->Unit(benchmark::kMicrosecond);

void BM_RemoteBuilders(benchmark::State& state) {
    SBenchShow show("");
    COscRemote remote(&show.engine);
    for (auto _ : state) {
        remote.SetManagers();
        state.PauseTiming();
        remote.ClearManagers();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoteBuilders)->Unit(benchmark::kMicrosecond);

} // namespace
