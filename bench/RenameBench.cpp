#include "BenchBudget.h"
#include "BenchItem.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/console/AreaCleanerLantaraPro.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGroup.h"
#include "gui/toolkit/AreaUpDownDual.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "shell/App2.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned c_rename_bench_width = 1920;
constexpr unsigned c_rename_bench_height = 1080;

CRect RenameBenchRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

// The engine root without its thread.
class CRenameBenchEngine : public CEngine {
public:
    CRenameBenchEngine() = default;
};

// The engine root without its thread, the root proxy on it, and a patch fed
// to the mirrors as the engine reports it: `count` fixtures of the user
// type "Acme Bar Grid" with `cells` cells each, labelled Spot01 and on.
struct SRenameBenchShow {
    SRenameBenchShow(unsigned count, unsigned cells) : proxy(&engine) {
        CPrxPersManager* library = proxy.GetPersonalityManager();
        library->Receive(BenchItem(TCmdRecepient::PersManager, TCmdCommand::GetCount, {}, CArg(1u)));
        library->Receive(BenchItem(TCmdRecepient::PersManufacturer, TCmdCommand::GetLabel, {0}, CArg("Acme")));
        library->Receive(BenchItem(TCmdRecepient::PersManufacturer, TCmdCommand::GetUser, {0}, CArg(true)));
        library->Receive(BenchItem(TCmdRecepient::PersManufacturer, TCmdCommand::GetState, {0}, CArg(1u)));
        library->Receive(BenchItem(TCmdRecepient::PersManufacturer, TCmdCommand::GetCount, {0}, CArg(1u)));
        CPrxPersModel* model = library->GetItem(0u)->GetItem(0u);
        model->Receive(BenchItem(TCmdRecepient::PersModel, TCmdCommand::GetLabel, {0, 0}, CArg("Bar")));
        CCmdMacro requests;
        model->SetCountMode(1, requests);
        model->GetItemMode(0)->Receive(
            BenchItem(TCmdRecepient::PersMode, TCmdCommand::GetLabel, {0, 0, 0}, CArg("Grid")));
        model->GetItemMode(0)->SetCountSub(cells, requests);
        CPrxFixtureManager* manager = proxy.GetFixtureManager();
        manager->Receive(BenchItem(TCmdRecepient::FixtureManager, TCmdCommand::GetCount, {}, CArg(count)));
        for (unsigned i = 0; i < count; ++i) {
            const int at = static_cast<int>(i);
            char label[32];
            std::snprintf(label, sizeof(label), "Spot%02u", i + 1);
            manager->Receive(BenchItem(TCmdRecepient::Fixture, TCmdCommand::GetLabel, {at}, CArg(label)));
            if (cells != 0) {
                manager->Receive(BenchItem(TCmdRecepient::Fixture, TCmdCommand::ccGetPersonality, {at},
                                           CArg("\"Acme\" \"Bar\" \"Grid\" \"-1\""), CArg(true)));
            }
        }
        Drop();
    }
    // The requests the mirrors sent are not answered here.
    void Drop() {
        engine.DrainToEngine([](const CCmdMacro&) {});
    }

    CRenameBenchEngine engine;
    CProxyLantara proxy;
};

// OK on 512 fixtures labelled Spot01 to Spot512, relabelled with the base
// "Spot": the free-label search skips all 512 labels for every fixture's
// first candidate, then numbers on. The requests queued are dropped outside
// the timing. Budget: 10 ms.
void BM_RenameOkFreeLabelSearch(benchmark::State& state) {
    SetBudget(state, 10e-3);
    BenchScreenResources();
    SRenameBenchShow show(512, 0);
    CPrxFixtureManager* manager = show.proxy.GetFixtureManager();
    std::vector<CPrxFixture*> fixtures;
    for (unsigned i = 0; i < manager->GetCount(true); ++i) {
        fixtures.push_back(manager->GetItem(i, true));
    }
    CArea2 owner(nullptr, false, c_rename_bench_width, c_rename_bench_height);
    for (auto _ : state) {
        state.PauseTiming();
        auto* dialog = new CDialogRename(&owner, manager);
        dialog->Set(fixtures);
        dialog->GetNewField()->SetText("Spot", false, true);
        dialog->UpdateControls();
        state.ResumeTiming();
        dialog->OnChangeButtonOk();
        state.PauseTiming();
        delete dialog;
        show.Drop();
        SDL_FlushEvents(SDL_USEREVENT, SDL_USEREVENT);
        state.ResumeTiming();
    }
    state.counters["fixtures"] = static_cast<double>(fixtures.size());
}
BENCHMARK(BM_RenameOkFreeLabelSearch)->Unit(benchmark::kMillisecond);

// A cleaner watching 400 fixtures of 25 cells: 10,400 observed patch
// objects beside the library's.
struct SRenameBenchCleaner {
    SRenameBenchCleaner() : show(400, 25), root(nullptr, false, 100u, 100u) {
        cleaner = std::make_unique<CAreaCleanerLantaraPro>(&root, &show.proxy);
        show.Drop();
    }
    SRenameBenchShow show;
    CArea2 root;
    std::unique_ptr<CAreaCleanerLantaraPro> cleaner;
};

// One cell's release as the cleaner handles it: the fixture selection, the
// list, the programmer and the matrix. Each iteration releases the next of
// the 10,000 cells; once all are gone the patch is listed again outside the
// timing. Listing again after every release would cost 500 times the
// release, and the run, which counts only timed time, would not end for
// many minutes. Budget: 20 us.
void BM_CleanerRelease(benchmark::State& state) {
    SetBudget(state, 20e-6);
    SRenameBenchCleaner bench;
    CPrxFixtureManager* manager = bench.show.proxy.GetFixtureManager();
    std::vector<CPrxFixtureSub*> cells;
    for (unsigned f = 0; f < manager->GetCount(true); ++f) {
        CPrxFixture* fixture = manager->GetItem(f, true);
        for (unsigned c = 0; c < fixture->GetCount(); ++c) {
            cells.push_back(fixture->GetItem(c));
        }
    }
    size_t next = 0;
    for (auto _ : state) {
        bench.cleaner->UpdateObserverFixtureSub(cells[next], ncRelease);
        if (++next == cells.size()) {
            state.PauseTiming();
            next = 0;
            bench.cleaner->UpdateObserverFixtureManager(ncList);
            bench.show.Drop();
            state.ResumeTiming();
        }
    }
    state.counters["cells"] = static_cast<double>(cells.size());
}
BENCHMARK(BM_CleanerRelease)->Unit(benchmark::kMicrosecond);

// A change of the fixture list: "Clear" to the engine, both lists rebuilt
// over 10,400 objects, the matrix told. Budget: 3 ms.
void BM_CleanerRebuild(benchmark::State& state) {
    SetBudget(state, 3e-3);
    SRenameBenchCleaner bench;
    CPrxFixtureManager* manager = bench.show.proxy.GetFixtureManager();
    for (auto _ : state) {
        bench.cleaner->UpdateObserverFixtureManager(ncList);
        state.PauseTiming();
        bench.show.Drop();
        state.ResumeTiming();
    }
    state.counters["observed"] =
        static_cast<double>(bench.cleaner->GetListFixture().GetCount() + bench.cleaner->GetListFixtureSub().GetCount());
    benchmark::DoNotOptimize(manager);
}
BENCHMARK(BM_CleanerRebuild)->Unit(benchmark::kMillisecond);

// SDL's software renderer on a 1920 x 1080 surface: a full page of 100
// widgets with the rename dialog open over it, repainted whole. Budget:
// 10 ms.
void BM_RenamePageFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    BenchScreenResources();
    CBenchSoftwareScreen canvas(c_rename_bench_width, c_rename_bench_height);
    auto root = std::make_unique<CArea2>(nullptr, false, c_rename_bench_width, c_rename_bench_height);
    root->SetColourBrush(CColour8(24, 24, 24, 255));
    root->SetVisible(true);
    for (int i = 0; i < 100; ++i) {
        CArea2* area = i % 2 == 0 ? static_cast<CArea2*>(new CAreaGroup(root.get(), 180, 100))
                                  : static_cast<CArea2*>(new CAreaUpDownDual(root.get()));
        area->SetRect(RenameBenchRect(10 + i % 10 * 190, 10 + i / 10 * 106, 180, 100));
        root->AddArea(area, false);
    }
    auto* dialog = new CDialogRename(root.get());
    dialog->SetPalette(nullptr);
    dialog->GetNewField()->SetText("Front wash", false, true);
    root->AddPopup(dialog, false);
    for (auto _ : state) {
        root->InvalidateRecursive();
        benchmark::DoNotOptimize(canvas.Repaint(*root));
    }
    root.reset();
    SDL_FlushEvents(SDL_USEREVENT, SDL_USEREVENT);
}
BENCHMARK(BM_RenamePageFullRepaint)->Unit(benchmark::kMillisecond);

} // namespace
