#pragma once

// The "personality" page: the whole console at the size of a screen option,
// 5 (1024 x 768) or 14 (1920 x 1080), from LANTARA_GALLERY_SCREEN, with one
// patch dialog open over the display, from LANTARA_GALLERY_DIALOG: "add"
// (the personality picker with a count, a model and mode chosen and "r"
// typed), "change" (its change form) or "properties" (the fixture
// properties dialog over two selected movers that disagree on invert pan).
// Included by GalleryMain.cpp after its helpers, outside their unnamed
// namespace.

#include "../proxy/personality/PersPickerLibrary.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/patch/DialogFixtureProperties.h"
#include "gui/screens/patch/DialogPersonality.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxSelectionPersManufacturer.h"
#include "proxy/personality/PrxSelectionPersMode.h"
#include "proxy/personality/PrxSelectionPersModel.h"

// The test library and a few more makers, so that the list scrolls.
inline void GalleryPersonalityLibrary(const std::filesystem::path& library) {
    WritePersPickerLibrary(library);
    const char* makers[] = {"Brightline", "Corona Stage", "Dunmore", "Eastlight", "Fulgor",    "Glimmer Works",
                            "Helios",     "Ivory Beam",   "Juniper", "Kestrel",   "Lumenfold", "Northbeam"};
    for (const char* maker : makers) {
        std::ofstream(library / "Factory" / (std::string(maker) + ".xml"))
            << PersPickerFile(maker, {{"Spot 300", {16, 24}}, {"Wash 7", {6}}, {"Par", {3, 4}}});
    }
    // A moving colour mixer without a dimmer: every box of the properties applies.
    std::ofstream(library / "User" / "Yoke.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<personalities><manufacturer "
           "label=\"Yoke\" revision=\"1\"><model label=\"Mover RGB\"><part attribute=\"Position\">"
           "<range function=\"Pan\" offset=\"0\">0,255</range><range function=\"Tilt\" offset=\"1\">0,255</range>"
           "</part><part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"2\">0,255</range>"
           "<range function=\"Green\" offset=\"3\">0,255</range><range function=\"Blue\" offset=\"4\">0,255</range>"
           "</part></model></manufacturer></personalities>\n";
}

inline std::function<void()> GalleryPersonality(CArea2& root) {
    GalleryLoadPages();
    const std::filesystem::path home = GalleryEngineHome();
    const char* screen = std::getenv("LANTARA_GALLERY_SCREEN");
    const bool large = screen == nullptr || std::string(screen) != "5";
    const char* chosen = std::getenv("LANTARA_GALLERY_DIALOG");
    const std::string dialog = chosen != nullptr ? chosen : "add";
    const unsigned width = large ? 1920 : 1024;
    const unsigned height = large ? 1080 : 768;

    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CProxyLantara* proxy = &show->proxy;
    CPersManager* library = show->engine.GetPersonalityManager();
    GalleryPersonalityLibrary(library->GetPath());
    library->Load();
    CPersManufacturer* rondo = library->GetItem("Rondo", false);
    if (rondo != nullptr) {
        rondo->LoadBlocking();
    }
    CPersManufacturer* user = library->GetItem("Yoke", true);
    if (user != nullptr) {
        user->LoadBlocking();
    }
    // Two movers for the properties dialog, the first with invert pan and
    // both with the virtual dimmer.
    show->engine.GetUniverseManager()->Add(false);
    std::vector<CFixture*> movers;
    CPersModel* mover = user != nullptr ? user->GetItem("Mover RGB") : nullptr;
    if (mover != nullptr) {
        for (int i = 0; i < 2; ++i) {
            movers.push_back(show->engine.GetFixtureManager()->Add(CPersonality(user, mover, nullptr), "", -1, true));
            movers.back()->SetVirtualDimmer(true);
        }
        movers[0]->SetInvertPan(true);
    }
    show->engine.GetFixtureManager()->Notify(ncAll);
    // The library was read behind the mirror's back: it asks for everything.
    CCmdItem everything(TCmdRecepient::PersManager, TCmdCommand::Notify);
    everything.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    proxy->GetPersonalityManager()->Receive(everything);
    show->engine.GetSelectionFixture()->Set(movers);
    proxy->GetOptions()->SetScreenSize(static_cast<TScreenSize>(large ? 14 : 5));
    auto run = [proxy, library] {
        for (int i = 0; i < 40; ++i) {
            library->OnClock();
            show->engine.OnClock(0.025);
            proxy->OnClock(0.04f);
            show->Settle();
        }
    };
    run();
    CPrxPersManager* mirror = proxy->GetPersonalityManager();
    for (unsigned i = 0; i < mirror->GetCount(); ++i) {
        if (mirror->GetItem(i)->GetEngineState() == 1) {
            mirror->GetItem(i)->Load();
        }
    }
    run();

    CAreaMain* console = GalleryPlaceConsole(root, width, height, proxy);
    run();
    CAreaDisplay* display = console->GetDisplay();
    if (dialog == "properties") {
        auto* properties = new CDialogFixtureProperties(display, proxy);
        display->AddPopup(properties, false);
        std::vector<CPrxFixture*> list;
        for (unsigned i = 0; i < 2; ++i) {
            list.push_back(proxy->GetFixtureManager()->GetItem(i, true));
        }
        // Nothing is carried afterwards: the next notification would show
        // the first fixture alone again.
        show->Settle();
        properties->Set(list);
        return [] {};
    }
    CPrxPersManufacturer* maker = mirror->GetItem("Rondo", false);
    CPrxPersModel* model = maker != nullptr ? maker->GetItem(4u) : nullptr;
    proxy->GetSelectionManufacturer()->Set(maker, false);
    proxy->GetSelectionModel()->Set(model, false);
    proxy->GetSelectionMode()->Set(model != nullptr ? model->GetItemMode(1) : nullptr, false);
    auto* picker = new CDialogPersonality(display, proxy, dialog != "change");
    display->AddPopup(picker, false);
    if (dialog != "change") {
        picker->SetCount(12);
        bool handled = false;
        picker->OnTextInput("r", handled);
    }
    // The page has no timer: the lists scroll to the choice here, well
    // before the typed letter would be forgotten.
    for (int i = 0; i < 20; ++i) {
        display->Timer(0.04f);
    }
    return [run] { run(); };
}
