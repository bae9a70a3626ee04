// The action manager's share of the engine cycle: one OSC text event through
// 20 lists of 50 actions with one list matching, the clock step over the
// most lists of the most idle actions, and reading one timecode list of
// 5,000 actions.

#include "bench/AllocationCount.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <memory>
#include <string>

namespace {

CActionManager* MakeManager() {
    return new CActionManager();
}

void BM_OscEventThroughTwentyLists(benchmark::State& state) {
    CActionManager* manager = MakeManager();
    for (unsigned l = 0; l < 20; ++l) {
        CActionlist* list = manager->Add(asOsc, -1, true);
        // One list listens to the event's identifier; the others to another.
        list->SetIdentifier(CArg(l == 7 ? 0u : 1u));
        for (unsigned a = 0; a < 50; ++a) {
            CActionTrigger trigger(attString, afDown);
            trigger.SetValue(CArg("/a/long/address/of/fader/" + std::to_string(a)));
            list->Add(tstUnknown, -1, true)->SetTrigger(trigger);
        }
    }
    CActionTrigger event(attString, afDown);
    event.SetValue(CArg(std::string("/a/long/address/of/fader/49")));
    const CArg value(0.5f);
    manager->OnEvent(asOsc, event, value, 0);
    const uint64_t before = Allocations();
    for (auto _ : state) {
        manager->OnEvent(asOsc, event, value, 0);
    }
    state.counters["allocations"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
    delete manager;
}
BENCHMARK(BM_OscEventThroughTwentyLists);

// Built once: labelling 65,536 actions takes far longer than the step, and
// the benchmark calls its function again for each iteration count it tries.
CActionManager* MostIdleActions() {
    static const std::unique_ptr<CActionManager> manager = [] {
        std::unique_ptr<CActionManager> made(MakeManager());
        for (unsigned l = 0; l < CActionManager::c_max_actionlists; ++l) {
            CActionlist* list = made->Add(asUdp, -1, true);
            for (unsigned a = 0; a < CBaseActionlist::c_max_actions; ++a) {
                list->Add(tstUnknown, -1, true);
            }
        }
        return made;
    }();
    return manager.get();
}

void BM_ClockOfTheMostIdleActions(benchmark::State& state) {
    CActionManager* manager = MostIdleActions();
    const uint64_t before = Allocations();
    for (auto _ : state) {
        manager->OnClock(0.025f);
    }
    state.counters["allocations"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ClockOfTheMostIdleActions)->Unit(benchmark::kMicrosecond);

void BM_LoadATimecodeListOf5000(benchmark::State& state) {
    TiXmlElement section("actions");
    auto* element = new TiXmlElement("actionlist");
    element->SetAttribute("source", "Timecode");
    section.LinkEndChild(element);
    for (unsigned a = 0; a < 5000; ++a) {
        auto* action = new TiXmlElement("action");
        action->SetAttribute("label", "T" + std::to_string(a));
        auto* trigger = new TiXmlElement("trigger");
        trigger->SetAttribute("type", "TC");
        trigger->SetAttribute("flank", "Change");
        char text[16];
        const unsigned frame = (5000 - a) * 7;
        std::snprintf(text, sizeof(text), "%02u:%02u:%02u:%02u", frame / 90000 % 24, frame / 1500 % 60, frame / 25 % 60,
                      frame % 25);
        trigger->LinkEndChild(new TiXmlText(text));
        action->LinkEndChild(trigger);
        action->LinkEndChild(new TiXmlElement("tasks"));
        element->LinkEndChild(action);
    }
    for (auto _ : state) {
        CActionManager* manager = MakeManager();
        manager->Load(&section);
        benchmark::DoNotOptimize(manager->GetItem(0u)->GetCount());
        delete manager;
    }
}
BENCHMARK(BM_LoadATimecodeListOf5000)->Unit(benchmark::kMillisecond);

} // namespace
