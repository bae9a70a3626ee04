/*
 * Runs the engine's sACN sender against a receiver on loopback and checks the raw bytes that
 * arrive. A test adds its universes, calls Start to publish them and bring the server up, then
 * collects packets with Take. Whole packets are compared with a reference layout, while sequence
 * numbers and sender identifiers are followed across packets and over a restart. The identifier
 * helpers are tested on their own, without an engine.
 */
#include "engine/network/sAcnManager.h"

#include "engine/core/UniverseTestSupport.h"
#include "engine/network/SacnTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sacn_manager_test {

// An engine whose sACN sender runs on a free port and sends to the
// receiver's port; the universes are set up before the server starts.
class SacnSender : public UniverseTestBase, public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        SACN_REQUIRE(SacnLoopbackMulticast(why), why);
        ASSERT_TRUE(m_receiver.Join("239.255.0.1"));
        ASSERT_TRUE(m_receiver.Join("239.255.1.2"));
        Sender().SetPort(FreeUdpPort());
        Sender().SetDestinationPort(m_receiver.Port());
    }
    void TearDown() override { Sender().SetEnabled(false); }

    CsAcnManager& Sender() { return *m_engine.GetsAcnManager(); }

    // Channel i gets level + i cut to a byte, so with level 10 channel 246 is 0. Neighbouring
    // channels differ, which exposes shifted data.
    CUniverse* AddSacn(unsigned universe, bool enabled, unsigned char level) {
        CUniverse* added = Universes().Add(false);
        added->SetsAcnUniverse(universe);
        added->SetsAcnEnabled(enabled);
        for (unsigned i = 0; i < 512; ++i) {
            added->SetChannel(i, static_cast<unsigned char>(level + i));
        }
        return added;
    }

    // Levels are published before the server is enabled, and the sender's step comes only once it
    // runs. A failed wait ends this helper but not the calling test, which then notices the
    // missing packets.
    void Start() {
        Universes().OnClock(0.025f);
        Sender().SetEnabled(true);
        ASSERT_TRUE(WaitUntil([this] { return Sender().GetState() == udpRunning; }));
        // The cycle's step that hands the packets to the running server.
        Sender().OnClock(0.025f);
    }

    struct SPacket {
        std::vector<unsigned char> data;
        std::string group;
    };
    // Returns fewer packets than asked when a receive fails, so callers check the size before they
    // index.
    std::vector<SPacket> Take(size_t count) {
        std::vector<SPacket> packets;
        SPacket p;
        while (packets.size() < count && m_receiver.Receive(p.data, p.group)) {
            packets.push_back(p);
        }
        return packets;
    }

    CServersOn m_on;
    CSacnReceiver m_receiver{FreeUdpPort()};
};

// In a version 4 UUID the high half of byte 6 is 4 and the top two bits of byte 8 are 10.
bool SacnValidV4(const unsigned char* cid) {
    return (cid[6] & 0xF0) == 0x40 && (cid[8] & 0xC0) == 0x80;
}

TEST_F(SacnSender, UniversesGoToTheirGroupsAsTheStandardLaysThemOut) {
    AddSacn(1, true, 10);
    // The disabled universe takes position 1, so 258 sits at position 2 and a sender that mixed up
    // positions would show the wrong levels.
    AddSacn(7, false, 20);
    AddSacn(258, true, 30);
    Start();
    const auto packets = Take(6);
    ASSERT_EQ(packets.size(), 6u);

    std::map<std::string, std::vector<unsigned>> sequences;
    std::set<std::string> cids;
    for (const SPacket& p : packets) {
        ASSERT_EQ(p.data.size(), 638u);
        // The universe is stored high byte first: bytes 1 and 2 give 258.
        const unsigned universe = p.data[113] * 256u + p.data[114];
        const unsigned position = universe == 1 ? 0 : 2;
        EXPECT_EQ(p.group, universe == 1 ? "239.255.0.1" : "239.255.1.2");
        const unsigned char* cid = p.data.data() + 22;
        EXPECT_TRUE(SacnValidV4(cid));
        cids.insert(std::string(cid, cid + 16));
        unsigned char values[512];
        for (unsigned i = 0; i < 512; ++i) {
            values[i] = Universes().GetItem(position)->GetChannel(i);
        }
        // Sequence and CID are copied from the packet itself, so this comparison cannot judge
        // them; they are checked separately. The 100 is the priority expected when none was set.
        const auto golden =
            SacnGolden(static_cast<uint16_t>(universe), p.data[111], cid, Sender().GetSourceName(), 100, values);
        EXPECT_EQ(p.data, golden) << "universe " << universe;
        sequences[p.group].push_back(p.data[111]);
    }
    // One CID per position, the same in every pass; each stream counts up.
    EXPECT_EQ(cids.size(), 2u);
    for (const auto& [group, numbers] : sequences) {
        for (size_t i = 1; i < numbers.size(); ++i) {
            EXPECT_EQ(numbers[i], static_cast<uint8_t>(numbers[i - 1] + 1)) << group;
        }
    }
}

TEST_F(SacnSender, PriorityIsCutTo200AndSequencesSurviveARestart) {
    AddSacn(1, true, 0);
    Sender().SetPriority(250);
    EXPECT_EQ(Sender().GetPriority(), 200);
    Start();
    auto packets = Take(2);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0].data[108], 200);
    const uint8_t before = packets[1].data[111];

    Sender().SetEnabled(false);
    // Packets still queued from the first run would otherwise be taken for the first one after the
    // restart.
    m_receiver.Drain();
    Start();
    packets = Take(1);
    ASSERT_EQ(packets.size(), 1u);
    const uint8_t after = packets[0].data[111];
    // More packets may have gone out after the second one read, so a small step forward is
    // accepted. The cast keeps it right over the wrap: from 254 to 3 is 5. A step back by one
    // becomes 255 and fails.
    EXPECT_EQ(static_cast<uint8_t>(after - before) < 20, true) << int(before) << " then " << int(after);
    EXPECT_NE(after, before);
}

TEST_F(SacnSender, NothingIsSentWithoutAnEnabledUniverse) {
    // Starting with no universes at all covers the empty list; the disabled one is added while the
    // server runs.
    Start();
    AddSacn(1, false, 0);
    Universes().OnClock(0.025f);
    Sender().OnClock(0.025f);
    std::vector<unsigned char> data;
    std::string group;
    EXPECT_FALSE(m_receiver.Receive(data, group, 200));
}

TEST(SacnIdentifiers, FlagsLengthAndRandomVersion4Identifiers) {
    // The flags fill the top four bits and the length the lower twelve: 622 is 0x26E, giving
    // 0x726E. A longer length is masked, so 0x1FFF keeps only 0xFFF.
    EXPECT_EQ(CsAcnManager::GetFlagsAndLength(7, 622), 0x726E);
    EXPECT_EQ(CsAcnManager::GetFlagsAndLength(7, 0x1FFF), 0x7FFF);
    char a[16];
    char b[16];
    CsAcnManager::MakeCid(a);
    CsAcnManager::MakeCid(b);
    EXPECT_TRUE(SacnValidV4(reinterpret_cast<unsigned char*>(a)));
    EXPECT_NE(std::string(a, 16), std::string(b, 16));
    const std::string text = CsAcnManager::MakeCid();
    ASSERT_EQ(text.size(), 36u);
    // Index 14 follows two groups of 8 and 4 digits and their dashes, where the version digit
    // stands.
    EXPECT_EQ(text[14], '4');
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos);
}

} // namespace sacn_manager_test
