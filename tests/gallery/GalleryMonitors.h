#pragma once

// The "monitors" page: the Art-Net input monitor on sub-uni 1.2 after two
// packets, the first one's levels fading, the second one's few changes
// freshly lit, over one engine root. Included by GalleryMain.cpp.

#include "gui/screens/monitor/GroupMonitorArtNetChannels.h"
#include "gui/screens/monitor/GroupMonitorArtNetUniverses.h"
#include "gui/screens/monitor/ViewMonitorArtNet.h"
#include "proxy/network/PrxArtNetManager.h"

#include <cstring>

// A monitor item as the engine sends it for one received ArtDmx.
inline void GalleryArtDmx(CPrxArtNetManager& manager, unsigned short subUni, const unsigned char* levels) {
    CCmdItem item(TCmdRecepient::ArtNetManager, TCmdCommand::ccMonitorIn);
    item.SetIndex(subUni);
    CArg bytes;
    std::memcpy(bytes.EditBytes(CArtNetInput::c_channels).data(), levels, CArtNetInput::c_channels);
    item.SetArgument1(bytes);
    manager.Receive(item);
}

inline std::function<void()> GalleryMonitors(CArea2& root) {
    GalleryLoadPages();
    GalleryEngineHome();
    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CProxyLantara* proxy = &show->proxy;
    auto* view = new CViewMonitorArtNet(&root, proxy);
    root.AddArea(view, false);
    view->SetRect(GalleryRect(10, 10, 1260, 700));
    view->SetVisible(true);
    view->GetSubnets()->SetSelected(1);
    view->GetUniverses()->SetSelected(2);
    unsigned char levels[CArtNetInput::c_channels] = {};
    for (unsigned c = 0; c < CArtNetInput::c_channels; ++c) {
        levels[c] = static_cast<unsigned char>(c < 200 ? (c * 7) % 256 : 0);
    }
    CPrxArtNetManager& manager = *proxy->GetArtNetManager();
    GalleryArtDmx(manager, 0x12, levels);
    for (int tick = 0; tick < 40; ++tick) {
        view->GetChannels()->Timer(0.04f);
    }
    for (unsigned c = 300; c < 340; ++c) {
        levels[c] = static_cast<unsigned char>(255 - c % 64);
    }
    GalleryArtDmx(manager, 0x12, levels);
    view->GetChannels()->Timer(0.04f);
    return {};
}
