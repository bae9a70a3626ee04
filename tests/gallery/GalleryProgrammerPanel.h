#pragma once

// The "programmer-panel" page: the whole console at the size of a screen
// option, 5 (1024 x 768) or 14 (1920 x 1080), from LANTARA_GALLERY_SCREEN,
// with five movers selected and programmed, and the programmer panel in the
// state LANTARA_GALLERY_PANEL names: "beam" (the default), "position",
// "knockout" (Beam with Knockout on), "fx" (the intensity FX dialog open
// from its button) or "fan" (the fan dialog open from "Fanning").
// Included by GalleryMain.cpp after GalleryProgrammerDialogs.h.

#include "engine/dashboard/DashboardProgrammer.h"
#include "gui/screens/AreaViewProgrammer.h"
#include "gui/toolkit/AreaButtonSoft.h"

inline std::function<void()> GalleryProgrammerPanel(CArea2& root) {
    GalleryLoadPages();
    std::string pattern = (std::filesystem::temp_directory_path() / "lantara-gallery-XXXXXX").string();
    const std::filesystem::path home = mkdtemp(pattern.data()) != nullptr ? pattern : "/tmp/lantara-gallery";
    auto platform = std::make_unique<CGalleryPlatform>();
    platform->DeterminePaths(home.string(), (home / "bin" / "LantaraPro").string(), "LantaraPro");
    CApp::i_platform = std::move(platform);
    CCoreNetSettings& net = CCoreNetSettings::i_settings;
    net.discovery_destinations = {CIpAddress::c_local_host};
    net.discovery_local_broadcasts = false;
    net.broadcast_address = CIpAddress::c_local_host;
    const char* screen = std::getenv("LANTARA_GALLERY_SCREEN");
    const bool large = screen == nullptr || std::string(screen) != "5";
    const char* chosen = std::getenv("LANTARA_GALLERY_PANEL");
    const std::string state = chosen != nullptr ? chosen : "beam";
    const unsigned width = large ? 1920 : 1024;
    const unsigned height = large ? 1080 : 768;

    static CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CProxyLantara* proxy = &show->proxy;
    CEngine& engine = show->engine;
    // A spot with pan and tilt, dimmer, iris, focus, zoom and frost.
    CPersModel* model = manufacturer.Add("Spot", -1, true);
    CPersWheel* position = model->AddWheel(ptPosition, -1, true);
    position->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
    position->AddRange(CDmxRange(rtControl, 1, 0, 255), true);
    unsigned channel = 2;
    for (const TPart part : {ptDimmer, ptIris, ptFocus, ptZoom, ptFrost}) {
        model->AddWheel(part, -1, true)->AddRange(CDmxRange(rtControl, channel++, 0, 255), true);
    }
    engine.GetUniverseManager()->Add(false);
    std::vector<CFixtureSub*> spots;
    for (int i = 0; i < 5; ++i) {
        spots.push_back(engine.GetFixtureManager()->Add(CPersonality(&manufacturer, model, nullptr), "", -1, true));
    }
    engine.GetFixtureManager()->Notify(ncAll);
    show->Settle();
    const float dimmers[] = {1.0f, 0.75f, 0.75f, 0.4f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        CProgrammerStream* stream = engine.GetProgrammer()->GetOrAdd(spots[static_cast<size_t>(i)]);
        stream->Add(atDimmer, CArg(dimmers[i]));
        stream->Add(atZoom, CArg(0.3f));
        stream->Add(atPosition, CArg(CCoordinate(0.15f * static_cast<float>(i) - 0.3f, 0.2f * static_cast<float>(i % 2))));
        CFx fx;
        fx.SetShape(i < 3 ? shSinus : shRamp);
        stream->Add(atIntensityFx, CArg(fx));
    }
    // Values added behind the programmer's back: it and its dashboard are told.
    engine.GetProgrammer()->Notify(ncList);
    engine.GetDashboardProgrammer()->InvalidateProgrammer();
    proxy->GetOptions()->SetScreenSize(static_cast<TScreenSize>(large ? 14 : 5));
    if (state == "position" || state == "fan") {
        engine.GetDashboardProgrammer()->SetPage(ppPosition);
    }
    if (state == "knockout") {
        engine.GetDashboardProgrammer()->SetDown(dpbKnockout, true);
        engine.GetDashboardProgrammer()->SetDown(dpbKnockout, false);
    }
    for (int i = 0; i < 10; ++i) {
        engine.OnClock(0.025);
        engine.GetDashboardProgrammer()->OnClock(0.0f);
        proxy->OnClock(0.04f);
        show->Settle();
    }

    auto* console = new CAreaMain(&root, width, height, proxy);
    root.AddArea(console, false);
    console->SetRect(GalleryRect(0, 0, static_cast<int>(width), static_cast<int>(height)));
    console->UpdateResolution();
    show->Settle();
    // Selected once the console is up: its start leaves the selection empty.
    static std::vector<CFixtureSub*> selected;
    selected = spots;
    engine.GetSelectionFixture()->Set(selected);
    // Frames as the program runs them: the console's timers run too.
    for (int i = 0; i < 10; ++i) {
        engine.OnClock(0.025);
        engine.GetDashboardProgrammer()->OnClock(0.0f);
        proxy->OnClock(0.04f);
        show->Settle();
        console->Timer(0.04f);
    }
    CAreaViewProgrammer* panel = console->GetProgrammer()->GetView();
    // The dialogs open through the panel's own buttons.
    if (state == "fx") {
        CAreaViewProgrammer::WrapperChange(panel, panel->GetIntensityFxButton());
    } else if (state == "fan") {
        CAreaViewProgrammer::WrapperChange(panel, panel->GetFanningButton());
    }
    show->Settle();
    return [] {
        show->engine.OnClock(0.025);
        show->engine.GetDashboardProgrammer()->OnClock(0.0f);
        show->Settle();
    };
}
