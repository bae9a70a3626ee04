/*
 * Patches twelve fixtures, records eight groups and six palettes of them in the engine, and shows
 * both sets as tiles at two sizes. Changes go from the engine's managers to the proxy's managers
 * and then to the proxy's dashboard grids, with clock rounds in between. The tiles copy label,
 * active and lit state from those grids once, when they are placed, so the grids have to be filled
 * by then.
 */
#pragma once

// The "group-palette-tiles" page: group tiles (left) and palette tiles
// (right) at the cell sizes of the 1024 x 768 console (top, 112 x 45) and of
// the 1920 x 1080 one (below, 224 x 81), over one engine root with the
// fixture tiles' models patched, groups recorded of fixtures and parts and
// palettes of colours, gobos and levels. Included by GalleryMain.cpp; it
// reuses the fixture tiles' page's models.

#include "GalleryTiles.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/dashboard/DashboardPalette.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "gui/screens/group/BlockGroup.h"
#include "gui/screens/palette/BlockPalette.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxPaletteManager.h"

inline std::function<void()> GalleryGroupPaletteTiles(CArea2& root) {
    GalleryLoadPages();
    GalleryEngineHome();
    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CEngine& engine = show->engine;
    CProxyLantara* proxy = &show->proxy;
    for (int i = 0; i < 4; ++i) {
        engine.GetUniverseManager()->Add(false);
    }
    CPersManager* library = engine.GetPersonalityManager();
    std::filesystem::create_directories(library->GetPath() / "User");
    std::ofstream(library->GetPath() / "User" / "Gallery Tiles.xml") << GalleryTilesFile();
    CPersManufacturer* maker = library->Add("Gallery Tiles", true, true);
    maker->LoadBlocking();
    // Besides the library and the fixtures, the two dashboards are clocked too, since the tiles
    // take their state from them. The proxy and Settle come last, so they pass on what this round
    // changed.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            engine.GetPersonalityManager()->OnClock();
            engine.GetFixtureManager()->OnClock(0.025f);
            engine.GetDashboardGroup()->OnClock(0.025f);
            engine.GetDashboardPalette()->OnClock(0.025f);
            proxy->OnClock(0.04f);
            show->Settle();
        }
    };
    // Groups and palettes below refer to fixtures by position in this list, so a model that is not
    // found keeps its place as a null entry.
    std::vector<CFixture*> fixtures;
    for (const char* model :
         {"Dimmer", "Dimmer", "Wash", "Wash", "Par", "Cyc", "Spot", "Spot", "Profile", "Bar", "Pack", "Tile"}) {
        CPersModel* found = maker->GetItem(model);
        fixtures.push_back(found == nullptr ? nullptr
                                            : engine.GetFixtureManager()->Add(CPersonality(maker, found, nullptr),
                                                                              std::string(), -1, true));
    }
    engine.GetFixtureManager()->Notify(ncAll);
    proxy->GetPersonalityManager()->Receive(
        GalleryBeltItem(TCmdRecepient::PersManager, TCmdCommand::Notify, {}, CArg(static_cast<unsigned>(ncAll))));
    show->Settle();
    for (unsigned i = 0; i < proxy->GetPersonalityManager()->GetCount(); ++i) {
        proxy->GetPersonalityManager()->GetItem(i)->Load();
    }
    frames(40);

    // Groups: whole fixtures, parts, one of every kind, and one too many.
    CGroupManager* groups = engine.GetGroupManager();
    // Records one group. Null entries are dropped first, so the callers can pass fixtures without
    // checking whether their model was found.
    const auto group = [&](unsigned index, const std::string& label, const std::vector<CFixtureSub*>& subs) {
        CGroup* target = groups->GetItem(index);
        if (target == nullptr) {
            return;
        }
        std::vector<CFixtureSub*> present;
        for (CFixtureSub* sub : subs) {
            if (sub != nullptr) {
                present.push_back(sub);
            }
        }
        target->Set(present);
        target->SetLabel(label);
    };
    // Collects the parts of one fixture. The null test stands in the loop condition, so a fixture
    // that was not patched gives an empty list.
    const auto parts = [&](size_t fixture) {
        std::vector<CFixtureSub*> cells;
        for (unsigned c = 0; fixtures[fixture] != nullptr && c < fixtures[fixture]->GetCount(); ++c) {
            cells.push_back(fixtures[fixture]->GetItem(c));
        }
        return cells;
    };
    group(0, "Front", {fixtures[0], fixtures[1]});
    group(1, "Washes", {fixtures[2], fixtures[3], fixtures[4]});
    group(2, "Movers", {fixtures[6], fixtures[7], fixtures[8]});
    group(3, "Bar cells", parts(9));
    group(4, "Pack", parts(10));
    // The braces hold two iterators, which selects the range constructor; it converts each
    // CFixture pointer to the CFixtureSub pointer a group takes.
    group(5, "Everything", {fixtures.begin(), fixtures.end()});
    group(6, "Tile", parts(11));
    std::vector<CFixtureSub*> many;
    // Joins the parts of all the fixtures in patch order. A fixture without parts adds nothing.
    for (size_t f = 0; f < fixtures.size(); ++f) {
        for (CFixtureSub* sub : parts(f)) {
            many.push_back(sub);
        }
    }
    group(7, "All cells", many);
    // Sent once after the last group, so that one notice covers all the contents and labels.
    groups->Notify(ncAll);

    // Palettes: colour and gobo, colour with a level, a level alone, a
    // position, and one empty.
    CPaletteManager* palettes = engine.GetPaletteManager();
    const auto colour = [](float red, float green, float blue) {
        CColour16 mix;
        mix.SetRed(red);
        mix.SetGreen(green);
        mix.SetBlue(blue);
        return CArg(mix);
    };
    // A stream belongs to a fixture label, so repeated calls for one fixture add attributes to the
    // same stream: palette 4 ends up with one stream of four values.
    const auto store = [&](unsigned index, CFixture* fixture, TAttribute attribute, const CArg& value) {
        CPalette* palette = palettes->GetItem(index);
        if (palette == nullptr || fixture == nullptr) {
            return;
        }
        CPaletteStream* stream = palette->GetItem(fixture->GetLabel());
        if (stream == nullptr) {
            stream = palette->Add(fixture->GetLabel(), -1, false);
        }
        if (stream != nullptr) {
            stream->Add(attribute, false)->SetArgument(value);
        }
    };
    // Palettes 0 to 5 get content; the eight tiles also show 6 and 7, for which nothing is stored.
    store(0, fixtures[6], atColourRgb, colour(1.0f, 0.2f, 0.0f));
    store(0, fixtures[6], atGobo1, CArg(1u));
    store(1, fixtures[2], atColourRgb, colour(0.1f, 0.4f, 1.0f));
    store(1, fixtures[2], atDimmer, CArg(0.6f));
    store(2, fixtures[0], atDimmer, CArg(0.3f));
    store(3, fixtures[7], atPosition, CArg(CCoordinate(0.3f, -0.2f)));
    store(4, fixtures[6], atColourRgb, colour(0.0f, 1.0f, 0.4f));
    store(4, fixtures[6], atGobo1, CArg(1u));
    store(4, fixtures[6], atDimmer, CArg(1.0f));
    store(4, fixtures[6], atZoom, CArg(0.7f));
    store(5, fixtures[8], atIris, CArg(0.4f));
    proxy->GetGroupManager()->Receive(
        GalleryBeltItem(TCmdRecepient::GroupManager, TCmdCommand::Notify, {}, CArg(static_cast<unsigned>(ncAll))));
    proxy->GetPaletteManager()->Receive(
        GalleryBeltItem(TCmdRecepient::PaletteManager, TCmdCommand::Notify, {}, CArg(static_cast<unsigned>(ncAll))));
    frames(20);
    // The grids are notified only after 20 rounds, when the groups and palettes they draw on have
    // reached the proxy; five more rounds bring in the grids' own replies.
    for (CPrxDashboardGrid* grid : {proxy->GetDashboardGroup(), proxy->GetDashboardPalette()}) {
        grid->Receive(
            GalleryBeltItem(grid->GetRecipient(), TCmdCommand::Notify, {}, CArg(static_cast<unsigned>(ncAll))));
    }
    frames(5);

    // Lays out count tiles in rows of four with one pixel between them. It is generic because the
    // two makers are lambdas of different types. At 112 x 45 from (8, 8), button 5 is in column 1
    // of row 1, at (121, 54).
    const auto place = [&](auto make, CPrxDashboardGrid* grid, int left, int top, int width, int height,
                           unsigned count) {
        for (unsigned n = 0; n < count; ++n) {
            const auto button = static_cast<TDashGridButton>(n);
            CBlock* tile = make(button);
            root.AddArea(tile, false);
            tile->SetRect(GalleryRect(left + static_cast<int>(n % 4) * (width + 1),
                                      top + static_cast<int>(n / 4) * (height + 1), width, height));
            // An empty grid label leaves the tile with the label it was constructed with instead
            // of blanking it.
            tile->SetLabel(grid->GetLabel(button).empty() ? tile->GetLabel() : grid->GetLabel(button));
            tile->SetActive(grid->GetActive(button));
            tile->SetOn(grid->GetOn(button));
        }
    };
    // The makers capture the root and the proxy by reference, which is enough because place calls
    // them before this function returns.
    const auto group_tile = [&](TDashGridButton button) -> CBlock* { return new CBlockGroup(&root, proxy, button); };
    const auto palette_tile = [&](TDashGridButton button) -> CBlock* {
        return new CBlockPalette(&root, proxy, button);
    };
    // Four tiles of 112 and their gaps end at 460, left of the palettes at 520; four of 224 end at
    // 908, left of 920.
    place(group_tile, proxy->GetDashboardGroup(), 8, 8, 112, 45, 8);
    place(palette_tile, proxy->GetDashboardPalette(), 520, 8, 112, 45, 8);
    place(group_tile, proxy->GetDashboardGroup(), 8, 120, 224, 81, 8);
    place(palette_tile, proxy->GetDashboardPalette(), 920, 120, 224, 81, 8);
    return {};
}
