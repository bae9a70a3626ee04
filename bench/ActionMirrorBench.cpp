// The action mirrors against a real engine root without its thread: a show
// of 128 actionlists, 16 of them with 512 actions of two tasks, mirrored from
// nothing (the manager's count reply, then every request and reply through
// the root), and one activity report of an action with its reply.

#include "BenchItem.h"

#include "app/CmdMacro.h"
#include "base/ActionTypes.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxActionlist.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr unsigned c_action_bench_lists = 128;
constexpr unsigned c_action_bench_full_lists = 16;
constexpr unsigned c_action_bench_actions = 512;

class CActionBenchEngine : public CEngine {
public:
    CActionBenchEngine() = default;
};

// The show in the engine and its mirror, settled once.
struct SActionBenchShow {
    SActionBenchShow() {
        engine = std::make_unique<CActionBenchEngine>();
        CActionManager* actions = engine->GetActionManager();
        for (unsigned l = 0; l < c_action_bench_lists; ++l) {
            CActionlist* list = actions->Add(l % 2 == 0 ? asUdp : asOsc, -1, true);
            if (l % (c_action_bench_lists / c_action_bench_full_lists) != 0) {
                continue;
            }
            for (unsigned a = 0; a < c_action_bench_actions; ++a) {
                CAction* action = list->Add(tstUnknown, -1, true);
                action->Add(attPlaybackFader, -1, true);
                action->Add(attPlaybackButton, -1, true);
            }
        }
        engine->DrainToGui([](const CCmdMacro&) {});
        root = std::make_unique<CProxyLantara>(engine.get());
        Settle();
    }
    // Carries both ways until neither side sends more; the time each side
    // took is added up.
    void Settle() {
        for (bool carried = true; carried;) {
            carried = false;
            auto start = std::chrono::steady_clock::now();
            engine->DrainToGui([&](const CCmdMacro& macro) {
                carried = true;
                root->SendToProxy(macro);
            });
            auto end = std::chrono::steady_clock::now();
            mirror_time += end - start;
            start = end;
            engine->DrainToEngine([&](const CCmdMacro& macro) {
                carried = true;
                CCmdMacro copy(macro);
                engine->HandleCommand(copy);
            });
            engine_time += std::chrono::steady_clock::now() - start;
        }
    }
    void ToMirrors(const CCmdItem& item) {
        CCmdMacro macro;
        macro.Add(item);
        root->SendToProxy(macro);
    }
    unsigned Mirrored() const {
        const CPrxActionManager& mirror = *root->GetActionManager();
        unsigned actions = 0;
        for (unsigned l = 0; l < mirror.GetCount(); ++l) {
            actions += mirror.GetItem(l)->GetCount();
        }
        return actions;
    }

    std::unique_ptr<CActionBenchEngine> engine;
    std::unique_ptr<CProxyLantara> root;
    std::chrono::steady_clock::duration mirror_time{};
    std::chrono::steady_clock::duration engine_time{};
};

SActionBenchShow& ActionBenchShow() {
    static auto* show = new SActionBenchShow();
    return *show;
}

// From an empty mirror: the manager's count reply makes every list, action
// and task mirror, each asking the engine for all it holds.
void BM_ActionMirrorWholeShow(benchmark::State& state) {
    SActionBenchShow& show = ActionBenchShow();
    const CCmdItem none = BenchItem(TCmdRecepient::ActionManager, TCmdCommand::GetCount, {}, CArg(0u));
    const CCmdItem all = BenchItem(TCmdRecepient::ActionManager, TCmdCommand::GetCount, {}, CArg(c_action_bench_lists));
    std::chrono::steady_clock::duration mirror{};
    std::chrono::steady_clock::duration answers{};
    for (auto _ : state) {
        state.PauseTiming();
        show.ToMirrors(none);
        show.Settle();
        show.mirror_time = {};
        show.engine_time = {};
        state.ResumeTiming();
        show.ToMirrors(all);
        show.Settle();
        state.PauseTiming();
        mirror += show.mirror_time;
        answers += show.engine_time;
        state.ResumeTiming();
    }
    state.counters["actions"] = show.Mirrored();
    // Per run: the mirrors' part and the engine's answers, in ms.
    const auto per_run = [&state](std::chrono::steady_clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["mirror_ms"] = per_run(mirror);
    state.counters["engine_ms"] = per_run(answers);
}
BENCHMARK(BM_ActionMirrorWholeShow)->Unit(benchmark::kMillisecond);

// The engine's activity report of an action in a full list, the mirror's
// request and the engine's reply.
void BM_ActionMirrorActivityReport(benchmark::State& state) {
    SActionBenchShow& show = ActionBenchShow();
    const CCmdItem report =
        BenchItem(TCmdRecepient::Action, TCmdCommand::Notify, {0, static_cast<int>(c_action_bench_actions / 2)},
                  CArg(static_cast<unsigned>(ncActivity)));
    for (auto _ : state) {
        show.ToMirrors(report);
        show.Settle();
    }
}
BENCHMARK(BM_ActionMirrorActivityReport);

} // namespace
