#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"

#include <benchmark/benchmark.h>

#include <vector>

// The personality editing at the size of a large model, 4 modes of 12 Gobo
// wheels with 16 slots of 2 ranges each (1536 ranges): the macro that
// removes the model with every undo item that brings it back, and the range
// subject list over it. The root has no engine, so the macros are built in
// full and then dropped.
namespace {

constexpr unsigned c_prx_edit_bench_modes = 4;
constexpr unsigned c_prx_edit_bench_wheels = 12;
constexpr unsigned c_prx_edit_bench_slots = 16;

CCmdItem PrxEditBenchItem(TCmdRecepient recipient, TCmdCommand command, const CArg& a = CArg(),
                          const CArg& b = CArg()) {
    CCmdItem item(recipient, command);
    item.SetArgument1(a);
    item.SetArgument2(b);
    return item;
}

struct SPrxEditBenchTree {
    SPrxEditBenchTree() : root(nullptr) {
        CPrxPersManager* library = root.GetPersonalityManager();
        library->Receive(PrxEditBenchItem(TCmdRecepient::PersManager, TCmdCommand::GetCount, CArg(1u)));
        CCmdItem models = PrxEditBenchItem(TCmdRecepient::PersManufacturer, TCmdCommand::GetCount, CArg(1u));
        models.SetIndex(0, 0);
        library->Receive(models);
        maker = library->GetItem(0u);
        model = maker->GetItem(0u);
        CCmdMacro requests;
        model->SetCountMode(c_prx_edit_bench_modes, requests);
        for (unsigned m = 0; m < c_prx_edit_bench_modes; ++m) {
            CPrxPersMode* mode = model->GetItemMode(m);
            mode->SetCountWheel(c_prx_edit_bench_wheels, requests);
            for (unsigned w = 0; w < c_prx_edit_bench_wheels; ++w) {
                CPrxPersWheel* wheel = mode->GetItemWheel(w);
                wheel->Receive(PrxEditBenchItem(wheel->GetRecepient(), TCmdCommand::ccGetPart,
                                                CArg(static_cast<unsigned>(ptGobo)), CArg(c_prx_edit_bench_slots)));
                for (unsigned s = 0; s < c_prx_edit_bench_slots; ++s) {
                    CPrxPersSlot* slot = wheel->GetItemSlot(s);
                    slot->Receive(PrxEditBenchItem(slot->GetRecepient(), TCmdCommand::ccGetCountRange, CArg(2u)));
                }
            }
        }
    }

    CProxyLantara root;
    CPrxPersManufacturer* maker = nullptr;
    CPrxPersModel* model = nullptr;
};

void BM_PrxPersEditRemoveModel(benchmark::State& state) {
    SPrxEditBenchTree tree;
    const std::vector<CPrxPersModel*> models{tree.model};
    for (auto _ : state) {
        tree.maker->Remove(models);
    }
}
BENCHMARK(BM_PrxPersEditRemoveModel)->Unit(benchmark::kMicrosecond);

// The undo items alone, counted; they fill the room reserved for them.
void BM_PrxPersEditModelUndos(benchmark::State& state) {
    SPrxEditBenchTree tree;
    size_t items = 0;
    size_t room = 0;
    for (auto _ : state) {
        CCmdMacro macro;
        tree.model->AddUndos(macro);
        items = macro.GetUndoCount();
        room = macro.GetUndoCapacity();
        benchmark::DoNotOptimize(items);
    }
    state.counters["undo_items"] = static_cast<double>(items);
    if (room != items) {
        state.SkipWithError("the undo items outgrew the room reserved for them");
    }
}
BENCHMARK(BM_PrxPersEditModelUndos)->Unit(benchmark::kMicrosecond);

void BM_PrxPersEditSubjectListRange(benchmark::State& state) {
    SPrxEditBenchTree tree;
    CObserver screen;
    CSubjectList<CPrxPersRange> list(CSubjectList<CPrxPersRange>::c_screen_limit);
    for (auto _ : state) {
        CPrxPersModel::SubjectListBuildRange(&screen, &list, tree.model);
    }
    state.counters["ranges"] = static_cast<double>(list.GetCount());
    if (list.GetCount() != c_prx_edit_bench_modes * c_prx_edit_bench_wheels * c_prx_edit_bench_slots * 2) {
        state.SkipWithError("the model did not fill as made");
    }
    list.Restart(&screen);
}
BENCHMARK(BM_PrxPersEditSubjectListRange)->Unit(benchmark::kMicrosecond);

} // namespace
