/*
 * Builds a small fixture library as XML text, has the real engine load it, and turns the result
 * into two blocks of tiles. The string helpers only assemble models; the page function writes them
 * to disk, patches a fixed list of fixtures, programs and selects some, then reads the grid mirror
 * to fill the tiles. Fixtures are addressed by their position in that list all the way down, so
 * the list, the levels and the later indexes belong together. Engine and mirror only catch up when
 * clocked, so rounds of clock calls separate the stages.
 */
#pragma once

// The "tiles" page: the fixture tiles of one fixture grid page at the cell
// sizes the fixture view gives them in the 1024 x 768 console (top, 112 x
// 45) and in the 1920 x 1080 one (below, 224 x 81), over one engine root
// with fixtures of every kind patched, programmed and partly selected.
// Included by GalleryMain.cpp after GalleryProgrammerPanel.h.

#include "engine/dashboard/DashboardFixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/tiles/BlockFixture.h"
#include "proxy/dashboard/PrxDashboardGrid.h"

#include <fstream>

// The range takes the whole byte of one channel, counted from the fixture's first channel at 0.
// The attribute goes into the XML unescaped, so it must not contain quotes or angle brackets.
inline std::string GalleryTilesPart(const std::string& attribute, unsigned channel) {
    return "<part attribute=\"" + attribute + "\"><range function=\"Control\" offset=\"" + std::to_string(channel) +
           "\">0,255</range></part>";
}
// Occupies three channels in a row, so the caller's next free one is channel + 3: the Spot passes
// 3, which takes 3 to 5, and puts its gobo wheel on 6.
inline std::string GalleryTilesRgb(unsigned channel) {
    return "<part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"" + std::to_string(channel) +
           "\">0,255</range><range function=\"Green\" offset=\"" + std::to_string(channel + 1) +
           "\">0,255</range><range function=\"Blue\" offset=\"" + std::to_string(channel + 2) +
           "\">0,255</range></part>";
}
// Channel 0 is a master dimmer and the cells follow without gaps. A width of 0 leaves the
// matrix_width attribute out altogether.
inline std::string GalleryTilesCells(const std::string& label, const std::string& kind, unsigned width, unsigned cells,
                                     bool rgb) {
    std::string model = "<model label=\"" + label + "\" class=\"" + kind + "\"" +
                        (width > 0 ? " matrix_width=\"" + std::to_string(width) + "\"" : std::string()) + ">" +
                        GalleryTilesPart("Dimmer", 0);
    for (unsigned i = 0; i < cells; ++i) {
        // The 1 skips the master dimmer. In the 8-cell Bar the last colour cell, i = 7, starts at
        // 22 and ends at 24; in the 13-cell Pack the last dimmer cell sits on 13.
        model += "<sub>" + (rgb ? GalleryTilesRgb(1 + 3 * i) : GalleryTilesPart("Dimmer", 1 + i)) + "</sub>";
    }
    return model + "</model>";
}

// The labels here are the keys the patch list looks models up by, so a label changed in one place
// must change in the other.
inline std::string GalleryTilesFile() {
    std::string models;
    models += "<model label=\"Dimmer\" class=\"Dimmer\">" + GalleryTilesPart("Dimmer", 0) + "</model>";
    models += "<model label=\"Wash\" class=\"Led\">" + GalleryTilesPart("Dimmer", 0) + GalleryTilesRgb(1) + "</model>";
    models += "<model label=\"Par\" class=\"Led\">" + GalleryTilesRgb(0) + "</model>";
    models += R"(<model label="Cyc" class="Colour changer"><part attribute="Colour CMY">
        <range function="Cyan" offset="0">0,255</range><range function="Magenta" offset="1">0,255</range>
        <range function="Yellow" offset="2">0,255</range></part></model>)";
    // Channels: 0 dimmer, 1 and 2 pan and tilt, 3 to 5 colour, 6 gobo, 7 zoom, 8 focus. Both gobo
    // slots share channel 6 and are told apart by value, 0 to 9 and 10 to 19.
    models += R"(<model label="Spot" class="Yoke spot" angle_pan="540" angle_tilt="270">)" +
              GalleryTilesPart("Dimmer", 0) +
              R"(<part attribute="Position"><range function="Pan" offset="1">0,255</range>
                 <range function="Tilt" offset="2">0,255</range></part>)" +
              GalleryTilesRgb(3) + R"(<part attribute="Gobo">
        <slot><gobo>STD_OPEN</gobo><range function="On" offset="6">0,9</range></slot>
        <slot><gobo>SHP_STAR</gobo><range function="On" offset="6">10,19</range></slot></part>)" +
              GalleryTilesPart("Zoom", 7) + GalleryTilesPart("Focus", 8) + "</model>";
    models += "<model label=\"Profile\" class=\"Conventional\">" + GalleryTilesPart("Iris", 0) +
              GalleryTilesPart("Focus", 1) + GalleryTilesPart("Zoom", 2) + "</model>";
    models += GalleryTilesCells("Bar", "Led", 8, 8, true);
    // Past 15 cells a bar's cells are one area.
    models += GalleryTilesCells("Strip", "Led", 0, 24, true);
    models += GalleryTilesCells("Pack", "Dimmer", 0, 13, false);
    models += GalleryTilesCells("Matrix", "Panel", 8, 64, true);
    models += GalleryTilesCells("Tile", "Panel", 4, 12, true);
    // The one model without a class attribute.
    models += "<model label=\"Odd\">" + GalleryTilesPart("Focus", 0) + "</model>";
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="no" ?>
<personalities><manufacturer label="Gallery Tiles" revision="1">)" +
           models + "</manufacturer></personalities>\n";
}

inline std::function<void()> GalleryTiles(CArea2& root) {
    GalleryLoadPages();
    GalleryEngineHome();
    // Static, because the tiles are handed a pointer to this proxy and stay in the root after the
    // function returns.
    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CEngine& engine = show->engine;
    CProxyLantara* proxy = &show->proxy;
    for (int i = 0; i < 4; ++i) {
        engine.GetUniverseManager()->Add(false);
    }
    CPersManager* library = engine.GetPersonalityManager();
    std::filesystem::create_directories(library->GetPath() / "User");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the library reads the file. The folder has to exist first, as a stream does not create it.
    std::ofstream(library->GetPath() / "User" / "Gallery Tiles.xml") << GalleryTilesFile();
    CPersManufacturer* maker = library->Add("Gallery Tiles", true, true);
    maker->LoadBlocking();
    // Engine managers run first, then the mirror, so that a change made in the engine can reach
    // the mirror within the same round.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            engine.GetPersonalityManager()->OnClock();
            engine.GetProgrammer()->OnClock(0.025f);
            engine.GetFixtureManager()->OnClock(0.025f);
            engine.GetDashboardFixture()->OnClock(0.025f);
            proxy->OnClock(0.04f);
            show->Settle();
        }
    };
    std::vector<CFixture*> fixtures;
    const auto patch = [&](const std::string& label, const std::string& name) {
        CPersModel* model = maker->GetItem(label);
        CFixture* fixture = model == nullptr ? nullptr
                                             : engine.GetFixtureManager()->Add(CPersonality(maker, model, nullptr),
                                                                               std::string(), -1, true);
        if (fixture != nullptr && !name.empty()) {
            fixture->SetLabel(name, true);
        }
        // A fixture that could not be made is stored as null instead of skipped, which keeps every
        // later index equal to its row in the list.
        fixtures.push_back(fixture);
        return fixture;
    };
    // Row numbers are the indexes used below, for example 4 for the Par, 9 for the Bar and 12 for
    // the Matrix, so a row inserted in between shifts them all. An empty name keeps the label the
    // fixture already has.
    const char* order[][2] = {{"Dimmer", "House left"},
                              {"Dimmer", ""},
                              {"Wash", ""},
                              {"Wash", ""},
                              {"Par", "Floor par"},
                              {"Cyc", "Cyclorama"},
                              {"Spot", ""},
                              {"Spot", ""},
                              {"Profile", ""},
                              {"Bar", ""},
                              {"Strip", ""},
                              {"Pack", "Dimmer pack stage right"},
                              {"Matrix", ""},
                              {"Tile", ""},
                              {"Odd", "Überlänge für Kürzung"},
                              {"Spot", ""}};
    for (const auto& entry : order) {
        patch(entry[0], entry[1]);
    }
    // The Par's model has colour channels but no dimmer part, and it is given a dimmer level of
    // 0.6 below.
    if (fixtures[4] != nullptr) {
        fixtures[4]->SetVirtualDimmer(true, true);
    }
    engine.GetFixtureManager()->Notify(ncAll);
    proxy->GetPersonalityManager()->Receive(
        GalleryBeltItem(TCmdRecepient::PersManager, TCmdCommand::Notify, {}, CArg(static_cast<unsigned>(ncAll))));
    show->Settle();
    // The count comes from the mirror, so this has to follow the notification and the settling
    // above.
    for (unsigned i = 0; i < proxy->GetPersonalityManager()->GetCount(); ++i) {
        proxy->GetPersonalityManager()->GetItem(i)->Load();
    }
    // Forty rounds are one second of engine time.
    frames(40);

    CProgrammer* programmer = engine.GetProgrammer();
    const auto colour = [](float red, float green, float blue) {
        CColour16 mix;
        mix.SetRed(red);
        mix.SetGreen(green);
        mix.SetBlue(blue);
        return CArg(mix);
    };
    // Fourteen levels for sixteen fixtures: the Odd one and the last Spot get no value and show an
    // unprogrammed tile.
    const float levels[] = {1.0f, 0.45f, 0.8f, 0.3f, 0.6f, 1.0f, 0.9f, 0.5f, 0.7f, 1.0f, 1.0f, 0.8f, 1.0f, 1.0f};
    for (size_t i = 0; i < fixtures.size() && i < std::size(levels); ++i) {
        if (fixtures[i] != nullptr) {
            programmer->GetOrAdd(fixtures[i])->Add(atDimmer, CArg(levels[i]));
        }
    }
    programmer->GetOrAdd(fixtures[2])->Add(atColourRgb, colour(1.0f, 0.3f, 0.0f));
    programmer->GetOrAdd(fixtures[3])->Add(atColourRgb, colour(0.1f, 0.4f, 1.0f));
    programmer->GetOrAdd(fixtures[4])->Add(atColourRgb, colour(0.9f, 0.0f, 0.8f));
    programmer->GetOrAdd(fixtures[6])->Add(atColourRgb, colour(0.0f, 1.0f, 0.4f));
    programmer->GetOrAdd(fixtures[6])->Add(atPosition, CArg(CCoordinate(0.3f, -0.2f)));
    programmer->GetOrAdd(fixtures[6])->Add(atGobo1, CArg(1u));
    programmer->GetOrAdd(fixtures[8])->Add(atIris, CArg(0.4f));
    programmer->GetOrAdd(fixtures[8])->Add(atZoom, CArg(0.7f));
    for (const size_t bar : {9u, 10u}) {
        for (unsigned c = 0; fixtures[bar] != nullptr && c < fixtures[bar]->GetCount(); ++c) {
            // Runs from 0 at the first cell to 1 at the last, so it needs at least two cells. The
            // Bar fades from red to green, the Strip from blue to green.
            const float t = static_cast<float>(c) / static_cast<float>(fixtures[bar]->GetCount() - 1);
            programmer->GetOrAdd(fixtures[bar]->GetItem(c))
                ->Add(atColourRgb, bar == 9 ? colour(1.0f - t, t, 0.2f) : colour(0.2f, t, 1.0f - t));
        }
    }
    for (const size_t panel : {12u, 13u}) {
        for (unsigned c = 0; fixtures[panel] != nullptr && c < fixtures[panel]->GetCount(); ++c) {
            // Column and row are taken in whole numbers before the cast. Matrix cell 63 gives x =
            // 1 and y = 1, which is yellow; the Tile's 12 cells reach only y = 0 and 1/7.
            const float x = static_cast<float>(c % 8) / 7.0f;
            const float y = static_cast<float>(c / 8) / 7.0f;
            programmer->GetOrAdd(fixtures[panel]->GetItem(c))->Add(atColourRgb, colour(x, y, 1.0f - x));
        }
    }
    for (unsigned c = 0; fixtures[11] != nullptr && c < fixtures[11]->GetCount(); ++c) {
        // Counting from 1 keeps the first cell lit, at 1/13, and brings the thirteenth to full.
        // The 13 must match the Pack's cell count.
        programmer->GetOrAdd(fixtures[11]->GetItem(c))->Add(atDimmer, CArg(static_cast<float>(c + 1) / 13.0f));
    }
    programmer->Notify(ncList);
    // Three whole fixtures, then single cells of the Bar, Strip and Pack, so that tiles with only
    // some of their cells selected appear too.
    std::vector<CFixtureSub*> selected = {fixtures[2], fixtures[6], fixtures[12]};
    if (fixtures[9] != nullptr) {
        selected.push_back(fixtures[9]->GetItem(2));
        selected.push_back(fixtures[9]->GetItem(3));
    }
    if (fixtures[10] != nullptr) {
        selected.push_back(fixtures[10]->GetItem(5));
        selected.push_back(fixtures[10]->GetItem(6));
    }
    if (fixtures[11] != nullptr) {
        selected.push_back(fixtures[11]->GetItem(0));
    }
    engine.GetSelectionFixture()->Set(selected);
    frames(20);

    // The grid window's part: label, active and on of every tile from the
    // grid mirror.
    CPrxDashboardGrid* grid = proxy->GetDashboardFixture();
    grid->Receive(
        GalleryBeltItem(TCmdRecepient::DashboardFixture, TCmdCommand::Notify, {}, CArg(static_cast<unsigned>(ncAll))));
    // The tiles copy label, active and on once, when they are built, so the mirror needs its
    // rounds before that.
    frames(5);
    // Eight tiles to a row with a one-pixel gap. In the small block tile 9 is column 1, row 1:
    // left 8 + 113 = 121, top 8 + 46 = 54.
    const auto place = [&](int left, int top, int width, int height, unsigned count) {
        for (unsigned n = 0; n < count; ++n) {
            const auto button = static_cast<TDashGridButton>(n);
            auto* tile = new CBlockFixture(&root, proxy, n);
            root.AddArea(tile, false);
            tile->SetRect(GalleryRect(left + static_cast<int>(n % 8) * (width + 1),
                                      top + static_cast<int>(n / 8) * (height + 1), width, height));
            // Where the grid has no label, the tile keeps its own.
            tile->SetLabel(grid->GetLabel(button).empty() ? tile->GetLabel() : grid->GetLabel(button));
            tile->SetActive(grid->GetActive(button));
            tile->SetOn(grid->GetOn(button));
        }
    };
    place(8, 8, 112, 45, 24);
    // The small block's three rows end at 8 + 3 * 46 - 1 = 145, so a start at 160 clears them;
    // taller tiles or more rows above would need a larger top.
    place(8, 160, 224, 81, 24);
    // An empty function, as nothing here is updated per frame; calling it would throw, so it has
    // to be tested first.
    return {};
}
