#pragma once

#include "TestHostWithProxyBrowser.h"
#include "gui/toolkit/WidgetTestSupport.h"

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "base/Clock.h"
#include "engine/TestEngine.h"
#include "engine/device/CoreNetSettings.h"
#include "gui/toolkit/FileBrowserView.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxFile.h"
#include "proxy/device/PrxFileBrowser.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The file dialogs' round trip: a real engine root (without its thread) on a
// home of the test's own, the root proxy between, and both queues carried by
// hand: an engine step, then a GUI step, until nothing moves. The platform
// is a recording fake, so the folder button opens nothing. Each test gets a
// folder of real files to browse. The widgets answer through the test host,
// whose dialogs browse through the shell's view of the proxy.
class CFileDialogTest : public CWidgetTest {
public:
    // An owner that records its dialogs' closes.
    class COwner : public CArea2 {
    public:
        COwner(CArea2* parent, unsigned width, unsigned height) : CArea2(parent, false, width, height) {}
        void OnClose(CArea2* popup, TModalResult result) override { closes.emplace_back(popup, result); }
        std::vector<std::pair<CArea2*, TModalResult>> closes;
    };

    // The shipped skin under a name of its own: the shell's other tests
    // load skin folders that lack the dialogs' icons.
    static constexpr const char* c_shipped_skin = "filedialogtest";

    static void SetUpTestSuite() {
        CWidgetTest::SetUpTestSuite();
        static bool loaded = false;
        if (loaded) {
            return;
        }
        loaded = true;
        const std::filesystem::path shipped = std::filesystem::path(std::getenv("LANTARA_TEST_FONTS")).parent_path();
        const std::filesystem::path own = std::filesystem::path(std::getenv("HOME")) / "file-dialog-skins";
        std::filesystem::create_directories(own);
        std::filesystem::copy(shipped / "skin", own / c_shipped_skin,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        CToolkitPages::i_skin_man.Load(own);
    }

    void SetUp() override {
        m_host = std::make_unique<CTestHostWithProxyBrowser>();
        CWidgetTest::SetUp();
        m_skin_before = CToolkitPages::i_skin_man.GetSkin();
        CToolkitPages::i_skin_man.SetSkin(c_shipped_skin);
        std::string pattern = std::string(std::getenv("HOME")) + "/files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        auto platform = std::make_unique<CFakePlatform>();
        m_platform = platform.get();
        m_platform->DeterminePaths(m_home.string(), (m_home / "bin" / "LantaraPro").string(), "LantaraPro");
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
        m_engine = std::make_unique<CTestEngine>();
        m_proxy = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_proxy.get());
        Settle();
        m_root->SetWidthAndHeight(1200, 800, true);
        m_owner = Place(new COwner(m_root.get(), 1200, 800), 0, 0);
        m_folder = m_home / "files";
        MakeFolder(m_folder);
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
        CToolkitPages::i_skin_man.SetSkin(m_skin_before);
        CWidgetTest::TearDown();
        m_host.reset();
    }

    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    // show.xml, ro.xml, foreign.xml, pic.png, sub/, kb.bin (1,500 bytes)
    // and mb.bin (2 MiB).
    static void MakeFolder(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder / "sub");
        Write(folder / "show.xml", "<?xml version=\"1.0\"?>\n<show application=\"LantaraPro\"/>\n");
        Write(folder / "ro.xml", "<?xml version=\"1.0\"?>\n<show application=\"LantaraPro\" readonly=\"true\"/>\n");
        Write(folder / "foreign.xml", "<?xml version=\"1.0\"?>\n<config application=\"LantaraPro\"/>\n");
        Write(folder / "pic.png", "\x89PNG not really");
        Write(folder / "kb.bin", std::string(1500, 'k'));
        Write(folder / "mb.bin", std::string(2097152, 'm'));
    }

    // Engine steps and GUI steps, one after the other, until both queues
    // are empty.
    void Settle() { SettleMirrors(*m_engine, *m_proxy, 100); }

    CPrxFileBrowser* Browser() const { return m_proxy->GetFileBrowser(); }

    // The names the browser lists, in its order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (unsigned i = 0; i < Browser()->GetCount(); ++i) {
            names.push_back(Browser()->GetItem(i)->GetLabel());
        }
        return names;
    }

    // The row of the named entry; -1 when not listed.
    int Row(const std::string& name) const {
        for (unsigned i = 0; i < Browser()->GetCount(); ++i) {
            if (Browser()->GetItem(i)->GetLabel() == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // A GUI frame of the owner: a dialog with a result closes here.
    void Frame() { m_owner->Timer(0.04f); }

    static void Press(CArea2& area, int key) {
        bool handled = false;
        area.KeyDown(key, handled);
        handled = false;
        area.KeyUp(key, handled);
    }

    std::filesystem::path m_home;
    std::filesystem::path m_folder;
    CFakePlatform* m_platform = nullptr;
    std::unique_ptr<CPlatform> m_platform_before;
    std::unique_ptr<CTestHostWithProxyBrowser> m_host;
    std::string m_skin_before;
    CCoreNetSettings m_net_before;
    std::unique_ptr<CTestEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_proxy;
    COwner* m_owner = nullptr;
};
