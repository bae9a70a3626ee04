#pragma once

// The "programmer-panel" page: the whole console at the size of a screen
// option, 5 (1024 x 768) or 14 (1920 x 1080), from LANTARA_GALLERY_SCREEN,
// with five movers selected and programmed, and the programmer panel in the
// state LANTARA_GALLERY_PANEL names: "beam" (the default), "position",
// "knockout" (Beam with Knockout on), "fx" (the intensity FX dialog open
// from its button) or "fan" (the fan dialog open from "Fanning"); or, with
// five effect spots read from a personality file by the real library,
// "colourmix", "colourfix", "gobo", "custom", "misc", "frame" (that page)
// or "pick" (the colour picker open from "Pick").
// Included by GalleryMain.cpp after GalleryProgrammerDialogs.h.

#include "base/Frame.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/GoboManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersSlot.h"
#include "engine/programmer/Programmer.h"
#include "gui/screens/programmer/AreaViewProgrammer.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "proxy/fixture/PrxGoboManager.h"

#include <fstream>
#include <map>

// An effect spot with every attribute of the pages past Position: colour
// mixing, three colour wheels (two-coloured slots among them) with scroll
// and random, CTC, three gobo wheels, prism, macros, lamp, reset, fog, fan,
// the device switches, barrel, a framing shutter and eight custom channels.
inline std::string GalleryEffectSpotFile() {
    std::string wheels;
    const char* hex[] = {"0xFF0000", "0xFF8000", "0xFFFF00", "0x00FF00", "0x00FFFF",
                         "0x0000FF", "0x8000FF", "0xFF00FF", "0xFFFFFF", "0x804020"};
    unsigned offset = 20;
    for (unsigned w = 0; w < 3; ++w, ++offset) {
        wheels += "<part attribute=\"Colour\">";
        wheels += "<range function=\"Scroll\" offset=\"" + std::to_string(offset) + "\">200,229</range>";
        wheels += "<range function=\"Random\" offset=\"" + std::to_string(offset) + "\">230,255</range>";
        for (unsigned i = 0; i < 10; ++i) {
            wheels += "<slot><colour>" + std::string(hex[(i + 3 * w) % 10]) + "</colour>";
            if (i % 4 == 3) {
                wheels += "<colour>" + std::string(hex[(i + 5) % 10]) + "</colour>";
            }
            wheels += "<range function=\"On\" offset=\"" + std::to_string(offset) + "\">" + std::to_string(i * 10) +
                      "," + std::to_string(i * 10 + 9) + "</range></slot>";
        }
        wheels += "</part>";
    }
    const char* gobos[] = {"STD_OPEN", "PAT_DOTS", "PAT_STAR", "PAT_RING", "PAT_SPIRAL", "PAT_LINES", "NO_05"};
    for (unsigned w = 0; w < 3; ++w, ++offset) {
        wheels += "<part attribute=\"Gobo\"><range function=\"Rotate CW\" offset=\"" + std::to_string(offset + 3) +
                  "\">0,255</range>";
        for (unsigned i = 0; i < 7; ++i) {
            wheels += "<slot><gobo>" + std::string(gobos[(i + w) % 7]) + "</gobo><range function=\"On\" offset=\"" +
                      std::to_string(offset) + "\">" + std::to_string(i * 10) + "," + std::to_string(i * 10 + 9) +
                      "</range></slot>";
        }
        wheels += "</part>";
    }
    std::string custom;
    for (unsigned c = 0; c < 8; ++c) {
        custom += "<part attribute=\"Custom\"><range function=\"Control\" offset=\"" + std::to_string(70 + c) +
                  "\">0,255</range></part>";
    }
    return std::string(R"(<?xml version="1.0" encoding="UTF-8" standalone="no" ?>
<personalities><manufacturer label="Gallery Works" revision="1"><model label="Effect Spot" class="Yoke spot">
<part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
<part attribute="Colour RGB">
<range function="Red" offset="1">0,255</range><range function="Green" offset="2">0,255</range>
<range function="Blue" offset="3">0,255</range><range function="Cold White" offset="4">0,255</range>
<range function="Warm White" offset="5">0,255</range><range function="Amber" offset="6">0,255</range>
<range function="UV" offset="7">0,255</range><range function="Cyan" offset="8">0,255</range>
<range function="Magenta" offset="9">0,255</range><range function="Yellow" offset="10">0,255</range>
</part>
<part attribute="Ctc"><range function="Control" offset="11">0,255</range></part>
)") + wheels +
           R"(
<part attribute="Prism">
<range function="Scroll" offset="40">0,255</range><range function="Rotate CW" offset="41">0,127</range>
<range function="Rotate CCW" offset="41">128,255</range><range function="Index MSB" offset="42">0,255</range>
<slot><prism>1</prism><range function="On" offset="43">0,9</range></slot>
<slot><prism>3</prism><range function="On" offset="43">10,19</range></slot>
<slot><prism>4</prism><range function="On" offset="43">20,29</range></slot>
<slot><prism>6</prism><range function="On" offset="43">30,39</range></slot>
</part>
<part attribute="Macro"><range function="Control" offset="44">0,9</range>
<range function="On" offset="44">10,19</range><range function="On" offset="44">20,29</range>
<range function="On" offset="44">30,39</range><range function="On" offset="44">40,49</range>
<range function="On" offset="44">50,59</range><range function="On" offset="44">60,69</range></part>
<part attribute="Lamp"><range function="On" offset="45">200,229</range><range function="Off" offset="45">230,255</range></part>
<part attribute="Reset"><range function="On" offset="46">200,255</range></part>
<part attribute="Fog"><range function="Control" offset="47">0,255</range></part>
<part attribute="Fan"><range function="Control" offset="48">0,255</range></part>
<part attribute="LAD"><range function="On" offset="49">128,255</range></part>
<part attribute="Stand alone"><range function="On" offset="50">128,255</range></part>
<part attribute="Display"><range function="On" offset="51">128,255</range></part>
<part attribute="Barrel"><range function="Control" offset="52">0,255</range></part>
<part attribute="Frame">
<range function="Blade 1A" offset="53">0,255</range><range function="Blade 1B" offset="54">0,255</range>
<range function="Blade 2A" offset="55">0,255</range><range function="Blade 2B" offset="56">0,255</range>
<range function="Blade 3A" offset="57">0,255</range><range function="Blade 3B" offset="58">0,255</range>
<range function="Blade 4A" offset="59">0,255</range><range function="Blade 4B" offset="60">0,255</range>
<range function="Rotation" offset="61">0,255</range>
</part>
)" + custom +
           "</model></manufacturer></personalities>\n";
}

// Five effect spots of the file's type, read by the engine's library and
// mirrored, with values for every page past Position: marks of two levels
// on most faders, belts on a slot far enough up to scroll.
inline std::vector<CFixtureSub*> GalleryEffectSpots(CEngine& engine, CProxyLantara& proxy,
                                                    const std::function<void()>& settle) {
    // The shipped gobo pictures beside the fonts, where the gobo libraries of
    // the engine and its mirror look: without them every gobo slot shows the
    // unknown gobo's cross.
    const char* fonts = std::getenv("LANTARA_TEST_FONTS");
    char* base = SDL_GetBasePath();
    const std::filesystem::path shared = fonts != nullptr ? std::filesystem::path(fonts).parent_path()
                                                          : std::filesystem::path(base != nullptr ? base : "./") / "..";
    SDL_free(base);
    const std::filesystem::path gobo_folder = CApp::GetPathResourcesShared() / "glyphs" / "gobo";
    std::error_code ignored;
    std::filesystem::create_directories(gobo_folder.parent_path(), ignored);
    std::filesystem::copy(shared / "glyphs" / "gobo", gobo_folder, std::filesystem::copy_options::recursive, ignored);
    engine.GetGoboManager()->Load();
    proxy.GetGoboManager()->Load();
    CPersManager* library = engine.GetPersonalityManager();
    std::filesystem::create_directories(library->GetPath() / "User");
    std::ofstream(library->GetPath() / "User" / "Gallery Works.xml") << GalleryEffectSpotFile();
    CPersManufacturer* maker = library->Add("Gallery Works", true, true);
    maker->LoadBlocking();
    CPersModel* model = maker->GetItem("Effect Spot");
    std::vector<CFixtureSub*> spots;
    if (model == nullptr) {
        return spots;
    }
    for (int i = 0; i < 5; ++i) {
        spots.push_back(engine.GetFixtureManager()->Add(CPersonality(maker, model, nullptr), "", -1, true));
    }
    engine.GetFixtureManager()->Notify(ncAll);
    // The fixture types' mirror learns the library, as after start-up.
    proxy.GetPersonalityManager()->Receive(
        GalleryBeltItem(TCmdRecepient::PersManager, TCmdCommand::Notify, {}, CArg(static_cast<unsigned>(ncAll))));
    settle();
    for (unsigned i = 0; i < proxy.GetPersonalityManager()->GetCount(); ++i) {
        proxy.GetPersonalityManager()->GetItem(i)->Load();
    }
    for (int i = 0; i < 40; ++i) {
        engine.GetPersonalityManager()->OnClock();
        settle();
    }
    const CPersonality type(maker, model, model->GetItem(0u));
    const CPersWheel* wheel1 = type.GetItemWheelAttribute(atColour1);
    const CPersWheel* wheel2 = type.GetItemWheelAttribute(atColour2);
    for (int i = 0; i < 5; ++i) {
        CProgrammerStream* stream = engine.GetProgrammer()->GetOrAdd(spots[static_cast<size_t>(i)]);
        const float low = i < 3 ? 0.3f : 0.7f;
        CColour16 mix;
        mix.SetRed(i < 3 ? 1.0f : 0.6f);
        mix.SetGreen(0.25f);
        mix.SetBlue(0.1f);
        mix.SetAmber(low);
        mix.SetUv(0.5f);
        stream->Add(atColourRgb, CArg(mix));
        CFx fx;
        fx.SetShape(shRainbow);
        stream->Add(atColourMixFx, CArg(fx));
        if (wheel1 != nullptr && wheel2 != nullptr) {
            stream->Add(atColour1, wheel1->GetItemSlot(i < 3 ? 7u : 3u)->GetArgument());
            stream->Add(atColour2, wheel2->GetItemSlot(9u)->GetArgument());
        }
        for (const TAttribute level : {atColour1Scroll, atColour2Random, atCtc, atGoboScroll, atGoboIndex, atCustom1,
                                       atCustom3, atCustom4, atPrismScroll, atPrismIndex, atFog, atFan}) {
            stream->Add(level, CArg(low));
        }
        CArg rotation(i < 3 ? -0.4f : 0.6f);
        rotation.SetMin(-1.0f);
        for (const TAttribute signedLevel : {atGobo1Rotation, atPrismRotation, atBarrel}) {
            stream->Add(signedLevel, rotation);
        }
        stream->Add(atGobo1, CArg(5u));
        stream->Add(atPrism, CArg(i < 3 ? 4u : 3u));
        stream->Add(atMacro, CArg(5u));
        stream->Add(atDisplay, CArg(true));
        stream->Add(atStandAlone, CArg(i == 0));
        CFrame frame;
        frame.Set0(0.2f);
        frame.Set1(i < 3 ? 0.35f : 0.5f);
        frame.Set4(0.8f);
        frame.Set6(0.6f);
        frame.SetRota(i < 3 ? 0.5f : 0.75f);
        stream->Add(atFrame, CArg(frame));
    }
    return spots;
}

inline std::function<void()> GalleryProgrammerPanel(CArea2& root) {
    GalleryLoadPages();
    const std::filesystem::path home = GalleryEngineHome();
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
    // The pages past Position, and the picker, show effect spots.
    const std::map<std::string, TProgrammerPage> effect_pages = {
        {"colourmix", ppColourmix}, {"pick", ppColourmix}, {"colourfix", ppColourfix}, {"gobo", ppGobo},
        {"custom", ppCustom},       {"misc", ppMisc},      {"frame", ppFrame}};
    const auto effect_page = effect_pages.find(state);
    std::vector<CFixtureSub*> spots;
    if (effect_page != effect_pages.end()) {
        spots = GalleryEffectSpots(engine, *proxy, [] { show->Settle(); });
        engine.GetDashboardProgrammer()->SetPage(effect_page->second);
    }
    for (int i = 0; spots.size() < 5 && i < 5; ++i) {
        spots.push_back(engine.GetFixtureManager()->Add(CPersonality(&manufacturer, model, nullptr), "", -1, true));
    }
    engine.GetFixtureManager()->Notify(ncAll);
    show->Settle();
    const float dimmers[] = {1.0f, 0.75f, 0.75f, 0.4f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        CProgrammerStream* stream = engine.GetProgrammer()->GetOrAdd(spots[static_cast<size_t>(i)]);
        stream->Add(atDimmer, CArg(dimmers[i]));
        stream->Add(atZoom, CArg(0.3f));
        stream->Add(atPosition,
                    CArg(CCoordinate(0.15f * static_cast<float>(i) - 0.3f, 0.2f * static_cast<float>(i % 2))));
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
        if (state == "pick") {
            // The picker opens on the first fixture's output colour, which
            // only the engine thread's cycle works out and reports.
            engine.GetProgrammer()->OnClock(0.025f);
            engine.GetFixtureManager()->OnClock(0.025);
        }
        proxy->OnClock(0.04f);
        show->Settle();
    }

    CAreaMain* console = GalleryPlaceConsole(root, width, height, proxy);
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
    } else if (state == "pick") {
        CAreaViewProgrammer::WrapperChange(panel, panel->GetPickButton());
    }
    // The gallery runs no toolkit timer: the belts reach their slots here.
    for (const CAreaViewProgrammer::SControl& control : panel->GetControls()) {
        if (auto* belt = dynamic_cast<CAreaBelt*>(control.area); belt != nullptr) {
            GalleryBeltSettle(belt);
        }
    }
    show->Settle();
    return [] {
        show->engine.OnClock(0.025);
        show->engine.GetDashboardProgrammer()->OnClock(0.0f);
        show->Settle();
    };
}
