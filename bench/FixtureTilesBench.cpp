#include "BenchScreenSetup.h"
#include "app/CmdMacro.h"
#include "base/Colour16.h"
#include "engine/core/Engine.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/Personality.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/tiles/BlockFixture.h"
#include "gui/screens/tiles/BlockFixturePanel.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// A page of 64 fixture tiles at the 1920 x 1080 console's cell size over the
// real root proxy, its mirrors filled from an engine root without its
// thread. A frame hands the mirrors new values for every part, as the
// engine's replies do, and repaints the page on the software path.
namespace {

constexpr unsigned c_tiles_bench_fixtures = 64;
constexpr int c_tiles_bench_tile_width = 224;
constexpr int c_tiles_bench_tile_height = 81;

std::string TilesBenchRgb(unsigned channel) {
    return "<part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"" + std::to_string(channel) +
           "\">0,255</range><range function=\"Green\" offset=\"" + std::to_string(channel + 1) +
           "\">0,255</range><range function=\"Blue\" offset=\"" + std::to_string(channel + 2) +
           "\">0,255</range></part>";
}

// A strip of cells of a dimmer and a colour each, as many as still show as
// part tiles: a longer strip is drawn as one bar.
constexpr unsigned c_tiles_bench_strip_cells = CBlockFixture::c_panel_picture_above;

std::string TilesBenchStrip() {
    const std::string cells = std::to_string(c_tiles_bench_strip_cells);
    std::string model = "<model label=\"Strip\" class=\"Led\" matrix_width=\"" + cells + "\">";
    for (unsigned i = 0; i < c_tiles_bench_strip_cells; ++i) {
        model += "<sub><part attribute=\"Dimmer\"><range function=\"Control\" offset=\"" + std::to_string(4 * i) +
                 "\">0,255</range></part>" + TilesBenchRgb(4 * i + 1) + "</sub>";
    }
    return model + "</model>";
}

// A panel of 16 x 12 colour cells, as many as a fixture holds, on two
// channels each, so that it fits a universe: red on the first, green and
// blue on the second.
constexpr unsigned c_tiles_bench_panel_cells = 192;

std::string TilesBenchPanel() {
    std::string model = "<model label=\"Panel\" class=\"Panel\" matrix_width=\"16\">";
    for (unsigned i = 0; i < c_tiles_bench_panel_cells; ++i) {
        const std::string red = std::to_string(2 * i);
        const std::string rest = std::to_string(2 * i + 1);
        model += "<sub><part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"" + red +
                 "\">0,255</range><range function=\"Green\" offset=\"" + rest +
                 "\">0,255</range><range function=\"Blue\" offset=\"" + rest + "\">0,255</range></part></sub>";
    }
    return model + "</model>";
}

// A bar of 170 colour cells on three channels each, a universe's worth.
constexpr unsigned c_tiles_bench_bar_cells = 170;

std::string TilesBenchBar() {
    std::string model = "<model label=\"Bar\" class=\"Led\">";
    for (unsigned i = 0; i < c_tiles_bench_bar_cells; ++i) {
        model += "<sub>" + TilesBenchRgb(3 * i) + "</sub>";
    }
    return model + "</model>";
}

class CTilesBenchEngine : public CEngine {
public:
    CTilesBenchEngine() = default;
};

// Made before the engine root, which takes its folders from the home.
struct STilesBenchHome {
    STilesBenchHome() {
        BenchScreenResources();
        BenchScreenHome("lantara-tiles-bench");
        BenchLoopbackNetwork();
    }
};

struct STilesBenchPage : STilesBenchHome {
    explicit STilesBenchPage(const char* model) : root(&engine), page(nullptr, false, 1920u, 1080u) {
        CPersManager* library = engine.GetPersonalityManager();
        std::filesystem::create_directories(library->GetPath() / "User");
        std::ofstream(library->GetPath() / "User" / "Tiles.xml")
            << "<?xml version=\"1.0\"?><personalities><manufacturer label=\"Tiles\" revision=\"1\">" +
                   TilesBenchStrip() + TilesBenchPanel() + TilesBenchBar() + "</manufacturer></personalities>";
        CPersManufacturer* maker = library->Add("Tiles", true, true);
        maker->LoadBlocking();
        engine.SetProxy(&root);
        for (int u = 0; u < 70; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        CPersModel* type = maker->GetItem(model);
        for (unsigned f = 0; type != nullptr && f < c_tiles_bench_fixtures; ++f) {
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
        for (int i = 0; i < 40; ++i) {
            engine.GetPersonalityManager()->OnClock();
            root.OnClock(0.04f);
            BenchSettle(engine, root, 1000);
        }
        page.SetVisible(true);
        for (unsigned n = 0; n < c_tiles_bench_fixtures; ++n) {
            auto* tile = new CBlockFixture(&page, &root, n);
            page.AddArea(tile, false);
            CRect rect;
            rect.Init(static_cast<int>(n % 8) * (c_tiles_bench_tile_width + 1),
                      static_cast<int>(n / 8) * (c_tiles_bench_tile_height + 1), c_tiles_bench_tile_width,
                      c_tiles_bench_tile_height);
            tile->SetRect(rect);
            tiles.push_back(tile);
        }
        for (unsigned n = 0; n < c_tiles_bench_fixtures; ++n) {
            CPrxFixture* fixture = root.GetFixtureManager()->GetItem(n, true);
            for (unsigned c = 0; fixture != nullptr && c < fixture->GetCount(); ++c) {
                parts.push_back(fixture->GetItem(c));
            }
        }
        Paint();
    }
    ~STilesBenchPage() {
        page.ClearAreas();
        engine.SetProxy(nullptr);
    }
    STilesBenchPage(const STilesBenchPage&) = delete;
    STilesBenchPage& operator=(const STilesBenchPage&) = delete;

    // Every part's values of the step, as their replies bring them; with a
    // stride every stride-th part's, a different third of them each step for 3.
    void Frame(unsigned step, bool dimmer, unsigned stride = 1) {
        for (size_t i = step % stride; i < parts.size(); i += stride) {
            const auto v = static_cast<unsigned char>(step * 7 + i);
            parts[i]->SetAttribute(atColourRgb, CArg(CColour16(v, static_cast<unsigned char>(255 - v),
                                                               static_cast<unsigned char>(v * 3), 255)));
            if (dimmer) {
                parts[i]->SetAttribute(atDimmer, CArg(static_cast<float>((step * 13 + i) % 256) / 255.0f));
            }
        }
    }
    void Paint() {
        CTextureAdapter view(screen);
        page.PaintRecursive(view, CPoint(), false);
    }
    // The page shows what it should: part tiles or one panel picture a tile.
    bool Ready(const char* kind, unsigned children) const {
        for (const CBlockFixture* tile : tiles) {
            if (tile->GetCountArea() != children || tile->GetItemArea(0)->GetMyClassName() != kind) {
                return false;
            }
        }
        return true;
    }

    CTilesBenchEngine engine;
    CProxyLantara root;
    CArea2 page;
    COrvelImage screen{1920, 1080, CColour8(0, 0, 0, 255)};
    std::vector<CBlockFixture*> tiles;
    std::vector<CPrxFixtureSub*> parts;
};

// 64 strips of part tiles: the dimmer and the colour of every part change.
void BM_TilesStripFrame(benchmark::State& state) {
    STilesBenchPage page("Strip");
    if (!page.Ready("CBlockFixtureSub", c_tiles_bench_strip_cells) ||
        page.parts.size() != 64 * c_tiles_bench_strip_cells) {
        state.SkipWithError("the strips are not shown");
        return;
    }
    unsigned step = 0;
    for (auto _ : state) {
        page.Frame(++step, true);
        page.Paint();
    }
    state.counters["parts"] = static_cast<double>(page.parts.size());
}
BENCHMARK(BM_TilesStripFrame)->Unit(benchmark::kMillisecond);

// 64 panels of 192 parts as pictures: the colour of every part changes.
void BM_TilesPanelFrame(benchmark::State& state) {
    STilesBenchPage page("Panel");
    if (!page.Ready("CBlockFixturePanel", 1) || page.parts.size() != 64 * c_tiles_bench_panel_cells) {
        state.SkipWithError("the panels are not shown");
        return;
    }
    unsigned step = 0;
    for (auto _ : state) {
        page.Frame(++step, false);
        page.Paint();
    }
    state.counters["parts"] = static_cast<double>(page.parts.size());
}
BENCHMARK(BM_TilesPanelFrame)->Unit(benchmark::kMillisecond);

// 64 bars of 170 cells: the colour of every cell changes, or with the second
// argument 3 a third of them. With the first argument 1 only the repaint is
// timed, not the mirrors taking the values.
void BM_TilesBarFrame(benchmark::State& state) {
    STilesBenchPage page("Bar");
    if (!page.Ready("CBlockFixtureBar", 1) || page.parts.size() != 64 * c_tiles_bench_bar_cells) {
        state.SkipWithError("the bars are not shown");
        return;
    }
    const bool paint_only = state.range(0) == 1;
    const auto stride = static_cast<unsigned>(state.range(1));
    unsigned step = 0;
    for (auto _ : state) {
        if (paint_only) {
            state.PauseTiming();
        }
        page.Frame(++step, false, stride);
        if (paint_only) {
            state.ResumeTiming();
        }
        page.Paint();
    }
    state.counters["parts"] = static_cast<double>(page.parts.size());
}
BENCHMARK(BM_TilesBarFrame)->Args({0, 1})->Args({1, 1})->Args({1, 3})->Unit(benchmark::kMillisecond);

} // namespace
