/*
 * Feeds ArtDmx packets to the engine's node and checks which values and codes come out at the
 * GUI-side mirror. The fixture ties a recording engine and a root proxy to each other and lets one
 * observer collect the mirror's codes. The first test takes the whole way from datagram to mirror,
 * while the second hands macros straight to the root to try indices, arguments and commands the
 * mirror must ignore.
 */
#include "proxy/network/PrxArtNetManager.h"

#include "engine/core/ArtNetTestSupport.h"
#include "engine/network/ArtNetManager.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The Art-Net input monitor's road: a datagram at the node, the engine step,
// the engine-to-GUI queue taken by OnClockUi, the root proxy, the mirror.
namespace prx_artnet_test {

class PrxArtNet : public testing::Test {
protected:
    void SetUp() override {
        m_root = std::make_unique<CProxyLantara>(&m_engine);
        m_engine.SetProxy(m_root.get());
        Mirror().Attach(&m_observer);
    }
    // Undoes SetUp in reverse: the observer leaves while the mirror still exists, and the engine
    // drops its raw pointer before the root behind it is destroyed.
    void TearDown() override {
        Mirror().Detach(&m_observer);
        m_engine.SetProxy(nullptr);
        m_root.reset();
    }

    CPrxArtNetManager& Mirror() { return *m_root->GetArtNetManager(); }
    CArtNetManager& Node() { return *m_engine.GetArtNetManager(); }

    // One ArtDmx through the node and up to the mirror.
    void Arrive(uint8_t subUni, uint8_t sequence, const TArtBytes& values, const char* sender) {
        ArtFeed(Node(), ArtDmxGolden(sequence, subUni, 0, static_cast<uint16_t>(values.size()), values), sender);
        // The node steps before the GUI side, which can only deliver what is already queued.
        Node().OnClock(0.025f);
        m_engine.OnClockUi(0.04f);
    }

    CRecordingEngine m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    CRecordingObserver m_observer;
};

TEST_F(PrxArtNet, MonitorItemsFillTheCopyAndAnnounceTheMonitoredUniverse) {
    Mirror().SetMonitorUniverse(7);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorUniverse});
    Mirror().SetMonitorUniverse(7);
    EXPECT_TRUE(m_observer.TakeCodes().empty());

    TArtBytes values(512);
    for (unsigned i = 0; i < 512; ++i) {
        // The values wrap: channel 0 holds 255, channel 255 holds 0 and channel 256 holds 255
        // again.
        values[i] = static_cast<unsigned char>(255 - i);
    }
    Arrive(7, 0x33, values, "10.1.2.3");
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorIn});
    for (unsigned short c = 0; c < 512; ++c) {
        ASSERT_EQ(Mirror().GetMonitorChannel(c), values[c]) << c;
    }
    // One past the last channel reads as 0.
    EXPECT_EQ(Mirror().GetMonitorChannel(512), 0);

    // Another universe is stored but not announced.
    Arrive(8, 1, {42}, "10.1.2.4");
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_EQ(Mirror().GetChannel(8, 0), 42);
    // Switching shows the value stored earlier, without a new datagram.
    Mirror().SetMonitorUniverse(8);
    EXPECT_EQ(Mirror().GetMonitorChannel(0), 42);
}

TEST_F(PrxArtNet, ItemsBeyondTheTableAndOtherCommandsAreIgnored) {
    CCmdItem item(TCmdRecepient::ArtNetManager, TCmdCommand::ccMonitorIn);
    // 256 and -1 lie just past either end of the table.
    item.SetIndex(256);
    item.SetArgument1(CArg(std::vector<unsigned char>(512, 9)));
    m_root->SendToProxy(KitMacro({item}));
    item.SetIndex(-1);
    m_root->SendToProxy(KitMacro({item}));
    // The monitored universe, but without its 512 channels.
    item.SetIndex(0);
    for (const CArg& wrong : {CArg(std::vector<unsigned char>(511, 9)), CArg(std::vector<unsigned char>(513, 9)),
                              CArg(COrvelImage(128, 1, CColour8(9, 9, 9, 9))), CArg(9u)}) {
        item.SetArgument1(wrong);
        m_root->SendToProxy(KitMacro({item}));
    }
    // The argument is well formed again, so the command alone is the reason to ignore this item.
    item.SetArgument1(CArg(std::vector<unsigned char>(512, 9)));
    item.SetCommand(TCmdCommand::GetCount);
    m_root->SendToProxy(KitMacro({item}));
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_EQ(Mirror().GetMonitorChannel(0), 0);

    CCmdItem release(TCmdRecepient::ArtNetManager, TCmdCommand::Notify);
    release.SetArgument1(CArg(unsigned{ncRelease}));
    m_root->SendToProxy(KitMacro({release}));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncRelease});
}

} // namespace prx_artnet_test
