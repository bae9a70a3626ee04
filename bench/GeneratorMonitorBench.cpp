#include "BenchScreenSetup.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/cue/DialogCueListGenerator.h"
#include "gui/screens/tiles/ControlMonitor.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

// The DMX monitor's channel cells on a 1920 x 1080 page, and the cuelist
// wizard's attribute page over the real root proxy, its mirrors filled from
// an engine root without its thread.
namespace {

constexpr unsigned c_monitor_bench_cells = 512;
constexpr unsigned c_monitor_bench_columns = 32;
constexpr int c_monitor_bench_width = 58;
constexpr int c_monitor_bench_height = 40;
constexpr unsigned c_monitor_bench_changed = 50;
constexpr unsigned c_wizard_bench_members = 64;

struct SMonitorBenchPage {
    SMonitorBenchPage() : page(nullptr, false, 1920u, 1080u) {
        BenchScreenResources();
        page.SetVisible(true);
        for (unsigned n = 0; n < c_monitor_bench_cells; ++n) {
            auto* cell = new CControlMonitor(&page);
            page.AddArea(cell, false);
            CRect rect;
            rect.Init(static_cast<int>(n % c_monitor_bench_columns) * c_monitor_bench_width,
                      static_cast<int>(n / c_monitor_bench_columns) * c_monitor_bench_height, c_monitor_bench_width,
                      c_monitor_bench_height);
            cell->SetRect(rect);
            CMonitorItem item;
            item.channel = n;
            cell->SetValue(item);
            cells.push_back(cell);
        }
        Paint();
    }
    void Paint() {
        CTextureAdapter view(screen);
        page.PaintRecursive(view, CPoint(), false);
    }

    CArea2 page;
    std::vector<CControlMonitor*> cells;
    COrvelImage screen{1920, 1080, CColour8(0, 0, 0, 255)};
};

// 50 of 512 cells get a new value at full activity, as a frame of the
// monitor brings them; the page repaints what changed.
void BM_MonitorCellsFeed(benchmark::State& state) {
    SMonitorBenchPage page;
    unsigned step = 0;
    for (auto _ : state) {
        ++step;
        for (unsigned i = 0; i < c_monitor_bench_changed; ++i) {
            const unsigned n = (step * 97 + i * 10) % c_monitor_bench_cells;
            CMonitorItem item = page.cells[n]->GetValue();
            item.value = static_cast<uint8_t>(step + i);
            item.highlight = 255;
            page.cells[n]->SetValue(item);
        }
        page.Paint();
    }
    state.counters["cells"] = static_cast<double>(c_monitor_bench_changed);
}
BENCHMARK(BM_MonitorCellsFeed)->Unit(benchmark::kMillisecond);

// Every one of the 512 cells paints again.
void BM_MonitorCellsRepaint(benchmark::State& state) {
    SMonitorBenchPage page;
    for (auto _ : state) {
        page.page.InvalidateRecursive();
        page.Paint();
    }
    state.counters["cells"] = static_cast<double>(c_monitor_bench_cells);
}
BENCHMARK(BM_MonitorCellsRepaint)->Unit(benchmark::kMillisecond);

std::string WizardBenchPart(const std::string& attribute, unsigned channel) {
    return "<part attribute=\"" + attribute + "\"><range function=\"Control\" offset=\"" + std::to_string(channel) +
           "\">0,255</range></part>";
}

class CWizardBenchEngine : public CEngine {
public:
    CWizardBenchEngine() = default;
};

// The home comes before the engine root that reads it.
struct SWizardBenchHome {
    SWizardBenchHome() {
        BenchScreenResources();
        BenchScreenHome("lantara-wizard-bench");
        BenchLoopbackNetwork();
    }
};

struct SWizardBenchShow : SWizardBenchHome {
    SWizardBenchShow() : root(&engine), page(nullptr, false, 1920u, 1080u) {
        CPersManager* library = engine.GetPersonalityManager();
        std::filesystem::create_directories(library->GetPath() / "User");
        std::ofstream(library->GetPath() / "User" / "Bench.xml")
            << "<?xml version=\"1.0\"?><personalities><manufacturer label=\"Bench\" revision=\"1\">"
               "<model label=\"Head\" class=\"Yoke spot\">" +
                   WizardBenchPart("Dimmer", 0) + WizardBenchPart("Zoom", 1) + WizardBenchPart("Focus", 2) +
                   WizardBenchPart("Iris", 3) + WizardBenchPart("Frost", 4) + "</model></manufacturer></personalities>";
        maker = library->Add("Bench", true, true);
        maker->LoadBlocking();
        engine.SetProxy(&root);
        engine.GetUniverseManager()->Add(false);
    }
    ~SWizardBenchShow() {
        page.ClearAreas();
        engine.SetProxy(nullptr);
    }
    SWizardBenchShow(const SWizardBenchShow&) = delete;
    SWizardBenchShow& operator=(const SWizardBenchShow&) = delete;

    CWizardBenchEngine engine;
    CProxyLantara root;
    CArea2 page;
    CPersManufacturer* maker = nullptr;
};

// The attribute page built for 64 members: the attributes every member
// supports, then the page's controls.
void BM_WizardAttributePage(benchmark::State& state) {
    SWizardBenchShow show;
    std::vector<CFixtureSub*> heads;
    for (unsigned f = 0; f < c_wizard_bench_members; ++f) {
        heads.push_back(show.engine.GetFixtureManager()->Add(
            CPersonality(show.maker, show.maker->GetItem("Head"), nullptr), std::string(), -1, true));
    }
    show.engine.GetFixtureManager()->Notify(ncAll);
    BenchSettle(show.engine, show.root, 1000);
    CCmdItem all(TCmdRecepient::PersManager, TCmdCommand::Notify);
    all.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    show.root.GetPersonalityManager()->Receive(all);
    BenchSettle(show.engine, show.root, 1000);
    for (unsigned m = 0; m < show.root.GetPersonalityManager()->GetCount(); ++m) {
        show.root.GetPersonalityManager()->GetItem(m)->Load();
    }
    for (int i = 0; i < 40; ++i) {
        show.engine.GetPersonalityManager()->OnClock();
        show.root.OnClock(0.04f);
        BenchSettle(show.engine, show.root, 1000);
    }
    show.engine.GetSelectionFixture()->Set(heads);
    BenchSettle(show.engine, show.root, 1000);
    show.page.SetVisible(true);
    auto* wizard = new CDialogCueListGenerator(&show.page, &show.root);
    show.page.AddPopup(wizard, false);
    wizard->OnChange(wizard->GetChaseButton());
    wizard->OnChange(wizard->GetForwardButton());
    if (wizard->GetMembers().size() != c_wizard_bench_members || wizard->GetAttributes().size() < 5) {
        state.SkipWithError("the members are not taken");
        return;
    }
    for (auto _ : state) {
        wizard->PopulateAttributes();
        wizard->UpdateControls();
    }
    state.counters["attributes"] = static_cast<double>(wizard->GetAttributes().size());
}
BENCHMARK(BM_WizardAttributePage)->Unit(benchmark::kMillisecond);

} // namespace
