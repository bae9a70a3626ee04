// The show file's actions section at scale: reading and writing 50 lists of
// 100 actions with two tasks each, and a task's feature change with its
// parameter set-up.

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <memory>

namespace {

constexpr unsigned c_lists = 50;
constexpr unsigned c_actions = 100;

std::unique_ptr<CActionManager> MakeManager() {
    return std::make_unique<CActionManager>();
}

// The section a show of that size writes.
TiXmlElement SavedSection() {
    auto manager = MakeManager();
    for (unsigned l = 0; l < c_lists; ++l) {
        CActionlist* list = manager->Add(asUdp);
        for (unsigned a = 0; a < c_actions; ++a) {
            CAction* action = list->Add();
            CActionTask* udp = action->Add(attUdp);
            udp->SetFeature(atfeSendMessageFloat);
            udp->SetFunction(atfuControl);
            udp->SetParameter1(CArg(std::string("go")));
            action->Add(attMidi)->SetIdentifier(CArg(a));
        }
    }
    TiXmlElement section("actions");
    manager->Save(&section);
    return section;
}

void BM_LoadActionsSection(benchmark::State& state) {
    const TiXmlElement section = SavedSection();
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = MakeManager();
        TiXmlElement copy(section);
        state.ResumeTiming();
        manager->Load(&copy);
        benchmark::DoNotOptimize(manager->GetCount());
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadActionsSection)->Unit(benchmark::kMillisecond);

void BM_SaveActionsSection(benchmark::State& state) {
    const TiXmlElement section = SavedSection();
    auto manager = MakeManager();
    TiXmlElement copy(section);
    manager->Load(&copy);
    for (auto _ : state) {
        TiXmlElement saved("actions");
        manager->Save(&saved);
        benchmark::DoNotOptimize(saved.FirstChild());
    }
}
BENCHMARK(BM_SaveActionsSection)->Unit(benchmark::kMillisecond);

void BM_SetFeatureWithItsParameters(benchmark::State& state) {
    auto manager = MakeManager();
    CActionTask* task = manager->Add(asUdp)->Add()->Add(attOsc);
    bool flip = false;
    for (auto _ : state) {
        task->SetFeature(flip ? atfeSend : atfeSendMessageFloat);
        flip = !flip;
    }
}
BENCHMARK(BM_SetFeatureWithItsParameters);

} // namespace
