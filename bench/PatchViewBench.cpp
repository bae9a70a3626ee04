/*
 * Times two costs of the patch view: a select-all travelling out and back, and a rebuild of its
 * fixture list. A shared screen object builds engine, root proxy and view in one process, moves
 * their messages by hand through BenchSettle and paints into an image instead of a window. Both
 * benchmarks stop with an error unless the view shows the full patch.
 */
#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/Personality.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/patch/ViewPatch.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

// The patch view filling a 1920 x 1080 screen over the real root proxy, its
// mirrors filled from an engine root without its thread holding a full patch
// of 512 fixtures.
namespace {

constexpr unsigned c_patch_bench_fixtures = 512;

class CPatchBenchEngine : public CEngine {
public:
    CPatchBenchEngine() = default;
};

// A base class, so these three calls are done before the engine and proxy members of
// SPatchBenchScreen are constructed.
struct SPatchBenchHome {
    SPatchBenchHome() {
        BenchScreenResources();
        BenchScreenHome("lantara-patch-view-bench");
        BenchLoopbackNetwork();
    }
};

struct SPatchBenchScreen : SPatchBenchHome {
    SPatchBenchScreen() : root(&engine), top(nullptr, false, 1920u, 1080u) {
        CPersManager* library = engine.GetPersonalityManager();
        std::filesystem::create_directories(library->GetPath() / "User");
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before LoadBlocking runs.
        std::ofstream(library->GetPath() / "User" / "Bench.xml")
            << "<?xml version=\"1.0\"?><personalities><manufacturer label=\"Bench\" revision=\"1\">"
               "<model label=\"Dim\"><part attribute=\"Dimmer\"><range function=\"Control\" "
               "offset=\"0\">0,255</range></part></model></manufacturer></personalities>";
        CPersManufacturer* maker = library->Add("Bench", true, true);
        maker->LoadBlocking();
        engine.SetProxy(&root);
        for (int u = 0; u < 4; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        CPersModel* type = maker->GetItem("Dim");
        // A missing model leaves the patch empty instead of passing null on; Ready then returns
        // false and the benchmark reports it.
        for (unsigned f = 0; type != nullptr && f < c_patch_bench_fixtures; ++f) {
            engine.GetFixtureManager()->Add(CPersonality(maker, type, nullptr), std::string(), -1, true);
        }
        engine.GetFixtureManager()->Notify(ncAll);
        BenchSettle(engine, root, 1000);
        // Hands the personality mirror a Notify item made here, as if it had come in as a command.
        root.GetPersonalityManager()->Receive([] {
            CCmdItem item(TCmdRecepient::PersManager, TCmdCommand::Notify);
            item.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
            return item;
        }());
        BenchSettle(engine, root, 1000);
        for (unsigned m = 0; m < root.GetPersonalityManager()->GetCount(); ++m) {
            root.GetPersonalityManager()->GetItem(m)->Load();
        }
        // The clocks are stepped by hand, with a settle after each step: 40 steps of 0.04 s give
        // the proxy 1.6 s.
        for (int i = 0; i < 40; ++i) {
            engine.GetPersonalityManager()->OnClock();
            root.OnClock(0.04f);
            BenchSettle(engine, root, 1000);
        }
        top.SetVisible(true);
        view = new CViewPatch(&top, &root);
        top.AddArea(view, false);
        CRect rect;
        rect.Init(0, 0, 1920, 1080);
        view->SetRect(rect);
        // Hiding first makes the next call a real change to visible, whatever state the view
        // started in, now that it has its size.
        view->SetVisible(false);
        view->SetVisible(true);
        BenchSettle(engine, root, 1000);
        Paint();
    }
    // Areas go first, while the root that the view was given still exists. Members are then
    // destroyed in reverse order, root before engine, so the engine must drop its pointer to root
    // here.
    ~SPatchBenchScreen() {
        top.ClearAreas();
        engine.SetProxy(nullptr);
    }
    // Engine and root are given each other's address, so a copy would point into the original.
    SPatchBenchScreen(const SPatchBenchScreen&) = delete;
    SPatchBenchScreen& operator=(const SPatchBenchScreen&) = delete;

    void Paint() {
        CTextureAdapter adapter(screen);
        top.PaintRecursive(adapter, CPoint(), false);
    }
    bool Ready() const {
        return view->GetGrid()->GetRows() == c_patch_bench_fixtures &&
               view->GetFixtureList().GetCount() == c_patch_bench_fixtures;
    }

    CPatchBenchEngine engine;
    CProxyLantara root;
    CArea2 top;
    COrvelImage screen{1920, 1080, CColour8(0, 0, 0, 255)};
    CViewPatch* view = nullptr;
};

// Select all, timed, and a clear between, untimed: the selection travels to
// the engine, its echo reaches the mirror, the view repaints the rows in
// view (range 1) or not (range 0). Budget: 10 ms.
void BM_PatchViewSelectAllEcho(benchmark::State& state) {
    SetBudget(state, 10e-3);
    const bool paint = state.range(0) == 1;
    SPatchBenchScreen screen;
    if (!screen.Ready()) {
        state.SkipWithError("the patch is not shown");
        return;
    }
    CPrxSelectionFixture* selection = screen.root.GetSelectionFixture();
    // Range 2: the view hidden, the mirrors' and the engine's share alone.
    if (state.range(0) == 2) {
        screen.view->SetVisible(false);
    }
    // Settling comes first so that the mirror holds the new selection before the view's timer and
    // paint run. Ranges 0 and 2 still run the timer and skip only the paint.
    const auto echo = [&screen, paint] {
        BenchSettle(screen.engine, screen.root, 1000);
        screen.top.Timer(0.025f);
        if (paint) {
            screen.Paint();
        }
    };
    unsigned selected = 0;
    for (auto _ : state) {
        selection->Set(screen.root.GetFixtureManager()->GetListFiltered());
        echo();
        // Read before the clear, so the counter shows the last pass's selection: 512 when the
        // whole patch was selected.
        selected = selection->GetCount();
        state.PauseTiming();
        selection->Clear();
        echo();
        state.ResumeTiming();
    }
    state.counters["selected"] = static_cast<double>(selected);
}
BENCHMARK(BM_PatchViewSelectAllEcho)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// The observed fixture list rebuilt for 512 fixtures, as a filtered-list
// change does. Budget: 2 ms.
void BM_PatchViewRebuildFixtures(benchmark::State& state) {
    SetBudget(state, 2e-3);
    SPatchBenchScreen screen;
    if (!screen.Ready()) {
        state.SkipWithError("the patch is not shown");
        return;
    }
    for (auto _ : state) {
        // Calls the observer method directly, so neither settling nor painting is in the time.
        screen.view->UpdateObserverFixtureManager(ncFilteredList);
        benchmark::DoNotOptimize(screen.view->GetFixtureList().GetCount());
    }
}
BENCHMARK(BM_PatchViewRebuildFixtures)->Unit(benchmark::kMicrosecond);

} // namespace
