// The timecode manager per cycle and its mirror per item: one publication
// against a Timecode list of 512 actions, a cycle with nothing new, and the
// mirror taking one pushed timecode.

#include "app/CmdItem.h"
#include "bench/AllocationCount.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"
#include "engine/common/ActionTrigger.h"
#include "engine/core/Engine.h"
#include "engine/input/TimecodeManager.h"
#include "proxy/input/PrxTimecodeManager.h"

#include <benchmark/benchmark.h>

namespace {

class CTimecodeBenchEngine : public CEngine {
public:
    CTimecodeBenchEngine() = default;
};

// Each round publishes a new timecode: the list walks all its actions.
void BM_TimecodePublish512(benchmark::State& state) {
    CTimecodeBenchEngine engine;
    CActionlist* list = engine.GetActionManager()->Add(asTimecode);
    for (unsigned i = 0; i < 512; ++i) {
        CAction* action = list->Add(tstUnknown);
        CActionTrigger trigger(action->GetTrigger());
        CTimecode at;
        at.SetMinute(static_cast<unsigned char>(i / 60));
        at.SetSecond(static_cast<unsigned char>(i % 60));
        trigger.SetValue(CArg(at));
        action->SetTrigger(trigger);
    }
    CTimecodeManager& manager = *engine.GetTimecodeManager();
    unsigned frame = 0;
    for (auto _ : state) {
        CTimecode next;
        next.SetFrame(static_cast<unsigned char>(frame++ % 30));
        manager.SetTimecode(next);
        engine.DrainToGui([](const CCmdMacro&) {});
    }
}
BENCHMARK(BM_TimecodePublish512);

// The stopped internal clock offers the same timecode again.
void BM_TimecodeCycleNothingNew(benchmark::State& state) {
    CTimecodeBenchEngine engine;
    CTimecodeManager& manager = *engine.GetTimecodeManager();
    manager.OnClock(0.025f);
    const uint64_t before = g_allocations.load();
    for (auto _ : state) {
        manager.OnClock(0.025f);
    }
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BM_TimecodeCycleNothingNew);

void BM_TimecodeMirrorTakesTime(benchmark::State& state) {
    CPrxTimecodeManager mirror(nullptr);
    CCmdItem item(TCmdRecepient::TimecodeManager, TCmdCommand::ccGetTime);
    unsigned frame = 0;
    for (auto _ : state) {
        CTimecode next;
        next.SetFrame(static_cast<unsigned char>(frame++ % 30));
        item.SetArgument1(CArg(next));
        mirror.Receive(item);
    }
}
BENCHMARK(BM_TimecodeMirrorTakesTime);

} // namespace
