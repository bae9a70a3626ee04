#pragma once

// The "playback-grid" page: the whole console at the size of a screen
// option, 5 (1024 x 768) or 14 (1920 x 1080), from LANTARA_GALLERY_SCREEN,
// showing what LANTARA_GALLERY_VIEW names: "edit-faders" or "edit-buttons"
// (the edit view in that mode with three playbacks selected), "run" (the
// run view), or "dump1", "dump3" (creating, bars at 0.4 and 0) and "dump7"
// (too big) for the dump dialog in that state. Included by GalleryMain.cpp
// after its helpers, outside their unnamed namespace.

#include "engine/common/Options.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/device/Dumper.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionPlayback.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/device/PrxCoreManager.h"
#include "proxy/device/PrxDumper.h"

// One Vennix1 device this computer masters, split into four recordings of
// 1024 kB, as the engine reports it to the mirror.
inline void GalleryMasteredDevice(CPrxCoreManager& cores) {
    const CIpAddress local("10.0.0.1");
    CApp::i_list_ip_address = {local};
    CCmdItem count(TCmdRecepient::CoreManager, TCmdCommand::GetCount);
    count.SetArgument1(CArg(1u));
    cores.Receive(count);
    const std::pair<TCmdCommand, CArg> reports[] = {
        {TCmdCommand::ccGetCoreType, CArg(static_cast<unsigned>(dtVennix1))},
        {TCmdCommand::ccGetMaster, CArg(local)},
        {TCmdCommand::ccGetNrOfRecordings, CArg(4u)},
    };
    for (const auto& [command, value] : reports) {
        CCmdItem report(TCmdRecepient::Core, command);
        report.SetIndex(0);
        report.SetArgument1(value);
        cores.Receive(report);
    }
}

inline std::function<void()> GalleryPlaybackGrid(CArea2& root) {
    GalleryLoadPages();
    const char* screen = std::getenv("LANTARA_GALLERY_SCREEN");
    const bool large = screen == nullptr || std::string(screen) != "5";
    const char* chosen = std::getenv("LANTARA_GALLERY_VIEW");
    const std::string view = chosen != nullptr ? chosen : "edit-faders";
    const unsigned width = large ? 1920 : 1024;
    const unsigned height = large ? 1080 : 768;

    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CProxyLantara* proxy = &show->proxy;
    CEngine& engine = show->engine;
    // One bank of each type, as a new show has.
    engine.GetPlaybackManager()->Clear();
    engine.GetOptions()->SetTabPlay(view == "edit-buttons" ? 1u : 0u);
    proxy->GetOptions()->SetScreenSize(static_cast<TScreenSize>(large ? 14 : 5));
    for (int i = 0; i < 10; ++i) {
        engine.OnClock(0.025);
        proxy->OnClock(0.04f);
        show->Settle();
    }

    GalleryPlaceConsole(root, width, height, proxy);
    show->Settle();
    const bool dump = view.rfind("dump", 0) == 0;
    proxy->GetDashboardDisplay()->AddWindow(view == "run" ? ddwPlaybackRun : ddwPlaybackGridEdit);
    show->Settle();
    CPrxPlaybackManager* playbacks = proxy->GetPlaybackManager();
    // The mirror asks for the banks as a fresh start would.
    CCmdItem notify(TCmdRecepient::PlaybackManager, TCmdCommand::Notify);
    notify.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    playbacks->Receive(notify);
    show->Settle();
    const TPlaybackType type = view == "edit-buttons" ? ptButton : ptFader;
    std::vector<CPrxPlayback*> selected;
    for (unsigned number : {0u, 2u, 5u}) {
        if (CPrxPlayback* playback = playbacks->GetItemPlayback(type, number)) {
            selected.push_back(playback);
        }
    }
    proxy->GetSelectionPlayback()->Set(selected);
    for (int i = 0; i < 5; ++i) {
        engine.OnClock(0.025);
        proxy->OnClock(0.04f);
        show->Settle();
    }
    if (dump) {
        engine.GetDumper()->Start(0, 2, ptButton);
        const char state = view.size() > 4 ? view[4] : '1';
        if (state == '3') {
            engine.GetDumper()->SetState(dmpCreatingFrame);
            engine.GetDumper()->SetProgressCreate(0.4f);
        } else if (state == '7') {
            GalleryMasteredDevice(*proxy->GetCoreManager());
            engine.GetDumper()->SetState(dmpTooBig);
        }
        for (int i = 0; i < 5; ++i) {
            engine.OnClock(0.025);
            proxy->OnClock(0.04f);
            show->Settle();
        }
    }
    return [] { show->Settle(); };
}
