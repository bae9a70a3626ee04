#pragma once

// The "programmer-gobo" page: the whole console at the size of a screen
// option, 5 (1024 x 768) or 14 (1920 x 1080), from LANTARA_GALLERY_SCREEN,
// with the programmer panel in the state LANTARA_GALLERY_PANEL names:
// "gobo" (the default: three spots and two washes of a library with gobo
// wheels, their belts scrolled to the picked slots, faders with marks),
// "layer" (a matrix layer selected, its belts showing pattern pages and the
// patterns of page 2) or "custom" (the spots' custom faders, one named by
// the fixture type). Included by GalleryMain.cpp after
// GalleryProgrammerPanel.h.

#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixLayer.h"
#include "engine/personality/GoboManager.h"
#include "engine/personality/PersManager.h"
#include "engine/programmer/ProgrammerChange.h"
#include "gui/screens/programmer/AreaViewProgrammer.h"
#include "proxy/personality/PrxPersManufacturer.h"

// Two fixture types of wheels: the spot's gobo wheels of 12 and 6 numbered
// slots with scroll, rotation, index and shake, and two custom channels; a
// wash whose first slot is the spot's fifth gobo.
inline std::string GalleryGoboTypes() {
    const auto slots = [](unsigned count, unsigned first, unsigned offset, const std::string& ranges) {
        std::string text = "<part attribute=\"Gobo\">" + ranges;
        for (unsigned n = 0; n < count; ++n) {
            char slot[128];
            std::snprintf(slot, sizeof slot,
                          "<slot><gobo>NO_%02u</gobo><range function=\"On\" offset=\"%u\">%u,%u</range></slot>",
                          first + n, offset, n * 10, n * 10 + 9);
            text += slot;
        }
        return text + "</part>";
    };
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><personalities>"
           "<manufacturer label=\"Wheelwright\" revision=\"1\">"
           "<model label=\"Twin Gobo\" class=\"Yoke spot\"><changelogs />"
           "<part attribute=\"Dimmer\"><range function=\"Control\" offset=\"0\">0,255</range></part>" +
           slots(12, 1, 1,
                 "<range function=\"Scroll\" offset=\"1\">128,255</range>"
                 "<range function=\"Rotate CW\" offset=\"5\">0,255</range>"
                 "<range function=\"Index MSB\" offset=\"6\">0,255</range>"
                 "<range function=\"Shake\" offset=\"7\">0,255</range>") +
           slots(6, 13, 2, "<range function=\"Rotate CW\" offset=\"8\">0,255</range>") +
           "<part attribute=\"Custom\" label=\"Wind\"><range function=\"Control\" offset=\"3\">0,255</range></part>"
           "<part attribute=\"Custom\"><range function=\"Control\" offset=\"4\">0,255</range></part>"
           "</model><model label=\"Gobo Wash\" class=\"Yoke spot\"><changelogs />"
           "<part attribute=\"Dimmer\"><range function=\"Control\" offset=\"0\">0,255</range></part>" +
           slots(4, 5, 1, "<range function=\"Scroll\" offset=\"1\">128,255</range>") +
           "</model></manufacturer></personalities>";
}

inline std::function<void()> GalleryProgrammerGobo(CArea2& root) {
    GalleryLoadPages();
    const char* fonts = std::getenv("LANTARA_TEST_FONTS");
    char* base = SDL_GetBasePath();
    // The shipped resources beside the fonts, as GalleryLoadPages finds them.
    const std::filesystem::path shared = fonts != nullptr ? std::filesystem::path(fonts).parent_path()
                                                          : std::filesystem::path(base != nullptr ? base : "./") / "..";
    SDL_free(base);
    const std::filesystem::path home = GalleryEngineHome();
    const char* screen = std::getenv("LANTARA_GALLERY_SCREEN");
    const bool large = screen == nullptr || std::string(screen) != "5";
    const char* chosen = std::getenv("LANTARA_GALLERY_PANEL");
    const std::string state = chosen != nullptr ? chosen : "gobo";
    const unsigned width = large ? 1920 : 1024;
    const unsigned height = large ? 1080 : 768;

    std::error_code ignored;
    std::filesystem::create_directories(home / "bin" / "glyphs", ignored);
    std::filesystem::copy(shared / "glyphs" / "gobo", home / "bin" / "glyphs" / "gobo",
                          std::filesystem::copy_options::recursive, ignored);
    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CProxyLantara* proxy = &show->proxy;
    CEngine& engine = show->engine;
    engine.GetGoboManager()->Load();
    proxy->GetGoboManager()->Load();
    CPersManager* library = engine.GetPersonalityManager();
    std::filesystem::create_directories(library->GetPath() / "User", ignored);
    std::filesystem::create_directories(library->GetPath() / "Factory", ignored);
    GalleryWrite(library->GetPath() / "User" / "Wheelwright.xml", GalleryGoboTypes());
    std::filesystem::copy(shared / "personalities" / "Marrowfield.xml", library->GetPath() / "Factory", ignored);
    CPersManufacturer* maker = library->Add("Wheelwright", true, true);
    maker->LoadBlocking();
    library->Add("Marrowfield", true, false)->LoadBlocking();
    CCmdItem report(TCmdRecepient::PersManager, TCmdCommand::Notify);
    report.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    proxy->GetPersonalityManager()->Receive(report);
    show->Settle();
    for (unsigned i = 0; i < proxy->GetPersonalityManager()->GetCount(); ++i) {
        proxy->GetPersonalityManager()->GetItem(i)->Load();
    }
    show->Settle();

    engine.GetUniverseManager()->Add(false);
    static std::vector<CFixtureSub*> selected;
    selected.clear();
    if (state == "layer") {
        // Three pattern pages of 2, 5 and 3 patterns; the layer shows page 2.
        for (const unsigned count : {2u, 5u, 3u}) {
            CPatternPage* page = engine.GetPatternManager()->Add(-1, false, false);
            for (unsigned i = 0; i < count; ++i) {
                page->Add(static_cast<TPatternType>(i % 3), false);
            }
        }
        CMatrixLayer* layer = engine.GetMatrix()->AddLayer();
        layer->SetLabel("Layer 1", true);
        selected.push_back(layer);
        CProgrammerStream* stream = engine.GetProgrammer()->GetOrAdd(layer);
        stream->Add(atGobo1, CArg(1u));
        stream->Add(atGobo2, CArg(3u));
        stream->Add(atGobo1Rotation, CArg(-0.4f));
    } else {
        const CPersonality spot(maker, maker->GetItem("Twin Gobo"), nullptr);
        const CPersonality wash(maker, maker->GetItem("Gobo Wash"), nullptr);
        for (int i = 0; i < 5; ++i) {
            selected.push_back(engine.GetFixtureManager()->Add(i < 3 ? spot : wash, "", -1, true));
        }
        const float scrolls[] = {0.2f, 0.6f, 0.6f, 0.9f, 0.2f};
        for (int i = 0; i < 5; ++i) {
            CProgrammerStream* stream = engine.GetProgrammer()->GetOrAdd(selected[static_cast<size_t>(i)]);
            stream->Add(atDimmer, CArg(1.0f));
            if (i < 3) {
                stream->Add(atGobo1, CArg(0u));
                stream->Add(atGobo2, CArg(4u));
                stream->Add(atCustom1, CArg(0.25f * static_cast<float>(i + 1)));
            }
            stream->Add(atGoboScroll, CArg(scrolls[i]));
            CArg rotation(i < 2 ? -0.5f : 0.3f);
            rotation.SetMin(-1.0f);
            stream->Add(atGobo1Rotation, rotation);
            stream->Add(atGoboIndex, CArg(0.5f));
        }
    }
    engine.GetFixtureManager()->Notify(ncAll);
    engine.GetProgrammer()->Notify(ncList);
    engine.GetDashboardProgrammer()->InvalidateProgrammer();
    proxy->GetOptions()->SetScreenSize(static_cast<TScreenSize>(large ? 14 : 5));
    engine.GetDashboardProgrammer()->SetPage(state == "custom" ? ppCustom : ppGobo);
    for (int i = 0; i < 10; ++i) {
        engine.OnClock(0.025);
        engine.GetDashboardProgrammer()->OnClock(0.0f);
        proxy->OnClock(0.04f);
        show->Settle();
    }

    GalleryPlaceConsole(root, width, height, proxy);
    show->Settle();
    // Selected once the console is up: its start leaves the selection empty.
    engine.GetSelectionFixture()->Set(selected);
    // Picked on the laid-out page, so the belt scrolls to the slot.
    for (const int pass : {0, 1}) {
        if (pass == 1 && state == "gobo") {
            for (size_t i = 0; i < 3; ++i) {
                engine.GetProgrammer()->GetItem(selected[i])->GetItem(atGobo1)->SetArgument(CArg(9u));
            }
            engine.GetProgrammer()->Notify(ncList);
            engine.GetDashboardProgrammer()->InvalidateProgrammer();
        }
        for (int i = 0; i < 10; ++i) {
            engine.OnClock(0.025);
            engine.GetDashboardProgrammer()->OnClock(0.0f);
            proxy->OnClock(0.04f);
            show->Settle();
        }
    }
    // The belts glide to their slots on the toolkit's timer, which the
    // gallery does not run.
    for (int i = 0; i < 40; ++i) {
        root.Timer(0.025f);
    }
    return [] {
        show->engine.OnClock(0.025);
        show->engine.GetDashboardProgrammer()->OnClock(0.0f);
        show->proxy.OnClock(0.04f);
        show->Settle();
    };
}
