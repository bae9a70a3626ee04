/*
 * Sets up one engine with eight fixtures, a selection, wizard options and a few palettes, and then
 * builds the dialogs and controls that show them. Data is written into the engine, the proxy's
 * managers are told that everything changed, and clock rounds let the replies arrive before an
 * area is made. The dialogs are brought to their pages by passing their own buttons to OnChange.
 * The argument controls and monitor cells at the end take their values directly and need no
 * engine.
 */
#pragma once

// The "generator" page: the cuelist wizard on its members page (left) and on
// its attribute page with colour values (right), the palette picker with its
// glyph columns, argument controls of every look and a strip of channel
// monitor cells at the wide and the narrow size, over one engine root with
// the fixture tiles' models patched. Included by GalleryMain.cpp; it reuses
// the fixture tiles' page's models.

#include "GalleryTiles.h"
#include "engine/common/Options.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/SelectionFixture.h"
#include "gui/screens/cue/DialogCueListGenerator.h"
#include "gui/screens/palette/DialogSelectPalette.h"
#include "gui/screens/tiles/AreaControlArgument.h"
#include "gui/screens/tiles/ControlMonitor.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/programmer/PrxPaletteManager.h"

inline std::function<void()> GalleryGenerator(CArea2& root) {
    GalleryLoadPages();
    GalleryEngineHome();
    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CEngine& engine = show->engine;
    CProxyLantara* proxy = &show->proxy;
    engine.GetUniverseManager()->Add(false);
    CPersManager* library = engine.GetPersonalityManager();
    std::filesystem::create_directories(library->GetPath() / "User");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadBlocking runs. The maker added below has the same name as the file.
    std::ofstream(library->GetPath() / "User" / "Gallery Tiles.xml") << GalleryTilesFile();
    CPersManufacturer* maker = library->Add("Gallery Tiles", true, true);
    maker->LoadBlocking();
    // One round runs the engine's managers, then the proxy, and then Settle exchanges what both
    // have queued. Work that needs several round trips, such as loading the library, needs several
    // rounds.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            engine.GetPersonalityManager()->OnClock();
            engine.GetFixtureManager()->OnClock(0.025f);
            proxy->OnClock(0.04f);
            show->Settle();
        }
    };
    std::vector<CFixture*> fixtures;
    // A model that is not found leaves a null entry instead of being left out, so the positions
    // stay fixed: 0 to 3 are washes, 4 and 5 spots, 6 the dimmer and 7 the bar.
    for (const char* model : {"Wash", "Wash", "Wash", "Wash", "Spot", "Spot", "Dimmer", "Bar"}) {
        CPersModel* found = maker->GetItem(model);
        fixtures.push_back(found == nullptr ? nullptr
                                            : engine.GetFixtureManager()->Add(CPersonality(maker, found, nullptr),
                                                                              std::string(), -1, true));
    }
    engine.GetFixtureManager()->Notify(ncAll);
    // Hands the proxy a change notice for the whole library. The count read in the loop below is
    // up to date only after the Settle that follows, and each maker is then loaded before the
    // rounds.
    proxy->GetPersonalityManager()->Receive(
        GalleryBeltItem(TCmdRecepient::PersManager, TCmdCommand::Notify, {}, CArg(static_cast<unsigned>(ncAll))));
    show->Settle();
    for (unsigned i = 0; i < proxy->GetPersonalityManager()->GetCount(); ++i) {
        proxy->GetPersonalityManager()->GetItem(i)->Load();
    }
    frames(40);
    std::vector<CFixtureSub*> washes;
    for (size_t i = 0; i < 4; ++i) {
        if (fixtures[i] != nullptr) {
            washes.push_back(fixtures[i]);
        }
    }
    // The selection and the generator options are in place before the wizards are built; both
    // dialogs work from the same ones.
    engine.GetSelectionFixture()->Set(washes);
    engine.GetOptions()->SetGeneratorAttribute(atColourRgb);
    engine.GetOptions()->SetGeneratorOrder(cgoZigzag);
    engine.GetOptions()->SetGeneratorArgument1(CArg(CColour8(255, 0, 0, 255)));
    engine.GetOptions()->SetGeneratorArgument2(CArg(CColour8(255, 255, 255, 255)));

    // Palettes with content in a few slots only, of colours, levels and gobos.
    CPaletteManager* palettes = engine.GetPaletteManager();
    // Adds one value to a palette and skips a missing palette or fixture. Streams are found by
    // fixture label and created on first use, so the three calls for palette 9 fill one stream
    // with colour, dimmer and zoom.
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
    const char* names[] = {"Red wash", "Open white", "Gobo stars", "Half level", "Spots blue"};
    const unsigned slots[] = {0, 1, 4, 6, 9};
    // All labels are cleared before the five names are set; the other way round this loop would
    // wipe them.
    for (unsigned i = 0; i < palettes->GetCount(); ++i) {
        palettes->GetItem(i)->SetLabel(std::string());
    }
    for (unsigned k = 0; k < 5; ++k) {
        // names and slots run in parallel: "Gobo stars" goes to palette 4, where the gobo values
        // are stored below.
        palettes->GetItem(slots[k])->SetLabel(names[k]);
    }
    store(0, fixtures[0], atColourRgb, CArg(CColour16(CColour8(255, 0, 0, 255))));
    store(0, fixtures[1], atColourRgb, CArg(CColour16(CColour8(255, 0, 0, 255))));
    store(1, fixtures[2], atDimmer, CArg(1.0f));
    store(1, fixtures[2], atColourRgb, CArg(CColour16(CColour8(255, 255, 255, 255))));
    store(4, fixtures[4], atGobo1, CArg(1u));
    store(4, fixtures[5], atGobo1, CArg(1u));
    store(6, fixtures[6], atDimmer, CArg(0.5f));
    store(9, fixtures[4], atColourRgb, CArg(CColour16(CColour8(0, 0, 255, 255))));
    store(9, fixtures[4], atDimmer, CArg(0.8f));
    store(9, fixtures[4], atZoom, CArg(0.3f));
    // The options and palettes were changed on the engine side; these notices and the 20 rounds
    // bring the proxy up to date before the dialogs read from it.
    proxy->GetOptions()->Receive(
        GalleryBeltItem(TCmdRecepient::Options, TCmdCommand::Notify, {}, CArg(static_cast<unsigned>(ncAll))));
    proxy->GetPaletteManager()->Receive(
        GalleryBeltItem(TCmdRecepient::PaletteManager, TCmdCommand::Notify, {}, CArg(static_cast<unsigned>(ncAll))));
    frames(20);

    GalleryLabel(root, GalleryRect(8, 0, 900, 24), "cuelist wizard: members", 0, false);
    auto* members = new CDialogCueListGenerator(&root, proxy);
    root.AddArea(members, false);
    members->SetTopLeft(CPoint(8, 26));
    members->OnChange(members->GetChaseButton());
    GalleryLabel(root, GalleryRect(1000, 0, 900, 24), "cuelist wizard: attributes", 0, false);
    auto* attributes = new CDialogCueListGenerator(&root, proxy);
    root.AddArea(attributes, false);
    attributes->SetTopLeft(CPoint(1000, 26));
    // The same first step as in the left dialog; the forward button then takes this one a page
    // further, to the attributes.
    attributes->OnChange(attributes->GetChaseButton());
    attributes->OnChange(attributes->GetForwardButton());

    GalleryLabel(root, GalleryRect(8, 440, 700, 24), "palette picker", 0, false);
    auto* picker = new CDialogSelectPalette(&root, proxy);
    root.AddArea(picker, false);
    picker->SetTopLeft(CPoint(8, 466));
    // Opens the picker on palette 4, one of those with both a name and content.
    picker->Set(proxy->GetPaletteManager()->GetItem(4));

    GalleryLabel(root, GalleryRect(740, 440, 900, 24), "argument controls", 0, false);
    CColour16 blue;
    blue.SetBlue(1.0f);
    // One value of each kind the control can show: a level, a switch, a colour, a number and,
    // last, an empty argument.
    const CArg values[] = {CArg(0.6f), CArg(true), CArg(blue), CArg(7u), CArg()};
    const char* captions[] = {"Level", "Switch", "Colour", "Slot", ""};
    for (unsigned k = 0; k < 5; ++k) {
        auto* control = new CAreaControlArgument(&root);
        root.AddArea(control, false);
        control->SetRect(GalleryRect(740 + static_cast<int>(k) * 190, 466, 180, 150));
        // The empty caption marks the control that is to keep its own label, so SetLabel is not
        // called for it.
        if (captions[k][0] != '\0') {
            control->SetLabel(captions[k], false);
        }
        control->SetValue(values[k]);
    }

    GalleryLabel(root, GalleryRect(740, 640, 900, 24), "channel monitor cells", 0, false);
    for (unsigned n = 0; n < 40; ++n) {
        const bool narrow = n >= 20;
        auto* cell = new CControlMonitor(&root);
        root.AddArea(cell, false);
        // Cells 0 to 19 are 56 wide and 58 apart, cells 20 to 39 are 24 wide and 26 apart;
        // subtracting 20 starts the second row at the left edge again.
        const int left = narrow ? 740 + static_cast<int>(n - 20) * 26 : 740 + static_cast<int>(n) * 58;
        cell->SetRect(GalleryRect(left, narrow ? 720 : 666, narrow ? 24 : 56, 40));
        CMonitorItem item;
        item.channel = n;
        // Every third cell shows 0. The highest value used is 38 * 6 = 228, and the product would
        // outgrow a byte from n = 43 on.
        item.value = static_cast<uint8_t>(n % 3 == 0 ? 0 : n * 6);
        item.highlight = static_cast<uint8_t>((n * 37) % 256);
        cell->SetValue(item);
    }
    // An empty function, as no later step is left. Calling it would throw std::bad_function_call,
    // so it has to be tested first.
    return {};
}
