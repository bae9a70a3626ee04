#include "BenchItem.h"

#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxSelectionCue.h"

#include <benchmark/benchmark.h>

// A screen's subject list of every cue of a show of 256 cuelists of 32 cues
// rebuilt, and the cue selection mirror resolving the engine's answers for
// 512 selected cues, under the real root. The requests the mirrors send wait
// in the engine's queue and are dropped outside the timing.
namespace {

constexpr unsigned c_subject_bench_lists = 256;
constexpr unsigned c_subject_bench_cues = 32;
constexpr unsigned c_subject_bench_selected = 512;

class CSubjectBenchEngine : public CEngine {
public:
    CSubjectBenchEngine() = default;
    unsigned Drop() {
        unsigned items = 0;
        DrainToEngine([&items](const CCmdMacro& macro) { items += macro.GetCount(); });
        return items;
    }
};

struct SSubjectBenchShow {
    SSubjectBenchShow() : root(&engine) {
        CPrxCueManager& manager = *root.GetCueManager();
        manager.Receive(BenchItem(TCmdRecepient::CueManager, TCmdCommand::GetCount, {}, CArg(c_subject_bench_lists)));
        for (int l = 0; l < static_cast<int>(c_subject_bench_lists); ++l) {
            manager.Receive(BenchItem(TCmdRecepient::CueList, TCmdCommand::GetCount, {l}, CArg(c_subject_bench_cues)));
            engine.Drop();
        }
        engine.Drop();
    }

    CSubjectBenchEngine engine;
    CProxyLantara root;
};

SSubjectBenchShow& SubjectBenchShow() {
    static auto* show = new SSubjectBenchShow();
    return *show;
}

// Every cue of the show into a list of the screens' limit (8192), the screen
// leaving the cues it observed first.
void BM_SubjectListRebuildCues(benchmark::State& state) {
    SSubjectBenchShow& show = SubjectBenchShow();
    CObserver screen;
    CSubjectList<CPrxCue> list;
    SubjectListBuildCue(&screen, &list, show.root.GetCueManager());
    for (auto _ : state) {
        SubjectListBuildCue(&screen, &list, show.root.GetCueManager());
    }
    if (list.GetCount() != c_subject_bench_lists * c_subject_bench_cues) {
        state.SkipWithError("the list is not full");
    }
    state.counters["subjects"] = static_cast<double>(list.GetCount());
    list.Restart(&screen);
}
BENCHMARK(BM_SubjectListRebuildCues)->Unit(benchmark::kMillisecond);

// 512 position answers, each naming another cue than the entry holds, as
// after the engine's selection moved: every answer is stored, followed and
// told to an observing screen.
void BM_SelectionCueResolve512(benchmark::State& state) {
    SSubjectBenchShow& show = SubjectBenchShow();
    CPrxSelectionCue& selection = *show.root.GetSelectionCue();
    CObserver screen;
    screen.AddSubject(&selection);
    selection.Receive(
        BenchItem(TCmdRecepient::SelectionCue, TCmdCommand::GetCount, {}, CArg(c_subject_bench_selected)));
    show.engine.Drop();
    std::vector<CCmdItem> answers[2];
    for (int round = 0; round < 2; ++round) {
        for (int p = 0; p < static_cast<int>(c_subject_bench_selected); ++p) {
            const int cue = p + round * static_cast<int>(c_subject_bench_selected);
            answers[round].push_back(BenchItem(
                TCmdRecepient::SelectionCue, TCmdCommand::ccGetIndex,
                {p, cue / static_cast<int>(c_subject_bench_cues), cue % static_cast<int>(c_subject_bench_cues)}));
        }
    }
    unsigned round = 0;
    for (auto _ : state) {
        for (const CCmdItem& answer : answers[round]) {
            selection.Receive(answer);
        }
        round ^= 1u;
    }
    if (selection.GetItem(c_subject_bench_selected - 1) == nullptr) {
        state.SkipWithError("the answers did not resolve");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * c_subject_bench_selected);
    screen.RemoveSubject(&selection);
}
BENCHMARK(BM_SelectionCueResolve512)->Unit(benchmark::kMicrosecond);

} // namespace
