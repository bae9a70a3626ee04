/*
 * Builds a show with one fixture model, eight movers and thirty cuelists, and puts a whole console
 * on top of it. Two environment variables choose the console size and the view. The data is made
 * in the engine first, then clock rounds carry it to the proxy, and only then is the console
 * placed and its window driven to the wanted state. The show and the manufacturer are static, so
 * console and callback can use them after the function has returned.
 */
#pragma once

// The "cue-windows" page: the whole console at the size of a screen option,
// 5 (1024 x 768) or 14 (1920 x 1080), from LANTARA_GALLERY_SCREEN, showing
// from LANTARA_GALLERY_VIEW: "cue" (the cue window with colour, gobo and XY
// cells and a selection rectangle), "cue-float" and "cue-colour" (the same
// with the float or the colour editor open) or "manager" (the cuelist
// manager with 30 cuelists, one renamed). Included by GalleryMain.cpp after
// GalleryProgrammerDialogs.h, outside its helpers' unnamed namespace.

#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/SelectionCue.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "gui/screens/cue/AreaGridAttribute.h"
#include "gui/screens/cue/WindowCue.h"

// Movers with position, a colour mix and a gobo wheel, a cuelist of their
// looks and 29 more cuelists.
inline void GalleryCueShow(SGalleryFiles& show, CPersManufacturer& manufacturer) {
    // The model gets two wheels, position and dimmer. The colour, gobo and zoom values of the cues
    // further down are set on the streams directly, with no wheel behind them.
    CPersModel* model = manufacturer.Add("Cue Mover", -1, true);
    CPersWheel* position = model->AddWheel(ptPosition, -1, true);
    position->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
    position->AddRange(CDmxRange(rtControl, 1, 0, 255), true);
    model->AddWheel(ptDimmer, -1, true)->AddRange(CDmxRange(rtControl, 2, 0, 255), true);
    show.engine.GetUniverseManager()->Add(false);
    std::vector<CFixtureSub*> movers;
    for (int i = 0; i < 8; ++i) {
        movers.push_back(
            show.engine.GetFixtureManager()->Add(CPersonality(&manufacturer, model, nullptr), "", -1, true));
    }
    show.engine.GetFixtureManager()->Notify(ncAll);
    CCueManager* cues = show.engine.GetCueManager();
    CCuelist* looks = cues->Add("Looks", -1, true);
    // The movers become targets in order and before any cue exists, so that item t of a cue is the
    // stream of mover t.
    for (CFixtureSub* mover : movers) {
        looks->AddTarget(mover, true);
    }
    // A target given by name instead of by fixture. It comes last, so streams 0 to 7 stay the
    // movers', and the value loop, bounded by the movers, stores nothing for it.
    looks->AddTarget("Ghost", true);
    const char* gobos[] = {"STD_STAND 3", "BRK_BREAK 5", "STD_STAND 7", "BRK_BREAK 2"};
    for (unsigned c = 0; c < 4; ++c) {
        CCue* cue = looks->AddCue(c, false, true);
        for (unsigned t = 0; t < movers.size(); ++t) {
            CCueStream* stream = cue->GetItem(t);
            // Runs from 0 for the first mover to 1 for the eighth, so the positions go diagonally
            // from (-0.8, 0.6) to (0.8, -0.4). The 7 is the number of movers less one and has to
            // follow it.
            const float share = static_cast<float>(t) / 7.0f;
            stream->Add(atDimmer, true)->SetArgument(CArg(0.2f + 0.1f * static_cast<float>(t % 8)));
            stream->Add(atPosition, true)->SetArgument(CArg(CCoordinate(share * 1.6f - 0.8f, 0.6f - share)));
            // Mover 7 gets red 45 and green 210. The steps of 30 fit a byte up to t = 8; at 9 the
            // product is 270 and the casts would wrap.
            stream->Add(atColourRgb, true)
                ->SetArgument(CArg(
                    CColour16(static_cast<unsigned char>(255 - t * 30), static_cast<unsigned char>(t * 30), 128, 255)));
            if (t % 2 == 0) {
                // Only even movers store a gobo, and each cue moves the names on by one: movers 0,
                // 2, 4 and 6 use names 0, 1, 2, 3 in the first cue and 1, 2, 3, 0 in the second.
                stream->Add(atGobo1, true)->SetArgument(CArg(std::string(gobos[(t / 2 + c) % 4])));
            }
            stream->Add(atZoom, true)->SetArgument(CArg(share));
        }
    }
    for (int i = 1; i < 30; ++i) {
        CCuelist* list = cues->Add("Song " + std::to_string(i), -1, true);
        // One to six targets, which stays below the eight movers. Song 12, for example, has one
        // target, three cues with a dimmer, a position and a red value each, repeat 0 and a
        // release time of 6.0.
        for (int t = 0; t < i % 6 + 1; ++t) {
            list->AddTarget(movers[static_cast<size_t>(t)], true);
        }
        for (unsigned c = 0; c < static_cast<unsigned>(i % 5 + 1); ++c) {
            CCue* cue = list->AddCue(c, false, true);
            cue->GetItem(0)->Add(atDimmer, true)->SetArgument(CArg(0.5f));
            if (i % 3 == 0) {
                cue->GetItem(0)->Add(atPosition, true)->SetArgument(CArg(CCoordinate(0.0f, 0.0f)));
            }
            if (i % 4 == 0) {
                cue->GetItem(0)
                    ->Add(atColourRgb, true)
                    ->SetArgument(CArg(CColour16(static_cast<unsigned char>(255), 0, 0, 255)));
            }
        }
        list->SetRepeat(static_cast<TClRepeat>(i % 4));
        list->SetReleaseTime(CTime(0.5 * i), true);
    }
    // "Looks" is item 0, so item 7 is "Song 7". The manager view selects this same item, which
    // puts the new name on a selected tile.
    cues->GetItem(7)->SetLabel("Renamed Finale");
    cues->Notify(ncAll);
}

inline std::function<void()> GalleryCueWindows(CArea2& root) {
    GalleryLoadPages();
    const std::filesystem::path home = GalleryEngineHome();
    const char* screen = std::getenv("LANTARA_GALLERY_SCREEN");
    // Only the exact text "5" selects the small console; an unset variable or another value gives
    // the large one.
    const bool large = screen == nullptr || std::string(screen) != "5";
    const char* chosen = std::getenv("LANTARA_GALLERY_VIEW");
    const std::string view = chosen != nullptr ? chosen : "cue";
    const unsigned width = large ? 1920 : 1024;
    const unsigned height = large ? 1080 : 768;

    // Declared before the show: statics are destroyed in reverse order, so the engine with the
    // fixtures goes before the manufacturer they were made from.
    static CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CProxyLantara* proxy = &show->proxy;
    GalleryProgrammerLibraries(home, show->engine, *proxy);
    GalleryCueShow(*show, manufacturer);
    proxy->GetOptions()->SetScreenSize(static_cast<TScreenSize>(large ? 14 : 5));
    const bool manager = view == "manager";
    CCuelist* looks = show->engine.GetCueManager()->GetItem(0u);
    if (!manager) {
        show->engine.GetSelectionCue()->Set(looks->GetItemCue(0));
    }
    show->engine.GetDashboardDisplay()->SetWindow(manager ? ddwCuelistManager : ddwCue);
    // Twenty rounds of engine clock, proxy clock and exchange before the console exists, so that
    // it is built on a filled proxy.
    for (int i = 0; i < 20; ++i) {
        show->engine.OnClock(0.025);
        proxy->OnClock(0.04f);
        show->Settle();
    }

    CAreaMain* console = GalleryPlaceConsole(root, width, height, proxy);
    show->Settle();
    if (manager) {
        std::vector<CPrxCuelist*> picked = {proxy->GetCueManager()->GetItem(3), proxy->GetCueManager()->GetItem(7)};
        proxy->GetSelectionCuelist()->Set(picked);
        show->Settle();
        return [] { show->Settle(); };
    }
    // The cast gives null when the window's screen is not a CWindowCue; the selection and the
    // editors are then skipped and the console stays as placed.
    auto* window = dynamic_cast<CWindowCue*>(console->GetDisplay()->GetScreenOfWindow(CWindowCue::c_window));
    if (window != nullptr) {
        // The dimmer column of the first four movers.
        window->GetGrid()->SetSelectionRect(GalleryRect(1, 0, 1, 4));
        // The window is told of the new selection by hand before SetValue acts on it.
        window->OnChange(window->GetGrid());
        if (view == "cue-float") {
            window->SetValue();
        } else if (view == "cue-colour") {
            // Replaces the dimmer selection by column 3, rows 1 to 3, so that SetValue opens the
            // editor for colours instead of the one for levels.
            window->GetGrid()->SetSelectionRect(GalleryRect(3, 1, 1, 3));
            window->SetValue();
        }
    }
    show->Settle();
    return [] { show->Settle(); };
}
