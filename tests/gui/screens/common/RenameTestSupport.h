#pragma once

// The rename dialog and the selection cleaner against the real root proxy,
// whose mirrors follow a real engine root (without its thread) drained by
// hand. The show has universes, cuelists with cues, palettes, fader banks,
// matrix layers and pattern pages, each labelled by the engine.

#include "gui/toolkit/WidgetTestSupport.h"

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "base/Clock.h"
#include "engine/TestEngine.h"
#include "engine/core/FileManager.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixLayer.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxPlaybackBank.h"
#include "proxy/cue/PrxPlaybackManager.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CRenameShowTest : public CWidgetTest {
public:
    // An owner that records its dialogs' closes.
    class COwner : public CArea2 {
    public:
        COwner(CArea2* parent, unsigned width, unsigned height) : CArea2(parent, false, width, height) {}
        void OnClose(CArea2* popup, TModalResult result) override { closes.emplace_back(popup, result); }
        std::vector<std::pair<CArea2*, TModalResult>> closes;
    };

    void SetUp() override {
        CWidgetTest::SetUp();
        std::string pattern = std::string(std::getenv("HOME")) + "/rename-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        auto platform = std::make_unique<CFakePlatform>();
        platform->DeterminePaths(m_home.string(), (m_home / "bin" / "LantaraPro").string(), "LantaraPro");
        m_platform_before = std::move(CApp::i_platform);
        CApp::i_platform = std::move(platform);
        auto clock = std::make_unique<CClock>();
        clock->SetDate(CDate(2024, 6, 1));
        clock->SetTime(CTime(12, 0, 0));
        CApp::i_clock = std::move(clock);
        // Nothing the engine sends leaves loopback, and nobody listens there.
        m_net_before = CCoreNetSettings::i_settings;
        CCoreNetSettings& net = CCoreNetSettings::i_settings;
        net.discovery_port = 9;
        net.discovery_destinations = {CIpAddress::c_local_host};
        net.discovery_local_broadcasts = false;
        net.broadcast_address = CIpAddress::c_local_host;
        net.broadcast_port = 9;
        m_engine = std::make_unique<CRecordingEngine>();
        m_proxy = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_proxy.get());
        m_engine->GetFileManager()->WaitForDocument();
        Settle();
        m_root->SetWidthAndHeight(1200, 800, true);
        m_owner = Place(new COwner(m_root.get(), 1200, 800), 0, 0);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void TearDown() override {
        // The dialogs go before the mirrors they observe.
        m_root.reset();
        m_engine->SetProxy(nullptr);
        m_proxy.reset();
        m_engine.reset();
        CCoreNetSettings::i_settings = m_net_before;
        CApp::i_logger.reset();
        CApp::i_clock.reset();
        CApp::i_platform = std::move(m_platform_before);
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        CWidgetTest::TearDown();
    }

    // Engine steps and GUI steps until both queues are empty.
    void Settle() { SettleMirrors(*m_engine, *m_proxy, 200); }

    // The show of the tests: six universes, the first two "Stage" and "Floor",
    // cuelists "Show" (cues "Intro", "Verse") and "Other", palette 0
    // "Wash", pattern pages "Fire" and "Rain" with a pattern each, layers
    // "Back" and "Front", and a fader bank "Bank A".
    void MakeShow() {
        CUniverseManager* universes = m_engine->GetUniverseManager();
        while (universes->GetCount() < 6) {
            universes->Add(false);
        }
        universes->GetItem(0)->SetLabel("Stage");
        universes->GetItem(1)->SetLabel("Floor");
        CCuelist* show = m_engine->GetCueManager()->Add("Show", -1, false);
        show->AddCue(0, false, false)->SetLabel("Intro");
        show->AddCue(1, false, false)->SetLabel("Verse");
        m_engine->GetCueManager()->Add("Other", -1, false);
        CPatternManager* patterns = m_engine->GetPatternManager();
        CPatternPage* fire = patterns->Add(-1, false, false);
        fire->SetLabel("Fire");
        fire->Add(patFire, false)->SetLabel("Flames");
        fire->Add(patMatrix, false)->SetLabel("Grid");
        CPatternPage* rain = patterns->Add(-1, false, false);
        rain->SetLabel("Rain");
        rain->Add(patMatrix, false)->SetLabel("Drops");
        m_engine->GetMatrix()->AddLayer()->SetLabel("Back");
        m_engine->GetMatrix()->AddLayer()->SetLabel("Front");
        m_engine->GetPaletteManager()->GetItem(0)->SetLabel("Wash");
        Settle();
        m_proxy->GetPlaybackManager()->Add(ptFader);
        Settle();
        m_proxy->GetPlaybackManager()->GetItem(ptFader, 0)->SetLabel("Bank A");
        Settle();
        m_engine->TakeItems();
    }

    // A GUI frame of the owner: a dialog with a result closes here.
    void Frame() { m_owner->Timer(0.04f); }

    static void Press(CArea2& area, int key) {
        bool handled = false;
        area.KeyDown(key, handled);
        handled = false;
        area.KeyUp(key, handled);
    }

    // The user event codes waiting in SDL's queue, taken out.
    static std::vector<int> TakeUserEvents() {
        std::vector<int> codes;
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_USEREVENT, SDL_USEREVENT) == 1) {
            codes.push_back(event.user.code);
        }
        return codes;
    }

    std::filesystem::path m_home;
    std::unique_ptr<CPlatform> m_platform_before;
    CCoreNetSettings m_net_before;
    std::unique_ptr<CRecordingEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_proxy;
    COwner* m_owner = nullptr;
};
