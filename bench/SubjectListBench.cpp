#include "BenchItem.h"

#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/SubjectListContainerRange.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"

#include <benchmark/benchmark.h>

// A screen's subject list of every cue of a show of 256 cuelists of 32 cues
// rebuilt, the cue selection mirror resolving the engine's answers for 512
// selected cues, and the per-wheel range lists and the wheel list of a
// personality library of 100 models, under the real root. The requests the mirrors send wait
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

constexpr unsigned c_subject_bench_models = 100;
constexpr unsigned c_subject_bench_modes = 4;
constexpr unsigned c_subject_bench_wheels = 12;
constexpr unsigned c_subject_bench_slots = 16;
constexpr unsigned c_subject_bench_ranges = 2;
constexpr unsigned c_subject_bench_wheels_all = c_subject_bench_models * c_subject_bench_modes * c_subject_bench_wheels;
constexpr unsigned c_subject_bench_ranges_all =
    c_subject_bench_wheels_all * c_subject_bench_slots * c_subject_bench_ranges;

// One manufacturer of 100 models, each of 4 modes of 12 wheels of 16 slots
// of 2 ranges; the mirrors' requests are dropped.
struct SSubjectBenchLibrary {
    SSubjectBenchLibrary() : root(&engine) {
        CPrxPersManager& manager = *root.GetPersonalityManager();
        manager.Receive(BenchItem(TCmdRecepient::PersManager, TCmdCommand::GetCount, {}, CArg(1u)));
        manager.Receive(
            BenchItem(TCmdRecepient::PersManufacturer, TCmdCommand::GetCount, {0}, CArg(c_subject_bench_models)));
        CCmdMacro requests;
        const CPrxPersManufacturer* manufacturer = manager.GetItem(0u);
        for (unsigned m = 0; manufacturer != nullptr && m < manufacturer->GetCount(); ++m) {
            CPrxPersModel* model = manufacturer->GetItem(m);
            model->SetCountMode(c_subject_bench_modes, requests);
            for (unsigned d = 0; d < model->GetCountMode(); ++d) {
                CPrxPersMode* mode = model->GetItemMode(d);
                mode->SetCountWheel(c_subject_bench_wheels, requests);
                for (unsigned w = 0; w < mode->GetCountWheel(); ++w) {
                    CPrxPersWheel* wheel = mode->GetItemWheel(w);
                    wheel->SetCountSlot(c_subject_bench_slots, requests);
                    for (unsigned s = 0; s < wheel->GetCountSlot(); ++s) {
                        wheel->GetItemSlot(s)->SetCountRange(c_subject_bench_ranges, requests);
                    }
                }
            }
            requests = CCmdMacro();
        }
        engine.Drop();
    }

    CSubjectBenchEngine engine;
    CProxyLantara root;
};

SSubjectBenchLibrary& SubjectBenchLibrary() {
    static auto* library = new SSubjectBenchLibrary();
    return *library;
}

// The per-wheel range container rebuilt over the whole library: every old
// entry released, one entry per wheel with its slots' ranges.
void BM_SubjectListRebuildRangesPerWheel(benchmark::State& state) {
    CPrxPersManager* manager = SubjectBenchLibrary().root.GetPersonalityManager();
    CObserver screen;
    CSubjectListContainerRange container;
    SubjectListBuildRange(&screen, &container, manager);
    for (auto _ : state) {
        SubjectListBuildRange(&screen, &container, manager);
    }
    size_t ranges = 0;
    for (unsigned i = 0; i < container.GetCount(); ++i) {
        ranges += container.GetItem(i)->GetList()->GetCount();
    }
    if (container.GetCount() != c_subject_bench_wheels_all || ranges != c_subject_bench_ranges_all) {
        state.SkipWithError("the container does not hold the library");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * c_subject_bench_ranges_all);
    container.Clear();
}
BENCHMARK(BM_SubjectListRebuildRangesPerWheel)->Unit(benchmark::kMillisecond);

// Every wheel of the library into one list of the screens' limit.
void BM_SubjectListRebuildWheelsOfLibrary(benchmark::State& state) {
    CPrxPersManager* manager = SubjectBenchLibrary().root.GetPersonalityManager();
    CObserver screen;
    CSubjectList<CPrxPersWheel> list;
    SubjectListBuildWheel(&screen, &list, manager);
    for (auto _ : state) {
        SubjectListBuildWheel(&screen, &list, manager);
    }
    if (list.GetCount() != c_subject_bench_wheels_all) {
        state.SkipWithError("the list does not hold every wheel");
    }
    state.counters["subjects"] = static_cast<double>(list.GetCount());
    list.Restart(&screen);
}
BENCHMARK(BM_SubjectListRebuildWheelsOfLibrary)->Unit(benchmark::kMillisecond);

} // namespace
