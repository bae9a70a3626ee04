#include "BenchScreenSetup.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/Personality.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/tiles/BlockFixture.h"
#include "gui/screens/tiles/ViewFixture.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

// The fixture grid of the status view at its 1920 x 1080 size over the real
// root proxy, its mirrors filled from an engine root without its thread:
// two pages of 64 strips of part tiles each.
namespace {

constexpr unsigned c_status_bench_fixtures = 128;
constexpr int c_status_bench_width = 638;
constexpr int c_status_bench_height = 880;

// As many parts as still show as part tiles: a longer strip is drawn as one bar.
constexpr unsigned c_status_bench_strip_parts = CBlockFixture::c_panel_picture_above;

std::string StatusBenchStrip() {
    const std::string parts = std::to_string(c_status_bench_strip_parts);
    std::string model = "<model label=\"Strip\" class=\"Led\" matrix_width=\"" + parts + "\">";
    for (unsigned i = 0; i < c_status_bench_strip_parts; ++i) {
        const auto at = [i](unsigned k) { return std::to_string(4 * i + k); };
        model += "<sub><part attribute=\"Dimmer\"><range function=\"Control\" offset=\"" + at(0) +
                 "\">0,255</range></part><part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"" + at(1) +
                 "\">0,255</range><range function=\"Green\" offset=\"" + at(2) +
                 "\">0,255</range><range function=\"Blue\" offset=\"" + at(3) + "\">0,255</range></part></sub>";
    }
    return model + "</model>";
}

class CStatusBenchEngine : public CEngine {
public:
    CStatusBenchEngine() = default;
};

struct SStatusBenchHome {
    SStatusBenchHome() {
        BenchScreenResources();
        BenchScreenHome("lantara-status-bench");
        BenchLoopbackNetwork();
    }
};

struct SStatusBenchGrid : SStatusBenchHome {
    SStatusBenchGrid() : root(&engine), top(nullptr, false, 1920u, 1080u) {
        CPersManager* library = engine.GetPersonalityManager();
        std::filesystem::create_directories(library->GetPath() / "User");
        std::ofstream(library->GetPath() / "User" / "Status.xml")
            << "<?xml version=\"1.0\"?><personalities><manufacturer label=\"Status\" revision=\"1\">" +
                   StatusBenchStrip() + "</manufacturer></personalities>";
        CPersManufacturer* maker = library->Add("Status", true, true);
        maker->LoadBlocking();
        engine.SetProxy(&root);
        for (int u = 0; u < 20; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        CPersModel* type = maker->GetItem("Strip");
        for (unsigned f = 0; type != nullptr && f < c_status_bench_fixtures; ++f) {
            engine.GetFixtureManager()->Add(CPersonality(maker, type, nullptr), std::string(), -1, true);
        }
        engine.GetFixtureManager()->Notify(ncAll);
        BenchSettle(engine, root, 1000);
        root.GetPersonalityManager()->Receive([] {
            CCmdItem item(TCmdRecepient::PersManager, TCmdCommand::Notify);
            item.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
            return item;
        }());
        BenchSettle(engine, root, 1000);
        for (unsigned m = 0; m < root.GetPersonalityManager()->GetCount(); ++m) {
            root.GetPersonalityManager()->GetItem(m)->Load();
        }
        Carry(40);
        top.SetVisible(true);
        view = new CViewFixture(&top, &root);
        view->Initialise();
        top.AddArea(view, false);
        CRect rect;
        rect.Init(0, 0, c_status_bench_width, c_status_bench_height);
        view->SetRect(rect);
        Carry(10);
        Paint();
    }
    ~SStatusBenchGrid() {
        top.ClearAreas();
        engine.SetProxy(nullptr);
    }
    SStatusBenchGrid(const SStatusBenchGrid&) = delete;
    SStatusBenchGrid& operator=(const SStatusBenchGrid&) = delete;

    void Carry(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.GetPersonalityManager()->OnClock();
            root.OnClock(0.04f);
            BenchSettle(engine, root, 1000);
        }
    }
    void Paint() {
        CTextureAdapter view_screen(screen);
        top.PaintRecursive(view_screen, CPoint(), false);
    }
    // Every tile of the page shows a strip of part tiles.
    bool Ready() const {
        for (const CBlock* tile : view->GetTiles()) {
            const auto* fixture = static_cast<const CBlockFixture*>(tile);
            if (fixture->GetFixture() == nullptr || fixture->GetCountArea() != c_status_bench_strip_parts) {
                return false;
            }
        }
        return true;
    }

    CStatusBenchEngine engine;
    CProxyLantara root;
    CArea2 top;
    CViewFixture* view = nullptr;
    COrvelImage screen{1920, 1080, CColour8(0, 0, 0, 255)};
};

// The engine turns the page; the mirror's replies rebind all 64 tiles to
// the other page's strips, which are painted.
void BM_StatusFixturePageChange(benchmark::State& state) {
    SStatusBenchGrid grid;
    if (!grid.Ready()) {
        state.SkipWithError("the strips are not shown");
        return;
    }
    unsigned page = 0;
    for (auto _ : state) {
        page = 1 - page;
        grid.engine.GetDashboardFixture()->SetPage(page);
        BenchSettle(grid.engine, grid.root, 1000);
        grid.Paint();
    }
    if (!grid.Ready()) {
        state.SkipWithError("a page change left tiles unbound");
    }
}
BENCHMARK(BM_StatusFixturePageChange)->Unit(benchmark::kMillisecond);

// A part drag from the first strip's first part: each move alternately
// covers every tile and only the press point, which sends an add or remove
// for each of the 64 strips' parts the search reaches. Only the GUI side is
// timed: the move and the macro queued; the engine takes it untimed.
void BM_StatusPartDragMove(benchmark::State& state) {
    SStatusBenchGrid grid;
    if (!grid.Ready()) {
        state.SkipWithError("the strips are not shown");
        return;
    }
    CArea2* part = grid.view->GetTiles()[0]->GetItemArea(0);
    const CRect first = part->GetRectAbsolute();
    const CPoint start(first.GetLeft() + first.GetWidth() / 2, first.GetTop() + first.GetHeight() / 2);
    const CPoint far(c_status_bench_width - 5, grid.view->GetTiles()[63]->GetRect().GetBottom() - 5);
    bool handled = false;
    grid.top.MouseDown(0, start, mbLeft, handled);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        grid.top.MouseMove(0, wide ? far : start);
        state.PauseTiming();
        BenchSettle(grid.engine, grid.root, 1000);
        state.ResumeTiming();
    }
    handled = false;
    grid.top.MouseUp(0, start, handled);
}
BENCHMARK(BM_StatusPartDragMove)->Unit(benchmark::kMillisecond);

} // namespace
