#include "engine/network/ArtNetManager.h"

#include "app/App.h"
#include "engine/core/ArtNetTestSupport.h"
#include "engine/core/UniverseTestSupport.h"
#include "engine/input/TimecodeManager.h"
#include "engine/network/NetTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The node on real sockets on loopback: free ports for listening and for
// the destination, a test socket on the other side.
namespace artnet_node_test {

class ArtNetNode : public UniverseTestBase, public testing::Test {
protected:
    // The node reports the first local address as its own; here that is
    // loopback, so that the reply carries a real address.
    void SetUp() override {
        m_addresses = CApp::i_list_ip_address;
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
        // The test program's own name selects no variant.
        m_application = CApp::i_application;
        CApp::i_application = apLantaraPro;
    }
    void TearDown() override {
        Node().SetEnabled(false);
        CApp::i_list_ip_address = m_addresses;
        CApp::i_application = m_application;
    }

    CArtNetManager& Node() { return *m_engine.GetArtNetManager(); }

    void Start(uint16_t port, uint16_t destination) {
        Node().SetPort(port);
        Node().SetDestinationPort(destination);
        Universes().OnClock(0.025f);
        Node().SetEnabled(true);
        ASSERT_TRUE(WaitUntil([this] { return Node().GetState() == udpRunning; }));
        // The cycle's step that hands the frames to the running server.
        Node().OnClock(0.025f);
    }

    CUniverse* AddArtNet(const char* destination, unsigned char subUni, bool enabled, unsigned char level) {
        CUniverse* added = Universes().Add(false);
        added->SetArtNetIP(CIpAddress(destination));
        added->SetArtNetSubUni(subUni);
        added->SetArtNetEnabled(enabled);
        for (unsigned i = 0; i < 512; ++i) {
            added->SetChannel(i, static_cast<unsigned char>(level + i));
        }
        return added;
    }

    // Polls from the socket and returns the one reply that comes back.
    void ExpectPollReply(const CTestUdpSocket& poller) {
        const TArtBytes poll = ArtPollGolden();
        poller.SendTo(Node().GetPort(), std::string(poll.begin(), poll.end()));
        TArtBytes reply;
        ASSERT_TRUE(poller.Receive(reply));
        EXPECT_EQ(Node().GetIP(), 0x7F000001u);
        EXPECT_EQ(reply, ArtPollReplyGolden(0x7F000001u, Node().GetPort(), "LantaraPro"));
        EXPECT_FALSE(poller.Receive(reply, 100)) << "a second reply";
    }

    CServersOn m_on;
    std::vector<CIpAddress> m_addresses;
    TApplication m_application = apUnknown;
};

TEST_F(ArtNetNode, APollGetsOneReplyAtTheDestinationPort) {
    // The reply goes to the poller's address at the destination port, not
    // back to the port it was sent from.
    CTestUdpSocket poller(FreeUdpPort(), false, INADDR_ANY);
    Start(FreeUdpPort(), poller.Port());
    EXPECT_EQ(Node().GetUpdatePeriod(), 25);
    ExpectPollReply(poller);
}

TEST_F(ArtNetNode, APollIsAnsweredAlsoFromTheFallbackPort) {
    const uint16_t wanted = FreeUdpPort();
    // Held without address reuse: the node cannot share it.
    CTestUdpSocket holder(wanted, false, INADDR_ANY);
    ASSERT_TRUE(holder.Bound());
    CTestUdpSocket poller(FreeUdpPort(), false, INADDR_ANY);
    Start(wanted, poller.Port());
    EXPECT_NE(Node().GetPort(), wanted);
    ExpectPollReply(poller);
}

// Peers answer and filter by the port a node sends from: ArtDmx and poll
// replies leave from the node's own port, the one it fell back to too.
TEST_F(ArtNetNode, ArtDmxAndPollRepliesLeaveFromTheNodesPort) {
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "fallback port" : "own port");
        const uint16_t wanted = FreeUdpPort();
        std::optional<CTestUdpSocket> holder;
        if (taken) {
            holder.emplace(wanted, false, INADDR_ANY);
            ASSERT_TRUE(holder->Bound());
        }
        CTestUdpSocket peer(FreeUdpPort(), false, INADDR_ANY);
        CUniverse* universe = AddArtNet("127.0.0.1", 0x01, true, 10);
        Start(wanted, peer.Port());
        EXPECT_EQ(Node().GetPort() == wanted, !taken);
        TArtBytes data;
        uint16_t from = 0;
        ASSERT_TRUE(peer.Receive(data, 2000, &from));
        EXPECT_EQ(data.size(), 530u);
        EXPECT_EQ(from, Node().GetPort());
        universe->SetArtNetEnabled(false);
        Universes().OnClock(0.025f);
        Node().OnClock(0.025f);
        const TArtBytes poll = ArtPollGolden();
        peer.SendTo(Node().GetPort(), std::string(poll.begin(), poll.end()));
        // Frames of the passes before the switch may still be on their way.
        do {
            ASSERT_TRUE(peer.Receive(data, 2000, &from));
        } while (data.size() == 530u);
        EXPECT_EQ(data.size(), 239u);
        EXPECT_EQ(from, Node().GetPort());
        Node().SetEnabled(false);
        Universes().Remove(universe);
    }
}

TEST_F(ArtNetNode, AnotherProgramWithAddressReuseSharesThePort) {
    const uint16_t wanted = FreeUdpPort();
    CTestUdpSocket sharer(wanted, true, INADDR_ANY);
    ASSERT_TRUE(sharer.Bound());
    Start(wanted, FreeUdpPort());
    EXPECT_EQ(Node().GetPort(), wanted);
}

struct SArtSeen {
    unsigned subUni;
    unsigned sequence;
};

TEST_F(ArtNetNode, EnabledUniversesGoOutOncePerPassWithOneSequence) {
    CTestUdpSocket receiver(FreeUdpPort(), false, INADDR_ANY);
    AddArtNet("127.0.0.1", 0x01, true, 10);
    AddArtNet("127.0.0.1", 0x02, false, 20);
    AddArtNet("255.255.255.255", 0x13, true, 30);
    Start(FreeUdpPort(), receiver.Port());

    std::vector<SArtSeen> seen;
    TArtBytes data;
    while (seen.size() < 8 && receiver.Receive(data)) {
        ASSERT_EQ(data.size(), 530u);
        const unsigned position = data[14] == 0x01 ? 0 : 2;
        TArtBytes values(512);
        for (unsigned i = 0; i < 512; ++i) {
            values[i] = Universes().GetItem(position)->GetChannel(i);
        }
        EXPECT_EQ(data, ArtDmxGolden(data[12], position == 0 ? 0x01 : 0x13, 0, 512, values));
        seen.push_back({data[14], data[12]});
    }
    ASSERT_EQ(seen.size(), 8u);
    // Pairs of one pass share the sequence, consecutive passes count up;
    // the universe with Art-Net off never shows.
    for (size_t i = 0; i + 1 < seen.size(); i += 2) {
        EXPECT_NE(seen[i].subUni, seen[i + 1].subUni);
        EXPECT_EQ(seen[i].sequence, seen[i + 1].sequence);
        if (i >= 2) {
            EXPECT_EQ(seen[i].sequence, (seen[i - 2].sequence + 1) % 256);
        }
    }

    // Faster passes to see the count wrap: 255 is followed by 0.
    Node().SetUpdateRate(1000);
    bool wrapped = false;
    unsigned last = 1000;
    for (int n = 0; n < 4000 && !wrapped && receiver.Receive(data); ++n) {
        if (data[14] != 0x01) {
            continue;
        }
        wrapped = last == 255 && data[12] == 0;
        last = data[12];
    }
    EXPECT_TRUE(wrapped);
}

// Each cycle's step sends the cycle's levels once, not sooner than the rate
// allows after the frame before; when the steps stop, the last levels are
// repeated at the node's own rate.
TEST_F(ArtNetNode, FramesFollowTheCyclesAndStandInWhenTheyStop) {
    CTestUdpSocket receiver(FreeUdpPort(), false, INADDR_ANY);
    CUniverse* universe = AddArtNet("127.0.0.1", 0x01, true, 0);
    // Four passes a second: each step below comes well inside the stand-in
    // of two periods after the frame before.
    Node().SetUpdateRate(4);
    Start(FreeUdpPort(), receiver.Port());
    TArtBytes data;
    unsigned sequence = 0;
    for (unsigned char cycle = 1; cycle <= 4; ++cycle) {
        for (unsigned i = 0; i < 512; ++i) {
            universe->SetChannel(i, cycle);
        }
        Universes().OnClock(0.025f);
        Node().OnClock(0.025f);
        // The step of the start may still go out first, as may nothing else.
        do {
            ASSERT_TRUE(receiver.Receive(data)) << int{cycle};
        } while (data[18] == cycle - 1);
        EXPECT_EQ(data[18], cycle);
        EXPECT_EQ(data[18 + 511], cycle);
        if (cycle > 1) {
            EXPECT_EQ(data[12], (sequence + 1) % 256);
        }
        sequence = data[12];
    }
    const auto last = std::chrono::steady_clock::now();
    for (int repeat = 0; repeat < 2; ++repeat) {
        ASSERT_TRUE(receiver.Receive(data));
        EXPECT_EQ(data[18], 4);
        EXPECT_EQ(data[12], (sequence + 1) % 256);
        sequence = data[12];
    }
    // Two periods, then one.
    EXPECT_GE(std::chrono::steady_clock::now() - last, std::chrono::milliseconds(600));
}

// With no universe to send the node's thread sleeps; switching one on wakes
// it at the next clock.
TEST_F(ArtNetNode, WithNothingToSendItSleepsUntilAUniverseIsSwitchedOn) {
    CTestUdpSocket receiver(FreeUdpPort(), false, INADDR_ANY);
    CUniverse* universe = AddArtNet("127.0.0.1", 0x01, false, 10);
    Start(FreeUdpPort(), receiver.Port());
    ASSERT_TRUE(WaitUntil([this] { return Node().GetTimerIdle(); }));
    universe->SetArtNetEnabled(true);
    Universes().OnClock(0.025f);
    Node().OnClock(0.025f);
    TArtBytes data;
    ASSERT_TRUE(receiver.Receive(data));
    EXPECT_EQ(data[14], 0x01);
    EXPECT_FALSE(Node().GetTimerIdle());
}

// Its own output that comes back to its port is no input, while another
// program that shares the port on the same address, as olad does, is heard.
TEST_F(ArtNetNode, ItsOwnBroadcastIsNoInputButASharerOfItsPortIs) {
    AddArtNet("255.255.255.255", 0x21, true, 5);
    const uint16_t port = FreeUdpPort();
    CTestUdpSocket sharer(port, true, INADDR_ANY);
    ASSERT_TRUE(sharer.Bound());
    Start(port, port);
    ASSERT_EQ(Node().GetPort(), port);
    // Every socket on the port gets a broadcast at once: three passes the
    // sharer heard are waiting in the node's socket as well, ahead of what
    // the sharer sends next.
    TArtBytes data;
    for (int passes = 0; passes < 3;) {
        ASSERT_TRUE(sharer.Receive(data));
        passes += data.size() == 530 && data[14] == 0x21 ? 1 : 0;
    }
    const TArtBytes dmx = ArtDmxGolden(9, 0x22, 0, 2, {11, 22});
    sharer.SendTo(port, std::string(dmx.begin(), dmx.end()), INADDR_BROADCAST);
    ASSERT_TRUE(WaitUntil([this] {
        Node().OnClock(0.025f);
        return Node().GetChannel(0x22, 1) == 22;
    }));
    EXPECT_EQ(Node().GetChannel(0x22, 0), 11);
    EXPECT_EQ(Node().GetChannel(0x21, 0), 0);
    EXPECT_EQ(Node().GetChannel(0x21, 100), 0);
}

TEST_F(ArtNetNode, ArtDmxFromASocketFillsTheInputTable) {
    CTestUdpSocket sender;
    Start(FreeUdpPort(), FreeUdpPort());
    const TArtBytes dmx = ArtDmxGolden(9, 0x12, 0, 2, {11, 22});
    sender.SendTo(Node().GetPort(), std::string(dmx.begin(), dmx.end()));
    ASSERT_TRUE(WaitUntil([this] {
        Node().OnClock(0.025f);
        return Node().GetChannel(18, 1) == 22;
    }));
    EXPECT_EQ(Node().GetChannel(18, 0), 11);
}

// The timecode is fed from the server thread as it arrives; its rate waits
// for the engine step.
TEST_F(ArtNetNode, ArtTimeCodeFromASocketReachesTheTimecodeManager) {
    CTimecodeManager& timecode = *m_engine.GetTimecodeManager();
    timecode.SetSource(tsOsc);
    CTestUdpSocket sender;
    Start(FreeUdpPort(), FreeUdpPort());
    const TArtBytes packet = ArtTimeCodeGolden(10, 20, 30, 12, tf25);
    sender.SendTo(Node().GetPort(), std::string(packet.begin(), packet.end()));
    ASSERT_TRUE(WaitUntil([&] {
        timecode.OnClock(0.025f);
        return timecode.GetTimecode() != CTimecode();
    }));
    const CTimecode fed = timecode.GetTimecode();
    EXPECT_EQ((std::vector<unsigned>{fed.GetHour(), fed.GetMinute(), fed.GetSecond(), fed.GetFrame()}),
              (std::vector<unsigned>{10, 20, 30, 12}));
    EXPECT_EQ(timecode.GetFps(), tf24);
    Node().OnClock(0.025f);
    EXPECT_EQ(timecode.GetFps(), tf25);
}

} // namespace artnet_node_test
