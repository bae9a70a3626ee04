// The device tasks on the engine thread: the clock of 256 GPO tasks with
// every pulse running, one GPO event queued on its Bramble, and the build of
// the touch-panel template. The Bramble's link points at a loopback port
// where nothing answers.

#include "bench/AllocationCount.h"

#include "base/IpAddress.h"
#include "base/Time.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "engine/device/Bramble.h"
#include "engine/device/CoreManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class CDeviceBenchEngine : public CEngine {
public:
    CDeviceBenchEngine() {
        GetCoreManager()->Add(std::make_unique<CBramble>(GetCoreManager(), GetActionManager(), Address(), dtBramble2));
        m_action = GetActionManager()->Add(asUdp, -1, true)->Add();
    }
    static CIpAddress Address() { return CIpAddress("127.0.0.1:9"); }
    CBramble& Device() const { return *dynamic_cast<CBramble*>(GetCoreManager()->GetItem(Address())); }
    CActionTask* Gpo(TActionTaskFunction function, unsigned port, const CArg& parameter2) {
        CActionTask* task = m_action->Add(attGpo, -1, true);
        task->SetIdentifier(CArg(Address()));
        task->SetFunction(function);
        task->SetParameter1(CArg(port));
        task->SetParameter2(parameter2);
        return task;
    }

private:
    CAction* m_action = nullptr;
};

void BM_ClockOf256GpoTasksWithPulsesRunning(benchmark::State& state) {
    CDeviceBenchEngine engine;
    std::vector<CActionTask*> tasks;
    for (unsigned i = 0; i < 256; ++i) {
        CActionTask* task = engine.Gpo(atfuPulse, 1, CArg(CTime(30.0 * 24 * 3600)));
        for (unsigned port = 1; port <= 8; ++port) {
            task->SetParameter1(CArg(port));
            task->OnEvent(CArg(), 1);
        }
        tasks.push_back(task);
    }
    engine.Device().ClearOutgoingData();
    const uint64_t before = Allocations();
    for (auto _ : state) {
        for (CActionTask* task : tasks) {
            task->OnClock(0.025f);
        }
    }
    state.counters["allocations"] = static_cast<double>(Allocations() - before);
}
BENCHMARK(BM_ClockOf256GpoTasksWithPulsesRunning)->Unit(benchmark::kMicrosecond);

void BM_GpoEventQueuedOnItsDevice(benchmark::State& state) {
    CDeviceBenchEngine engine;
    CActionTask* task = engine.Gpo(atfuSet, 3, CArg(true));
    CBramble& device = engine.Device();
    unsigned queued = 0;
    for (auto _ : state) {
        task->OnEvent(CArg(), 1);
        // The link cannot send to a port where nothing answers: the queue is
        // let go now and then so that it stays short.
        if (++queued == 64) {
            state.PauseTiming();
            device.ClearOutgoingData();
            queued = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_GpoEventQueuedOnItsDevice);

void BM_TouchPanelTemplateBuilt(benchmark::State& state) {
    CDeviceBenchEngine engine;
    CActionManager& manager = *engine.GetActionManager();
    for (auto _ : state) {
        CActionlist* list = manager.Add(atTouchPlaybackFader, -1, true);
        benchmark::DoNotOptimize(list);
        state.PauseTiming();
        manager.Remove(list);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TouchPanelTemplateBuilt)->Unit(benchmark::kMicrosecond);

} // namespace
