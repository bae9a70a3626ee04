#include "gui/screens/ScreenTestSupport.h"

#include "base/NotifyCode.h"
#include "base/Tvar.h"
#include "engine/core/ArtNetTestSupport.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/InteropSupport.h"
#include "engine/network/NetTestSupport.h"
#include "gui/screens/monitor/GroupMonitorArtNetChannels.h"
#include "gui/screens/monitor/GroupMonitorArtNetUniverses.h"
#include "gui/screens/monitor/GroupMonitorUniverseItem.h"
#include "gui/screens/monitor/ViewMonitorArtNet.h"
#include "gui/screens/tiles/ControlMonitor.h"
#include "proxy/network/PrxArtNetManager.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class ViewMonitorArtNetTest : public CScreenTest {
protected:
    static constexpr int c_width = 1200;
    static constexpr int c_height = 700;

    void SetUp() override {
        CScreenTest::SetUp();
        m_view = Place(new CViewMonitorArtNet(m_top.get(), m_root.get()), 0, 0, c_width, c_height);
        m_view->SetVisible(false);
        m_view->SetVisible(true);
        Pump();
    }
    void TearDown() override {
        m_top->RemoveArea(m_view);
        CScreenTest::TearDown();
    }
    CPrxArtNetManager* Mirror() const { return m_root->GetArtNetManager(); }
    CGroupMonitorArtNetChannels* Channels() const { return m_view->GetChannels(); }
    const CMonitorItem& Shown(unsigned channel) const { return Channels()->GetCell(channel)->GetValue(); }
    // One ArtDmx from another sender through the engine's node to the mirror.
    void Arrive(uint8_t subUni, const TArtBytes& values) {
        ArtFeed(*m_engine->GetArtNetManager(), ArtDmxGolden(++m_sequence, subUni, 0, 512, values), "10.0.0.9");
        m_engine->GetArtNetManager()->OnClock(c_cycle);
        Settle();
    }
    void Choose(CGroupMonitorArtNetUniverses* list, unsigned index) {
        PressAt(Middle(list->GetItem(index)));
        ReleaseAt(Middle(list->GetItem(index)));
    }
    unsigned LitCount() const {
        unsigned lit = 0;
        for (unsigned c = 0; c < CGroupMonitorArtNetChannels::c_channels; ++c) {
            lit += Shown(c).highlight != 0 ? 1 : 0;
        }
        return lit;
    }

    CViewMonitorArtNet* m_view = nullptr;
    uint8_t m_sequence = 0;
};

TEST_F(ViewMonitorArtNetTest, ListsAndLayout) {
    EXPECT_EQ(m_view->GetUniverses()->GetLabel(), "Universes");
    EXPECT_EQ(m_view->GetSubnets()->GetLabel(), "Subnets");
    EXPECT_EQ(Channels()->GetLabel(), "Sub.Uni 0.0");
    EXPECT_EQ(Channels()->GetRect(), RectOf(0, 0, c_width - 100, c_height));
    EXPECT_EQ(m_view->GetUniverses()->GetRect(), RectOf(c_width - 100, 0, 100, c_height / 2));
    EXPECT_EQ(m_view->GetSubnets()->GetRect(), RectOf(c_width - 100, c_height / 2, 100, c_height / 2));
    for (CGroupMonitorArtNetUniverses* list : {m_view->GetUniverses(), m_view->GetSubnets()}) {
        const CRect client = list->GetClientRect();
        const int w = client.GetWidth() / 2;
        const int h = client.GetHeight() / 8;
        for (unsigned i = 0; i < 16; ++i) {
            CGroupMonitorUniverseItem* item = list->GetItem(i);
            char text[8];
            std::snprintf(text, sizeof(text), "%02u", i);
            EXPECT_EQ(item->GetText(), text);
            EXPECT_EQ(item->GetSelected(), i == 0);
            EXPECT_EQ(item->GetRect(), RectOf(client.GetLeft() + static_cast<int>(i % 2) * w,
                                              client.GetTop() + static_cast<int>(i / 2) * h, w - 2, h - 2));
        }
    }
    // No standard grid ever appears.
    m_view->ShowInput(true);
    m_view->ShowOutput(true);
    EXPECT_EQ(m_view->GetInputGrid(), nullptr);
    EXPECT_EQ(m_view->GetOutputGrid(), nullptr);
}

TEST_F(ViewMonitorArtNetTest, TheListsChooseTheSubUni) {
    // The callback runs before the items are re-marked.
    CGroupMonitorArtNetUniverses* universes = m_view->GetUniverses();
    bool marked_at_call = true;
    int calls = 0;
    struct SSpy {
        CViewMonitorArtNet* view;
        bool* marked;
        int* calls;
    } spy{m_view, &marked_at_call, &calls};
    universes->SetOnChange(&spy, [](void* user, CArea2* source) {
        auto* s = static_cast<SSpy*>(user);
        *s->marked = s->view->GetUniverses()->GetItem(2)->GetSelected();
        ++*s->calls;
        s->view->OnChange(source);
    });
    Choose(m_view->GetSubnets(), 1);
    Choose(universes, 2);
    EXPECT_FALSE(marked_at_call);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(universes->GetItem(2)->GetSelected());
    EXPECT_EQ(Mirror()->GetMonitorUniverse(), 18);
    EXPECT_EQ(Channels()->GetLabel(), "Sub.Uni 1.2");
    Choose(universes, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Mirror()->GetMonitorUniverse(), 18);
}

TEST_F(ViewMonitorArtNetTest, PacketsLightChangedLevelsAtTheNextTick) {
    Mirror()->SetMonitorUniverse(0x12);
    TArtBytes values(512);
    for (unsigned i = 0; i < 512; ++i) {
        values[i] = static_cast<unsigned char>(i % 256);
    }
    Arrive(0x12, values);
    // Not before the tick.
    EXPECT_EQ(Shown(5).value, 0);
    EXPECT_EQ(Channels()->GetRecord(5).highlight, 255);
    Channels()->Timer(c_cycle);
    EXPECT_EQ(Shown(5).value, 5);
    EXPECT_EQ(Shown(5).highlight, 252);
    // Channels 0 and 256 kept their 0: unlit.
    EXPECT_EQ(LitCount(), 510u);
    for (int tick = 0; tick < 85; ++tick) {
        Channels()->Timer(c_cycle);
    }
    EXPECT_EQ(LitCount(), 0u);
    // Unchanged levels light nothing; another sub-uni changes nothing.
    Arrive(0x12, values);
    Arrive(0x13, TArtBytes(512, 200));
    Channels()->Timer(c_cycle);
    EXPECT_EQ(LitCount(), 0u);
    EXPECT_EQ(Shown(300).value, 300 % 256);
    // A new choice refills unlit with the sub-uni in every record.
    Mirror()->SetMonitorUniverse(0x13);
    for (unsigned c = 0; c < CGroupMonitorArtNetChannels::c_channels; ++c) {
        ASSERT_EQ(Channels()->GetRecord(c).universe, 0x13) << c;
        ASSERT_EQ(Channels()->GetRecord(c).highlight, 0) << c;
        ASSERT_EQ(Shown(c).value, 200) << c;
    }
    // Hidden it observes nothing and keeps the last levels.
    m_view->SetVisible(false);
    EXPECT_FALSE(Channels()->IsSubject(Mirror()));
    Arrive(0x13, TArtBytes(512, 7));
    Channels()->Timer(c_cycle);
    EXPECT_EQ(Shown(10).value, 200);
    // A quiet tick repaints no cell.
    m_view->SetVisible(true);
    Repaint();
    Channels()->Timer(c_cycle);
    for (unsigned c = 0; c < CGroupMonitorArtNetChannels::c_channels; ++c) {
        ASSERT_FALSE(Channels()->GetCell(c)->IsInvalid()) << c;
    }
}

// Within one frame: 1,000 packets for other sub-unis, one of them longer
// than a universe, and datagrams for the monitored one cut inside the
// header or the length field. None reaches the monitored records.
TEST_F(ViewMonitorArtNetTest, ForeignAndBrokenPacketsLeaveTheRecords) {
    Mirror()->SetMonitorUniverse(0x12);
    Arrive(0x12, TArtBytes(512, 40));
    for (int tick = 0; tick < 90; ++tick) {
        Channels()->Timer(c_cycle);
    }
    ASSERT_EQ(LitCount(), 0u);
    CArtNetManager& node = *m_engine->GetArtNetManager();
    for (unsigned i = 0; i < 1000; ++i) {
        const auto subUni = static_cast<uint8_t>(i % 255 >= 0x12 ? i % 255 + 1 : i % 255);
        const bool oversized = i == 500;
        ArtFeed(node,
                ArtDmxGolden(++m_sequence, subUni, 0, oversized ? 1500 : 512,
                             TArtBytes(oversized ? 1500 : 512, static_cast<unsigned char>(i))),
                "10.0.0.9");
    }
    const TArtBytes whole = ArtDmxGolden(++m_sequence, 0x12, 0, 512, TArtBytes(512, 99));
    for (const size_t cut : {size_t{0}, size_t{9}, size_t{15}, size_t{17}}) {
        ArtFeed(node, TArtBytes(whole.begin(), whole.begin() + static_cast<long>(cut)), "10.0.0.9");
    }
    node.OnClock(c_cycle);
    Settle();
    Channels()->Timer(c_cycle);
    EXPECT_EQ(LitCount(), 0u);
    for (unsigned c = 0; c < CGroupMonitorArtNetChannels::c_channels; ++c) {
        ASSERT_EQ(Shown(c).value, 40) << c;
        ASSERT_EQ(Channels()->GetRecord(c).universe, 0x12) << c;
    }
}

// The console stands without a root proxy; so does this monitor.
TEST_F(ViewMonitorArtNetTest, StandsWithoutARoot) {
    auto* bare = Place(new CViewMonitorArtNet(m_top.get(), nullptr), 0, 0, 800, 400);
    bare->SetVisible(false);
    bare->SetVisible(true);
    Choose(bare->GetSubnets(), 3);
    bare->GetChannels()->Timer(c_cycle);
    EXPECT_EQ(bare->GetSubnets()->GetSelected(), 3u);
    m_top->RemoveArea(bare);
}

} // namespace

namespace {

// A real sender on loopback: python3's socket to the engine's node.
class ViewMonitorArtNetPeerTest : public ViewMonitorArtNetTest {
protected:
    void TearDown() override {
        m_engine->GetArtNetManager()->SetEnabled(false);
        CApp::i_list_ip_address = m_addresses;
        ViewMonitorArtNetTest::TearDown();
    }
    // The kit's engine runs no server: this test starts the node's, on
    // loopback inside the isolated network, and waits for it. On a free
    // port by default, not 6454: the whole program, which other tests start
    // at the same time, listens there and could take the datagrams.
    bool StartNode(uint16_t port = FreeUdpPort()) {
        m_port = port;
        m_engine->GetArtNetManager()->SetPort(m_port);
        m_addresses = CApp::i_list_ip_address;
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
        m_engine->GetArtNetManager()->SetEnabled(true);
        for (int i = 0; i < 200; ++i) {
            if (m_engine->GetArtNetManager()->GetState() == udpRunning) {
                return true;
            }
            SDL_Delay(10);
        }
        return false;
    }
    int Send(const char* subUni, int count) const {
        const std::filesystem::path script =
            std::filesystem::path(std::getenv("LANTARA_TEST_DATA")).parent_path() / "scripts" / "artdmx_send.py";
        const std::string command = "python3 " + script.string() + " " + subUni + " " + std::to_string(count) +
                                    " 127.0.0.1 " + std::to_string(m_port);
        return std::system(command.c_str());
    }
    CServersOn m_on;
    std::vector<CIpAddress> m_addresses;
    uint16_t m_port = 0;

    // Runs the node and the queues until the mirror's channel holds the
    // level, at most `tries` hundredths of a second.
    bool WaitForLevel(unsigned short channel, unsigned char level, int tries = 200) {
        for (int i = 0; i < tries; ++i) {
            m_engine->GetArtNetManager()->OnClock(c_cycle);
            Settle();
            if (Mirror()->GetMonitorChannel(channel) == level) {
                return true;
            }
            SDL_Delay(10);
        }
        return false;
    }
};

TEST_F(ViewMonitorArtNetPeerTest, APythonSenderLightsTheMonitoredSubUni) {
    Choose(m_view->GetSubnets(), 1);
    Choose(m_view->GetUniverses(), 2);
    ASSERT_TRUE(StartNode());
    ASSERT_EQ(Send("0x12", 3), 0);
    ASSERT_TRUE(WaitForLevel(300, 300 % 256));
    Channels()->Timer(c_cycle);
    for (unsigned c = 0; c < CGroupMonitorArtNetChannels::c_channels; ++c) {
        ASSERT_EQ(Shown(c).value, c % 256) << c;
        ASSERT_EQ(Shown(c).highlight != 0, c % 256 != 0) << c;
    }
    for (int tick = 0; tick < 85; ++tick) {
        Channels()->Timer(c_cycle);
    }
    ASSERT_EQ(Send("0x13", 1), 0);
    // Whatever arrives for 1.3 stays out of the monitored records.
    for (int i = 0; i < 20; ++i) {
        m_engine->GetArtNetManager()->OnClock(c_cycle);
        Settle();
        SDL_Delay(5);
    }
    Channels()->Timer(c_cycle);
    EXPECT_EQ(LitCount(), 0u);
}

} // namespace

namespace {

// The monitor's side of scripts/interop: olad, patched to send Art-Net
// 0:1:2, shares 6454 with the node (both ask for address reuse) and
// broadcasts the levels LANTARA_INTEROP_LEVELS that the script sets with
// ola_set_dmx, for at most LANTARA_INTEROP_WAIT seconds (10 when unset).
// Run alone, it skips.
class ViewMonitorArtNetInterop : public ViewMonitorArtNetPeerTest {
protected:
    void SetUp() override {
        ViewMonitorArtNetPeerTest::SetUp();
        if (InteropSetting("LANTARA_INTEROP") != "1") {
            GTEST_SKIP() << "run by scripts/interop against olad";
        }
        m_levels = InteropLevels(InteropSetting("LANTARA_INTEROP_LEVELS"));
        ASSERT_FALSE(m_levels.empty()) << "LANTARA_INTEROP_LEVELS must be a list like 11,22,33";
        const std::string wait = InteropSetting("LANTARA_INTEROP_WAIT");
        ASSERT_TRUE(wait.empty() || tvar::ReadUnsignedLimited(wait.c_str(), 600, m_seconds));
    }
    std::vector<unsigned char> m_levels;
    uint32_t m_seconds = 10;
};

TEST_F(ViewMonitorArtNetInterop, ShowsOladsLevelsInSubUniOneTwo) {
    Choose(m_view->GetSubnets(), 1);
    Choose(m_view->GetUniverses(), 2);
    ASSERT_EQ(Mirror()->GetMonitorUniverse(), 0x12);
    ASSERT_TRUE(StartNode(CBaseArtNetManager::c_default_port));
    ASSERT_EQ(m_engine->GetArtNetManager()->GetPort(), CBaseArtNetManager::c_default_port)
        << "the port could not be shared";
    const unsigned short last = static_cast<unsigned short>(m_levels.size() - 1);
    ASSERT_TRUE(WaitForLevel(last, m_levels[last], static_cast<int>(m_seconds) * 100));
    Channels()->Timer(c_cycle);
    for (unsigned c = 0; c < m_levels.size(); ++c) {
        EXPECT_EQ(Shown(c).value, m_levels[c]) << c;
        EXPECT_NE(Shown(c).highlight, 0) << c;
        EXPECT_EQ(Channels()->GetRecord(c).universe, 0x12) << c;
    }
}

} // namespace
