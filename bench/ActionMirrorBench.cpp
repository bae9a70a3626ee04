// The action mirrors against a real engine root without its thread: a show
// of 128 actionlists, 16 of them with 512 actions of two tasks, mirrored from
// nothing (the manager's count reply, then every request and reply through
// the root), and one activity report of an action with its reply. Editing:
// the removal of an action's 256 tasks with its undo macro, a paste of 64
// action snapshots of four tasks, and 512 answers of the action selection.

#include "BenchItem.h"

#include "app/CmdMacro.h"
#include "base/ActionTypes.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxActionlist.h"
#include "proxy/action/PrxSelectionAction.h"
#include "proxy/clipboard/PrxClipboard.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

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
            // As the engine thread's cycle takes its queue: in place, the
            // answers staged and handed over together.
            carried = engine->RunCommandStep() > 0 || carried;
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

// The show's second list (empty until then) gets one action of
// c_max_tasks tasks, and the whole show is mirrored; what the edits send is
// dropped unhandled.
struct SActionBenchEdit {
    explicit SActionBenchEdit(SActionBenchShow& show) : show(show) {
        CAction* action = show.engine->GetActionManager()->GetItem(1u)->Add(tstUnknown, -1);
        for (unsigned t = 0; t < CBaseAction::c_max_tasks; ++t) {
            if (CActionTask* task = action->Add(attOsc, -1)) {
                task->SetParameter1(CArg("/bench"));
            }
        }
        show.ToMirrors(BenchItem(TCmdRecepient::ActionManager, TCmdCommand::GetCount, {}, CArg(c_action_bench_lists)));
        show.Settle();
    }
    CPrxActionlist& List() const { return *show.root->GetActionManager()->GetItem(1u); }
    void Drop() {
        show.engine->DrainToEngine([](const CCmdMacro&) {});
    }

    SActionBenchShow& show;
};

SActionBenchEdit& ActionBenchEdit() {
    static auto* edit = new SActionBenchEdit(ActionBenchShow());
    return *edit;
}

// Removing every task of an action, in click order last to first, with the
// undo macro that re-adds each with its settings.
void BM_ActionEditRemoveTasks(benchmark::State& state) {
    SActionBenchEdit& edit = ActionBenchEdit();
    if (edit.List().GetCount() == 0) {
        state.SkipWithError("no action mirrored");
        return;
    }
    CPrxAction& action = *edit.List().GetItem(0);
    std::vector<CPrxActionTask*> tasks;
    for (unsigned t = action.GetCount(); t-- > 0;) {
        tasks.push_back(action.GetItem(t));
    }
    for (auto _ : state) {
        action.Remove(tasks);
        state.PauseTiming();
        edit.Drop();
        state.ResumeTiming();
    }
    state.counters["tasks"] = static_cast<double>(tasks.size());
}
BENCHMARK(BM_ActionEditRemoveTasks)->Unit(benchmark::kMillisecond);

// Pasting 64 action snapshots of four tasks each at the front of a list.
void BM_ActionEditPasteActions(benchmark::State& state) {
    SActionBenchEdit& edit = ActionBenchEdit();
    CPrxClipboard clipboard;
    if (edit.List().GetCount() == 0) {
        state.SkipWithError("no action mirrored");
        return;
    }
    const CPrxAction& source = *edit.List().GetItem(0);
    std::vector<CPrxClipActionTask> tasks;
    for (unsigned t = 0; t < 4; ++t) {
        tasks.emplace_back(*source.GetItem(t));
    }
    CPrxClip clip;
    clip = CPrxClipAction(source, source.GetTrigger(), tasks);
    for (unsigned a = 0; a < 64; ++a) {
        clipboard.Add(clip);
    }
    for (auto _ : state) {
        edit.List().Add(&clipboard, 0);
        state.PauseTiming();
        edit.Drop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ActionEditPasteActions)->Unit(benchmark::kMillisecond);

// 512 answers of the action selection, each naming another action of a full
// list than the run before, resolved and stored.
void BM_ActionEditSelectionAnswers(benchmark::State& state) {
    SActionBenchShow& show = ActionBenchEdit().show;
    CPrxSelectionAction& selection = *show.root->GetSelectionAction();
    const auto count = static_cast<int>(c_action_bench_actions);
    CCmdMacro answers[2];
    for (int i = 0; i < count; ++i) {
        answers[0].Add(BenchItem(TCmdRecepient::SelectionAction, TCmdCommand::ccGetIndex, {i, 0, 0, i}));
        answers[1].Add(BenchItem(TCmdRecepient::SelectionAction, TCmdCommand::ccGetIndex, {i, 0, 0, count - 1 - i}));
    }
    show.ToMirrors(BenchItem(TCmdRecepient::SelectionAction, TCmdCommand::GetCount, {}, CArg(c_action_bench_actions)));
    show.engine->DrainToEngine([](const CCmdMacro&) {});
    unsigned run = 0;
    for (auto _ : state) {
        show.root->SendToProxy(answers[run++ % 2]);
    }
    state.counters["resolved"] = selection.GetItem(1) != nullptr ? 1.0 : 0.0;
}
BENCHMARK(BM_ActionEditSelectionAnswers)->Unit(benchmark::kMillisecond);

} // namespace
