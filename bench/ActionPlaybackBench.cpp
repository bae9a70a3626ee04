// Playback tasks: one OSC fader message from the OSC manager's queue through
// an OSC list of 50 actions to one playback's intensity, and one event of a
// task that addresses every playback of 32 fader banks.

#include "bench/AllocationCount.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTaskPlayback.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/network/OscManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class CPlaybackBenchEngine : public CEngine {
public:
    CPlaybackBenchEngine() = default;
};

// Add() returns the base task, and the cast to CActionTaskPlayback is unchecked: it holds only
// while the type passed to Add() is one that creates this class. The identifier decides the reach
// of the task, from one playback ("1.1") to all of them ("all").
CActionTaskPlayback* IntensityControl(CAction* action, const std::string& identifier) {
    auto* task = static_cast<CActionTaskPlayback*>(action->Add(attPlaybackFader, -1, true));
    task->SetFeature(atfeIntensity);
    task->SetFunction(atfuControl);
    task->SetIdentifier(CArg(identifier));
    return task;
}

void BM_OscFaderMessageToPlaybackIntensity(benchmark::State& state) {
    CPlaybackBenchEngine engine;
    COscManager& osc = *engine.GetOscManager();
    // Takes the action manager; the server stays shut outside a start.
    osc.SetManagers();
    CActionlist* list = engine.GetActionManager()->Add(asOsc, -1, true);
    for (unsigned a = 0; a < 50; ++a) {
        CAction* action = list->Add(tstUnknown, -1, true);
        CActionTrigger trigger(attString, afChange);
        // The triggers run from /fader/0 to /fader/49, and the messages below carry /fader/49, the
        // trigger of the action added last.
        trigger.SetValue(CArg("/fader/" + std::to_string(a)));
        action->SetTrigger(trigger, true);
        IntensityControl(action, "1.1");
    }
    if (engine.GetPlaybackManager()->GetCount(ptFader) == 0) {
        engine.GetPlaybackManager()->Add(ptFader, -1, true);
    }
    CPlayback* playback = engine.GetPlaybackManager()->GetItemPlayback(ptFader, 0);
    const COscItem low(CTime(12, 0, 0), CIpAddress("127.0.0.1:9000"), "/fader/49", 0, CArg(0.25f));
    const COscItem high(CTime(12, 0, 0), CIpAddress("127.0.0.1:9000"), "/fader/49", 0, CArg(0.75f));
    // An untimed message first proves the whole path, from the queue through the list and its task
    // to the playback. The exact comparison below works because 0.75 has an exact binary form.
    osc.AddToIncomingData(high);
    osc.OnClock(0.025f);
    if (playback == nullptr) {
        state.SkipWithError("no fader playback");
        return;
    }
    if (playback->GetIntensity() != 0.75f) {
        state.SkipWithError("the message did not reach the playback");
        return;
    }
    // The playback already stands at 0.75, so the first timed message is the low one and changes
    // the intensity as the later ones do.
    bool up = false;
    unsigned since_drain = 0;
    for (auto _ : state) {
        osc.AddToIncomingData(up ? high : low);
        osc.OnClock(0.025f);
        up = !up;
        if (++since_drain == 256) {
            state.PauseTiming();
            engine.DrainToGui([](const CCmdMacro&) {});
            since_drain = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_OscFaderMessageToPlaybackIntensity)->Unit(benchmark::kMicrosecond);

void BM_TaskOverEveryFaderBank(benchmark::State& state) {
    CPlaybackBenchEngine engine;
    CPlaybackManager& playbacks = *engine.GetPlaybackManager();
    // The loop relies on each Add() raising the count; it ends once c_max_bank banks exist.
    while (playbacks.GetCount(ptFader) < CBasePlaybackManager::c_max_bank) {
        playbacks.Add(ptFader, -1, true);
    }
    CActionlist* list = engine.GetActionManager()->Add(asUdp, -1, true);
    CActionTaskPlayback* task = IntensityControl(list->Add(tstUnknown, -1, true), "all");
    // With 32 banks, 256 means 8 playbacks in each. A smaller count would give a time for less
    // work than the name promises, so the run is given up.
    if (task->GetCount() != 256) {
        state.SkipWithError("not every fader bank is addressed");
        return;
    }
    const CArg low(0.25f);
    const CArg high(0.75f);
    bool up = false;
    unsigned since_drain = 0;
    for (auto _ : state) {
        task->OnEvent(up ? high : low, 0);
        up = !up;
        // One event addresses 256 playbacks, so 16 events already make 4,096 intensity settings
        // between two drains. The benchmark above sets one playback per message and waits for 256
        // messages.
        if (++since_drain == 16) {
            state.PauseTiming();
            engine.DrainToGui([](const CCmdMacro&) {});
            since_drain = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TaskOverEveryFaderBank)->Unit(benchmark::kMicrosecond);

} // namespace
