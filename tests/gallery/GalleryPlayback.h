#pragma once

// The "playback" page: the whole console at the size of a screen option, 5
// (1024 x 768) or 14 (1920 x 1080), from LANTARA_GALLERY_SCREEN, over a show
// of four fader banks whose first playback runs a cuelist of six cues, in
// one state from LANTARA_GALLERY_STATE:
//   "empty"     the playback window with nothing selected;
//   "selected"  the playback window with that fader playback selected;
//   "function"  the same with the function dialog of the primary button open;
//   "banks"     the bank window with the second and third fader bank selected;
//   "rename"    the same with the rename dialog open.
// Included by GalleryMain.cpp after its helpers, outside their unnamed
// namespace.

#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardBank.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/playback/WindowBank.h"
#include "gui/screens/playback/WindowPlayback.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/dashboard/PrxDashboardBank.h"

// Four labelled fader banks; the first playback runs "Opening" with bundle
// 12, fader start on and a quicker speed.
inline void GalleryPlaybackShow(CEngine& engine) {
    CPlaybackManager* playbacks = engine.GetPlaybackManager();
    while (playbacks->GetCount(ptFader) < 4) {
        playbacks->Add(ptFader, -1, true);
    }
    const char* banks[] = {"Songs", "Effects", "Chases", "Specials"};
    for (unsigned i = 0; i < 4; ++i) {
        playbacks->GetItem(ptFader, i)->SetLabel(banks[i]);
    }
    CCuelist* list = engine.GetCueManager()->Add("Opening", -1, true);
    const char* cues[] = {"Preset", "House out", "Blue wash", "Chase", "Blackout", "Bows"};
    for (unsigned i = 0; i < 6; ++i) {
        list->AddCue(i, false, true)->SetLabel(cues[i]);
    }
    CPlayback* playback = playbacks->GetItemPlayback(ptFader, 0);
    playback->Assign(list);
    playback->SetBundle(12);
    playback->SetFaderStart(true);
    playback->SetSpeed(0.75f);
    playback->SetFxRate(0.3f);
    // The strips take the first bank's playbacks, as a loaded show shows them.
    engine.GetDashboardBankFader()->SetPage(0);
}

// The mirrors ask for everything: the show was built quietly behind them.
inline void GalleryPlaybackMirrors(CProxyLantara& proxy) {
    auto notify = [](TCmdRecepient recipient, int index) {
        CCmdItem item(recipient, TCmdCommand::Notify);
        item.SetIndex(index);
        item.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        return item;
    };
    proxy.GetCueManager()->Receive(notify(TCmdRecepient::CueManager, -1));
    proxy.GetPlaybackManager()->Receive(notify(TCmdRecepient::PlaybackManager, -1));
    for (CPrxDashboardBank* bank : {proxy.GetDashboardBankFader(), proxy.GetDashboardBankButton()}) {
        bank->Receive(notify(bank->GetRecipient(), -1));
        for (unsigned i = 0; i < bank->GetCount(); ++i) {
            bank->Receive(notify(bank->GetRecipientStrip(), static_cast<int>(i)));
        }
    }
    for (unsigned i = 0; i < 8; ++i) {
        proxy.GetPlaybackManager()->Receive([&] {
            CCmdItem item = notify(TCmdRecepient::PlaybackFader, 0);
            item.SetIndexSub(static_cast<int>(i));
            return item;
        }());
    }
}

inline std::function<void()> GalleryPlayback(CArea2& root) {
    GalleryLoadPages();
    const std::filesystem::path home = GalleryEngineHome();
    const char* screen = std::getenv("LANTARA_GALLERY_SCREEN");
    const bool large = screen == nullptr || std::string(screen) != "5";
    const char* chosen = std::getenv("LANTARA_GALLERY_STATE");
    const std::string state = chosen != nullptr ? chosen : "selected";
    const unsigned width = large ? 1920 : 1024;
    const unsigned height = large ? 1080 : 768;

    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CProxyLantara* proxy = &show->proxy;
    GalleryPlaybackShow(show->engine);
    show->engine.OnClock(0.025);
    show->Settle();
    GalleryPlaybackMirrors(*proxy);
    show->Settle();
    proxy->GetOptions()->SetScreenSize(static_cast<TScreenSize>(large ? 14 : 5));
    const bool banks = state == "banks" || state == "rename";
    CPrxDashboardDisplay* display = proxy->GetDashboardDisplay();
    display->SetPlaybackSelection(ptFader, state == "empty" ? 99u : 0u);
    display->AddWindow(banks ? ddwBank : ddwPlayback);
    auto run = [proxy] {
        for (int i = 0; i < 10; ++i) {
            show->engine.OnClock(0.025);
            proxy->OnClock(0.04f);
            show->Settle();
        }
    };
    run();

    CAreaMain* console = GalleryPlaceConsole(root, width, height, proxy);
    run();
    CAreaDisplay* shown = console->GetDisplay();
    if (banks) {
        auto* window = dynamic_cast<CWindowBank*>(shown->GetScreenOfWindow(CWindowBank::c_window));
        if (window != nullptr) {
            CRect rect;
            rect.Init(1, 1, 1, 2);
            window->GetColumn(ptFader).grid->SetSelectionRect(rect);
            if (state == "rename") {
                window->OnChangeChange(ptFader);
            }
        }
    } else if (state == "function") {
        auto* window = dynamic_cast<CWindowPlayback*>(shown->GetScreenOfWindow(CWindowPlayback::c_window));
        if (window != nullptr) {
            window->OnGridDblClick(1, 4);
        }
    }
    return [run] { run(); };
}
