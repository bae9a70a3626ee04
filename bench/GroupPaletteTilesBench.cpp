/*
 * Measures two updates of a page of 64 tiles: rebinding group tiles to other groups, and changing
 * a value in palettes that are then repainted. SGpBenchShow supplies the common scene, but each
 * benchmark drives it in a fixed order: Patch() the fixtures, store groups or palettes in the
 * engine, call Mirror() to carry them to the proxy, then build the widgets with Tiles(). Tiles
 * built before Mirror() would start without the data they are to show. Each benchmark checks the
 * result before timing and skips with an error if tiles or members are missing.
 */
#include "BenchScreenSetup.h"
#include "app/CmdMacro.h"
#include "base/Colour16.h"
#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/group/BlockGroup.h"
#include "gui/screens/group/BlockMember.h"
#include "gui/screens/palette/BlockPalette.h"
#include "gui/screens/palette/BlockPaletteAttribute.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteChange.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxPaletteStream.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// A status-view page of 64 group or palette tiles at the 1920 x 1080
// console's cell size over the real root proxy, its mirrors filled from an
// engine root without its thread.
namespace {

constexpr unsigned c_gp_bench_tiles = 64;
constexpr unsigned c_gp_bench_members = 100;
// With a gap of one pixel, eight columns take 8 x 225 = 1800 pixels and eight rows 8 x 82 = 656,
// so the whole page lies inside the 1920 x 1080 screen and no tile is cut off.
constexpr int c_gp_bench_tile_width = 224;
constexpr int c_gp_bench_tile_height = 81;

std::string GpBenchPart(const std::string& attribute, unsigned channel) {
    return "<part attribute=\"" + attribute + "\"><range function=\"Control\" offset=\"" + std::to_string(channel) +
           "\">0,255</range></part>";
}

// A dimmer for the groups; a head of four attributes for the palettes.
std::string GpBenchModels() {
    // The dimmer uses one channel. The head uses six: dimmer at 0, red, green and blue at 1 to 3,
    // zoom at 4 and focus at 5. The offsets must not overlap, or two attributes would share a
    // channel.
    return "<model label=\"Dim\" class=\"Dimmer\">" + GpBenchPart("Dimmer", 0) +
           "</model><model label=\"Head\" class=\"Yoke spot\">" + GpBenchPart("Dimmer", 0) +
           "<part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"1\">0,255</range>"
           "<range function=\"Green\" offset=\"2\">0,255</range><range function=\"Blue\" offset=\"3\">0,255</range>"
           "</part>" +
           GpBenchPart("Zoom", 4) + GpBenchPart("Focus", 5) + "</model>";
}

class CGpBenchEngine : public CEngine {
public:
    CGpBenchEngine() = default;
};

// Kept as a base class so that its constructor finishes before the engine member of the derived
// show is built.
struct SGpBenchHome {
    SGpBenchHome() {
        BenchScreenResources();
        BenchScreenHome("lantara-group-palette-bench");
        BenchLoopbackNetwork();
    }
};

// The constructor stops at an engine with a loaded library and four empty universes; what is
// patched and stored is left to each benchmark. As root takes the engine's address, engine must
// stay declared before it.
struct SGpBenchShow : SGpBenchHome {
    SGpBenchShow() : root(&engine), page(nullptr, false, 1920u, 1080u) {
        CPersManager* library = engine.GetPersonalityManager();
        std::filesystem::create_directories(library->GetPath() / "User");
        std::ofstream(library->GetPath() / "User" / "Bench.xml")
            << "<?xml version=\"1.0\"?><personalities><manufacturer label=\"Bench\" revision=\"1\">" + GpBenchModels() +
                   "</manufacturer></personalities>";
        maker = library->Add("Bench", true, true);
        // Patch() looks models up in this manufacturer, so loading has to be complete before the
        // constructor returns.
        maker->LoadBlocking();
        engine.SetProxy(&root);
        for (int u = 0; u < 4; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
    }
    // The tiles are dropped while root is still alive, and the engine is detached from root before
    // the members are destroyed in reverse order.
    ~SGpBenchShow() {
        page.ClearAreas();
        engine.SetProxy(nullptr);
    }
    SGpBenchShow(const SGpBenchShow&) = delete;
    SGpBenchShow& operator=(const SGpBenchShow&) = delete;

    // An unknown model name gives an empty list instead of a failure, which is why callers compare
    // the size with the count they asked for. The pointers are borrowed from the engine's fixture
    // manager.
    std::vector<CFixture*> Patch(const char* model, unsigned count) {
        std::vector<CFixture*> fixtures;
        CPersModel* type = maker->GetItem(model);
        for (unsigned f = 0; type != nullptr && f < count; ++f) {
            fixtures.push_back(
                engine.GetFixtureManager()->Add(CPersonality(maker, type, nullptr), std::string(), -1, true));
        }
        engine.GetFixtureManager()->Notify(ncAll);
        return fixtures;
    }
    // The mirrors as a loaded show brings them.
    void Mirror() {
        // Whatever the engine has already queued is settled first, so that the requests below
        // start from a quiet state.
        BenchSettle(engine, root, 1000);
        const auto all = [](TCmdRecepient recipient) {
            CCmdItem item(recipient, TCmdCommand::Notify);
            item.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
            return item;
        };
        root.GetPersonalityManager()->Receive(all(TCmdRecepient::PersManager));
        BenchSettle(engine, root, 1000);
        // Each manufacturer known to the mirror is loaded before the groups and palettes are asked
        // for, since their fixtures refer to its models.
        for (unsigned m = 0; m < root.GetPersonalityManager()->GetCount(); ++m) {
            root.GetPersonalityManager()->GetItem(m)->Load();
        }
        root.GetGroupManager()->Receive(all(TCmdRecepient::GroupManager));
        root.GetPaletteManager()->Receive(all(TCmdRecepient::PaletteManager));
        // Answers may lead to further requests, so engine, proxy and settling take turns for 40
        // rounds instead of running once.
        for (int i = 0; i < 40; ++i) {
            engine.GetPersonalityManager()->OnClock();
            root.OnClock(0.04f);
            BenchSettle(engine, root, 1000);
        }
        page.SetVisible(true);
    }
    // Works for any tile type built from a parent, the root proxy and a button number. The tiles
    // are handed to the page with AddArea(); the returned pointers are for use only while the page
    // still holds them, until ClearAreas() in the destructor.
    template <class TTile> std::vector<TTile*> Tiles() {
        std::vector<TTile*> tiles;
        for (unsigned n = 0; n < c_gp_bench_tiles; ++n) {
            auto* tile = new TTile(&page, &root, static_cast<TDashGridButton>(n));
            page.AddArea(tile, false);
            CRect rect;
            // Tiles run left to right, then down: tile 10 is in column 2 of row 1, at x = 450 and
            // y = 82.
            rect.Init(static_cast<int>(n % 8) * (c_gp_bench_tile_width + 1),
                      static_cast<int>(n / 8) * (c_gp_bench_tile_height + 1), c_gp_bench_tile_width,
                      c_gp_bench_tile_height);
            tile->SetRect(rect);
            tiles.push_back(tile);
        }
        return tiles;
    }
    void Paint() {
        CTextureAdapter view(screen);
        page.PaintRecursive(view, CPoint(), false);
    }

    CGpBenchEngine engine;
    CProxyLantara root;
    CArea2 page;
    CPersManufacturer* maker = nullptr;
    COrvelImage screen{1920, 1080, CColour8(0, 0, 0, 255)};
};

// 64 group tiles of 100 members each, bound by turns to the groups of two
// pages, one of dimmers and one of heads, as a page change rebinds them: every
// member tile takes another fixture of another class. Laid out again.
void BM_GroupTilesRebind(benchmark::State& state) {
    SGpBenchShow show;
    // Index 0 holds the dimmers and index 1 the heads; the same index, called side below, picks
    // the page of groups.
    const std::vector<CFixture*> pages[] = {show.Patch("Dim", c_gp_bench_members),
                                            show.Patch("Head", c_gp_bench_members)};
    if (pages[0].size() != c_gp_bench_members || pages[1].size() != c_gp_bench_members) {
        state.SkipWithError("the fixtures are not patched");
        return;
    }
    const unsigned page_size = CBaseDashboardGrid::GetPageSize();
    for (unsigned n = 0; n < c_gp_bench_tiles; ++n) {
        for (unsigned side = 0; side < 2; ++side) {
            // Groups are numbered page after page, so tile 3 finds its dimmers in group 3 and its
            // heads in group page_size + 3.
            CGroup* group = show.engine.GetGroupManager()->GetItem(side * page_size + n);
            if (group != nullptr) {
                // The list is built from a range so that each CFixture pointer converts to its
                // CFixtureSub base; a vector of one pointer type doesn't convert to a vector of
                // the other.
                group->Set(std::vector<CFixtureSub*>(pages[side].begin(), pages[side].end()));
            }
        }
    }
    show.Mirror();
    const std::vector<CBlockGroup*> tiles = show.Tiles<CBlockGroup>();
    CPrxGroupManager* groups = show.root.GetGroupManager();
    // Both sides are checked: the tile's present members, down to a fixture in the last one, and
    // the group it will be switched to. A half-filled mirror would otherwise make the rebind look
    // cheap.
    for (const CBlockGroup* tile : tiles) {
        const CPrxGroup* other = groups->GetItem(page_size + static_cast<unsigned>(tile->GetButton()));
        if (tile->GetMemberTiles().size() != c_gp_bench_members || other == nullptr ||
            other->GetCount() != c_gp_bench_members || tile->GetMemberTiles().back()->GetFixtureSub() == nullptr) {
            state.SkipWithError("the groups are not shown");
            return;
        }
    }
    unsigned side = 0;
    for (auto _ : state) {
        // Flipped before use, so the first pass already moves the tiles to the second page.
        side = 1 - side;
        for (CBlockGroup* tile : tiles) {
            tile->SetGroup(groups->GetItem(side * page_size + static_cast<unsigned>(tile->GetButton())));
            // Called directly so that the layout of the member tiles falls inside the measured
            // time.
            tile->OnResize();
        }
    }
    state.counters["members"] = static_cast<double>(tiles.size() * c_gp_bench_members);
}
BENCHMARK(BM_GroupTilesRebind)->Unit(benchmark::kMillisecond);

// 64 palette tiles of 4 attributes each: one value of every palette changes,
// as its reply brings it, and the page is repainted.
void BM_PaletteTilesValueChange(benchmark::State& state) {
    SGpBenchShow show;
    const std::vector<CFixture*> heads = show.Patch("Head", c_gp_bench_tiles);
    if (heads.size() != c_gp_bench_tiles) {
        state.SkipWithError("the heads are not patched");
        return;
    }
    const TAttribute stored[] = {atDimmer, atColourRgb, atZoom, atFocus};
    for (unsigned n = 0; n < c_gp_bench_tiles; ++n) {
        CPalette* palette = show.engine.GetPaletteManager()->GetItem(n);
        // Palette n holds a single stream, for head n alone, so each tile has exactly the four
        // stored attributes to show.
        CPaletteStream* stream = palette == nullptr ? nullptr : palette->Add(heads[n]->GetLabel(), -1, false);
        for (const TAttribute attribute : stored) {
            if (stream != nullptr) {
                // The colour attribute takes a colour argument, full red here, while the other
                // three take a float at half.
                stream->Add(attribute, false)
                    ->SetArgument(attribute == atColourRgb ? CArg(CColour16(CColour8(255, 0, 0, 255))) : CArg(0.5f));
            }
        }
    }
    show.Mirror();
    const std::vector<CBlockPalette*> tiles = show.Tiles<CBlockPalette>();
    // The changes are looked up once, before timing, so the loop measures receiving and painting
    // without the search.
    std::vector<CPrxPaletteChange*> dimmers;
    for (const CBlockPalette* tile : tiles) {
        CPrxPalette* palette = tile->GetPalette();
        CPrxPaletteStream* stream = palette == nullptr || palette->GetCount() == 0 ? nullptr : palette->GetItem(0u);
        CPrxPaletteChange* change = stream == nullptr ? nullptr : stream->GetItemByAttribute(atDimmer);
        if (tile->GetAttributeTiles().size() != 4 || change == nullptr) {
            state.SkipWithError("the palettes are not shown");
            return;
        }
        dimmers.push_back(change);
    }
    // The first paint is left out of the timing, so the loop starts from a page that has been
    // drawn once.
    show.Paint();
    unsigned step = 0;
    for (auto _ : state) {
        ++step;
        for (size_t i = 0; i < dimmers.size(); ++i) {
            CCmdItem reply(TCmdRecepient::PaletteChange, TCmdCommand::GetArgument);
            // Fills in the address of this change, so the reply matches the object that receives
            // it. The engine takes no part in the loop.
            dimmers[i]->InitializeCommand(reply);
            // Step 1 gives palette 0 the value 13 / 255, about 0.05; step 20 gives palette 63 (260
            // + 63) % 256 = 67, about 0.26. As 13 is no multiple of 256, every palette gets a
            // different value from the one it had a step before, and no reply repeats the last.
            reply.SetArgument1(CArg(static_cast<float>((step * 13 + i) % 256) / 255.0f));
            dimmers[i]->Receive(reply);
        }
        show.Paint();
    }
    state.counters["tiles"] = static_cast<double>(tiles.size() * 4);
}
BENCHMARK(BM_PaletteTilesValueChange)->Unit(benchmark::kMillisecond);

} // namespace
