#include "engine/network/ArtNetManager.h"
#include "engine/network/sAcnManager.h"

#include "engine/core/ArtNetTestSupport.h"
#include "engine/core/UniverseTestSupport.h"
#include "engine/network/SacnTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace idle_output_test {

// The universes' and senders' steps of an engine cycle, as the cycle runs
// them: the universe manager only when it says a clock is due.
class IdleOutput : public UniverseTestBase, public testing::Test {
protected:
    void TearDown() override {
        ArtNet().SetEnabled(false);
        Sacn().SetEnabled(false);
    }

    CArtNetManager& ArtNet() { return *m_engine.GetArtNetManager(); }
    CsAcnManager& Sacn() { return *m_engine.GetsAcnManager(); }

    // The frames each sender built in the cycle.
    struct SBuilt {
        unsigned artnet;
        unsigned sacn;
    };
    SBuilt Cycle() {
        if (Universes().NeedsClock()) {
            Universes().OnClock(0.025f);
        }
        return {ArtNet().BuildFrames(), Sacn().BuildFrames()};
    }

    void StartBoth(uint16_t artnetDestination, uint16_t sacnDestination) {
        ArtNet().SetPort(FreeUdpPort());
        ArtNet().SetDestinationPort(artnetDestination);
        Sacn().SetPort(FreeUdpPort());
        Sacn().SetDestinationPort(sacnDestination);
        ArtNet().SetEnabled(true);
        Sacn().SetEnabled(true);
        ASSERT_TRUE(WaitUntil([this] { return ArtNet().GetState() == udpRunning && Sacn().GetState() == udpRunning; }));
    }

    CServersOn m_on;
};

// After a clock that left nothing to do the manager asks for none; every
// kind of change asks for the next at once, and that clock publishes it.
TEST_F(IdleOutput, EveryChangeOfAUniverseOrTheListWakesTheManagersClock) {
    Universes().AddDefaults();
    CUniverse* first = Universes().GetItem(0);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"level", [&] { first->SetChannel(7, 99); }},
        {"refresh", [&] { first->Refresh(); }},
        {"Art-Net on", [&] { first->SetArtNetEnabled(true); }},
        {"sub-universe", [&] { first->SetArtNetSubUni(5); }},
        {"Art-Net address", [&] { first->SetArtNetIP(CIpAddress("127.0.0.1")); }},
        {"sACN on", [&] { first->SetsAcnEnabled(true); }},
        {"sACN universe", [&] { first->SetsAcnUniverse(9); }},
        {"cleared", [&] { first->Clear(); }},
        {"device link", [&] { first->RefreshReference(); }},
        {"device gone", [&] { first->ReleaseReference(); }},
        {"added", [&] { Universes().Add(false); }},
        {"moved", [&] { Universes().Move(Universes().GetItem(2), -1); }},
        {"removed", [&] { Universes().Remove(Universes().GetItem(1)); }},
    };
    Universes().OnClock(0.025f);
    ASSERT_FALSE(Universes().NeedsClock());
    for (const auto& [name, change] : changes) {
        const uint64_t clocks = Universes().GetClocks();
        change();
        EXPECT_TRUE(Universes().NeedsClock()) << name;
        Cycle();
        EXPECT_EQ(Universes().GetClocks(), clocks + 1) << name;
        EXPECT_FALSE(Universes().NeedsClock()) << name;
        Cycle();
        EXPECT_EQ(Universes().GetClocks(), clocks + 1) << name << ": an idle cycle clocks nothing";
    }
    // The level reached the senders' record with its clock.
    CUniverseOutput out;
    ASSERT_TRUE(Universes().GetOutput(0, out));
    EXPECT_EQ(out.channels[7], 0);
    EXPECT_TRUE(out.artnet_enabled);
    EXPECT_EQ(out.sacn_universe, 9);
}

// With no universe to send a sender builds nothing while nothing changes;
// a universe switched on, even after the manager's clock of the cycle, is
// built in that same cycle, and from then on every cycle builds its frame.
TEST_F(IdleOutput, ASenderWithNothingToSendBuildsAgainAsSoonAsAUniverseIsOn) {
    CTestUdpSocket artnetReceiver(FreeUdpPort(), false, INADDR_ANY);
    CSacnReceiver sacnReceiver(FreeUdpPort());
    Universes().AddDefaults();
    StartBoth(artnetReceiver.Port(), sacnReceiver.Port());
    for (int cycle = 0; cycle < 3; ++cycle) {
        const SBuilt built = Cycle();
        EXPECT_EQ(built.artnet, 0u) << cycle;
        EXPECT_EQ(built.sacn, 0u) << cycle;
    }
    struct SCase {
        const char* name;
        std::function<void(CUniverse&)> on;
        SBuilt expected;
    };
    const SCase cases[] = {
        {"Art-Net", [](CUniverse& u) { u.SetArtNetEnabled(true); }, {1, 0}},
        {"sACN", [](CUniverse& u) { u.SetsAcnEnabled(true); }, {0, 1}},
    };
    for (const SCase& each : cases) {
        CUniverse* universe = Universes().GetItem(1);
        universe->SetArtNetEnabled(false);
        universe->SetsAcnEnabled(false);
        Cycle();
        EXPECT_EQ(Cycle().artnet + Cycle().sacn, 0u) << each.name;
        // The manager's clock of this cycle has run.
        Universes().OnClock(0.025f);
        each.on(*universe);
        SBuilt built{ArtNet().BuildFrames(), Sacn().BuildFrames()};
        EXPECT_EQ(built.artnet, each.expected.artnet) << each.name;
        EXPECT_EQ(built.sacn, each.expected.sacn) << each.name;
        for (int cycle = 0; cycle < 3; ++cycle) {
            built = Cycle();
            EXPECT_EQ(built.artnet, each.expected.artnet) << each.name << " " << cycle;
            EXPECT_EQ(built.sacn, each.expected.sacn) << each.name << " " << cycle;
        }
    }
    // A stopped server builds nothing; a running one again at once.
    Sacn().SetEnabled(false);
    EXPECT_EQ(Cycle().sacn, 0u);
    EXPECT_EQ(Cycle().sacn, 0u);
    Sacn().SetEnabled(true);
    ASSERT_TRUE(WaitUntil([this] { return Sacn().GetState() == udpRunning; }));
    EXPECT_EQ(Cycle().sacn, 1u);
}

// Levels that stay as they are still go out at the senders' rate, cycle
// after cycle, the same bytes each time with the sequence counting on.
TEST_F(IdleOutput, UnchangedLevelsKeepGoingOutAtTheSendersRate) {
    std::string why;
    SACN_REQUIRE(SacnLoopbackMulticast(why), why);
    CTestUdpSocket artnetReceiver(FreeUdpPort(), false, INADDR_ANY);
    CSacnReceiver sacnReceiver(FreeUdpPort());
    ASSERT_TRUE(sacnReceiver.Join("239.255.0.3"));
    Universes().AddDefaults();
    CUniverse* universe = Universes().GetItem(0);
    universe->SetArtNetIP(CIpAddress("127.0.0.1"));
    universe->SetArtNetEnabled(true);
    universe->SetsAcnUniverse(3);
    universe->SetsAcnEnabled(true);
    for (unsigned i = 0; i < 512; ++i) {
        universe->SetChannel(i, static_cast<unsigned char>(i * 7));
    }
    StartBoth(artnetReceiver.Port(), sacnReceiver.Port());
    Cycle();
    TArtBytes first;
    ASSERT_TRUE(artnetReceiver.Receive(first));
    std::vector<unsigned char> sacnFirst;
    std::string group;
    ASSERT_TRUE(sacnReceiver.Receive(sacnFirst, group));
    uint8_t artSequence = first[12];
    uint8_t sacnSequence = sacnFirst[111];
    for (int cycle = 0; cycle < 8; ++cycle) {
        const SBuilt built = Cycle();
        EXPECT_EQ(built.artnet, 1u) << cycle;
        EXPECT_EQ(built.sacn, 1u) << cycle;
        TArtBytes data;
        ASSERT_TRUE(artnetReceiver.Receive(data)) << cycle;
        EXPECT_EQ(data[12], static_cast<uint8_t>(artSequence + 1)) << cycle;
        artSequence = data[12];
        data[12] = first[12];
        EXPECT_EQ(data, first) << cycle;
        std::vector<unsigned char> packet;
        ASSERT_TRUE(sacnReceiver.Receive(packet, group)) << cycle;
        EXPECT_EQ(packet[111], static_cast<uint8_t>(sacnSequence + 1)) << cycle;
        sacnSequence = packet[111];
        packet[111] = sacnFirst[111];
        EXPECT_EQ(packet, sacnFirst) << cycle;
    }
    EXPECT_FALSE(Universes().NeedsClock());
}

} // namespace idle_output_test
