#pragma once

// The "banks" page: the whole console at the size of a screen option, 5
// (1024 x 768) or 14 (1920 x 1080), from LANTARA_GALLERY_SCREEN, showing
// the fader bank on its labelled second page with the faders at eight
// levels and fader 3's arrow held, the button bank with key 4 held, and the
// tempo at 128 BPM with its third beat lamp lit. Included by
// GalleryMain.cpp after its helpers, outside their unnamed namespace.

#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardTempo.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"

// Banks of the given labels, their first playbacks given cuelists of two
// cues each.
inline void GalleryBanksShow(CEngine& engine, TPlaybackType type, const std::vector<std::string>& banks, unsigned bank,
                             const std::vector<std::string>& cuelists) {
    CPlaybackManager* playbacks = engine.GetPlaybackManager();
    while (playbacks->GetCount(type) < banks.size()) {
        playbacks->Add(type, -1, false);
    }
    for (unsigned i = 0; i < banks.size(); ++i) {
        playbacks->GetItem(type, i)->SetLabel(banks[i]);
    }
    for (unsigned i = 0; i < cuelists.size(); ++i) {
        CCuelist* list = engine.GetCueManager()->Add(cuelists[i], -1, true);
        list->AddCue(0, false, true);
        list->AddCue(1, false, true);
        playbacks->GetItem(type, bank)->GetItem(i)->Assign(list);
    }
}

inline std::function<void()> GalleryBanks(CArea2& root) {
    GalleryLoadPages();
    const std::filesystem::path home = GalleryEngineHome();
    const char* screen = std::getenv("LANTARA_GALLERY_SCREEN");
    const bool large = screen == nullptr || std::string(screen) != "5";
    const unsigned width = large ? 1920 : 1024;
    const unsigned height = large ? 1080 : 768;

    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CProxyLantara* proxy = &show->proxy;
    CEngine& engine = show->engine;
    GalleryBanksShow(engine, ptFader, {"Stage", "Chase", ""}, 1, {"Wash", "Spots", "Strobe", "Haze", "Front", "Back"});
    GalleryBanksShow(engine, ptButton, {"Specials", "Effects"}, 0, {"Blinder", "Flash", "Smoke", "Bump"});
    engine.GetDashboardBankFader()->SetPage(1);
    engine.GetDashboardBankButton()->SetPage(0);
    engine.GetDashboardTempo()->SetOn(dtbTap, true);
    engine.GetDashboardTempo()->SetBpm(128);
    // Two beats of eight steps: the third lamp.
    engine.GetDashboardTempo()->SetBeatNumber(16);
    proxy->GetOptions()->SetScreenSize(static_cast<TScreenSize>(large ? 14 : 5));
    show->Settle();

    GalleryPlaceConsole(root, width, height, proxy);
    show->Settle();
    const float levels[] = {1.0f, 0.8f, 0.6f, 0.45f, 0.3f, 0.15f, 0.0f, 0.5f};
    CPrxDashboardBank* faders = proxy->GetDashboardBankFader();
    for (unsigned i = 0; i < faders->GetCount(); ++i) {
        faders->GetItem(i)->SetLevel(dplIntensity, levels[i]);
    }
    // Go on the first cuelist; held arrow of fader 3 and key 4.
    faders->GetItem(0)->SetDown(dpbSecundair, true);
    faders->GetItem(0)->SetDown(dpbSecundair, false);
    faders->GetItem(2)->SetDown(dpbSecundair, true);
    proxy->GetDashboardBankButton()->GetItem(3)->SetDown(dpbSecundair, true);
    show->Settle();
    return [] { show->Settle(); };
}
