/*
 * Hands prefilled packets to the Art-Net, KiNet and CITP builders and compares the first len bytes
 * with an expected array. PacketFilled supplies the buffer, a builder writes into it and sets len,
 * and Bytes copies out that much for the comparison. A refused call must leave both len and the
 * fill as they were. The last cases need an engine, because a channel block takes its levels from
 * the universes and is built over two calls on the same packet.
 */
#include "engine/network/ArtNetManager.h"
#include "engine/network/CITPManager.h"
#include "engine/network/KiNetManager.h"
#include "engine/network/NetworkContext.h"

#include "engine/core/ArtNetTestSupport.h"
#include "engine/core/UniverseTestSupport.h"
#include "engine/network/NetTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The packet builders byte for byte against packets written out from the
// protocols' layouts; none of this opens a socket.
namespace artnet_packet_test {

// SDL_net allocates the packet and its data buffer, so SDLNet_FreePacket must release them; a
// plain delete would be wrong. unique_ptr skips the deleter when it holds null.
struct SPacketFree {
    void operator()(UDPpacket* packet) const { SDLNet_FreePacket(packet); }
};
using TPacket = std::unique_ptr<UDPpacket, SPacketFree>;

// A packet whose bytes are all 0xAA, so that every byte a builder leaves
// alone shows.
TPacket PacketFilled(int size = 1024) {
    TPacket packet(SDLNet_AllocPacket(size));
    std::memset(packet->data, 0xAA, static_cast<size_t>(size));
    // A len of 0 shows when a builder refused, and a port of 0 makes sure that a port found later
    // was set by the builder.
    packet->len = 0;
    packet->address.port = 0;
    return packet;
}

// Stops at len, so whatever lies beyond it has to be read from packet->data directly.
TArtBytes Bytes(const TPacket& packet) {
    return TArtBytes(packet->data, packet->data + packet->len);
}

TEST(ArtNetPackets, InitPacketWritesHeaderZeroesAndDestinationPort) {
    // The lengths cover the whole message: 530 for 0x5000 is 18 bytes before the levels plus 512
    // levels.
    struct SCase {
        uint16_t opcode;
        unsigned length;
    } const cases[] = {{0x2000, 14}, {0x2100, 239}, {0x2400, 528}, {0x5000, 530}, {0x9700, 19}};
    for (const SCase& c : cases) {
        TPacket packet = PacketFilled();
        ASSERT_EQ(CArtNetManager::InitPacket(packet.get(), c.opcode, 6454), c.length) << std::hex << c.opcode;
        // Zeroes everywhere but in the header: a byte the builder forgot to clear would still be
        // 0xAA and fail the comparison.
        TArtBytes golden(c.length, 0);
        const TArtBytes head = ArtHeader(c.opcode);
        // The reply carries the node's address where the version would be.
        std::copy(head.begin(), head.begin() + (c.opcode == 0x2100 ? 10 : 12), golden.begin());
        EXPECT_EQ(Bytes(packet), golden) << std::hex << c.opcode;
        // SDL_net keeps the port in network byte order, so it is converted before the comparison.
        EXPECT_EQ(ntohs(packet->address.port), 6454);
        EXPECT_EQ(packet->data[c.length], 0xAA) << "beyond the length";
    }
    // The header as the standard shows it.
    EXPECT_EQ(ArtHeader(0x5000), (TArtBytes{'A', 'r', 't', '-', 'N', 'e', 't', 0, 0x00, 0x50, 0x00, 0x0E}));
}

TEST(ArtNetPackets, InitPacketRefusesOtherOpcodesAndSmallPackets) {
    TPacket packet = PacketFilled();
    EXPECT_EQ(CArtNetManager::InitPacket(packet.get(), 0x2200, 6454), 0u);
    EXPECT_EQ(CArtNetManager::InitPacket(nullptr, 0x5000, 6454), 0u);
    // Neither refused call may have touched the packet, not even its first byte.
    EXPECT_EQ(packet->len, 0);
    EXPECT_EQ(packet->data[0], 0xAA);
    // Size is checked per opcode: 100 bytes cannot hold the 239 of 0x2100 but do hold the 19 of
    // 0x9700.
    TPacket small = PacketFilled(100);
    EXPECT_EQ(CArtNetManager::InitPacket(small.get(), 0x2100, 6454), 0u);
    EXPECT_EQ(CArtNetManager::InitPacket(small.get(), 0x9700, 6454), 19u);
}

// The high four bits come before the dot and the low four after it, both in decimal: 0x12 gives
// 1.2 and 0xFF gives 15.15. The flag adds the text in front.
TEST(ArtNetPackets, SubUniText) {
    EXPECT_EQ(CBaseArtNetManager::GetArtNetSubUniString(0x12, true), "Sub.Uni 1.2");
    EXPECT_EQ(CBaseArtNetManager::GetArtNetSubUniString(0xFF, false), "15.15");
}

TEST(KiNetPackets, HeadersOfBothVersionsAndNoneOfOthers) {
    const auto golden = [](uint16_t version, unsigned length, uint32_t a, uint32_t b) {
        TArtBytes p(length, 0);
        // Lowest byte first whatever the host's byte order: 0x4ADC0104 becomes 04 01 DC 4A.
        const auto put32 = [&p](size_t at, uint32_t v) {
            for (unsigned i = 0; i < 4; ++i) {
                p[at + i] = static_cast<unsigned char>(v >> (8 * i));
            }
        };
        put32(0, 0x4ADC0104);
        p[4] = static_cast<unsigned char>(version);
        p[6] = 0x01;
        p[7] = 0x01;
        put32(12, a);
        put32(16, b);
        return p;
    };
    TPacket one = PacketFilled();
    CKiNetManager::InitPacket(one.get(), 1);
    // The versions differ in length and in which field is all ones: bytes 16 to 19 in version 1,
    // bytes 12 to 15 in version 2.
    EXPECT_EQ(Bytes(one), golden(1, 533, 0, 0xFFFFFFFF));
    TPacket two = PacketFilled();
    CKiNetManager::InitPacket(two.get(), 2);
    EXPECT_EQ(Bytes(two), golden(2, 537, 0xFFFFFFFF, 0));

    TPacket three = PacketFilled();
    CKiNetManager::InitPacket(three.get(), 3);
    EXPECT_EQ(three->len, 0);
    // Compares the whole buffer, since Bytes would be empty with len at 0. The null call after it
    // has only to return.
    EXPECT_EQ(TArtBytes(three->data, three->data + 1024), TArtBytes(1024, 0xAA));
    CKiNetManager::InitPacket(nullptr, 1);
}

// The length must be at least 24, where the message code ends; bytes from there on stay zero.
TArtBytes CitpHeader(const char* layer, const char* message, unsigned length) {
    TArtBytes p(length, 0);
    std::memcpy(p.data(), "CITP", 4);
    p[4] = 1;
    std::memcpy(p.data() + 16, layer, 4);
    std::memcpy(p.data() + 20, message, 4);
    return p;
}

TEST(CitpPackets, InitPacketWritesEachMessagesHeader) {
    struct SCase {
        const char* layer;
        const char* message;
        unsigned length;
    } const cases[] = {
        {"PINF", "PNam", 24}, {"PINF", "PLoc", 42}, {"SDMX", "EnId", 24}, {"SDMX", "UNam", 25}, {"SDMX", "ChBk", 30},
    };
    for (const SCase& c : cases) {
        TPacket packet = PacketFilled();
        uint32_t code = 0;
        // Copies the four letters in memory order, so the code written back to memory spells the
        // message name again.
        std::memcpy(&code, c.message, 4);
        ASSERT_EQ(CCITPManager::InitPacket(packet.get(), code, 0), c.length) << c.message;
        EXPECT_EQ(Bytes(packet), CitpHeader(c.layer, c.message, c.length)) << c.message;
    }
    TPacket packet = PacketFilled();
    EXPECT_EQ(CCITPManager::InitPacket(packet.get(), CCITPManager::c_sdmx, 0), 0u);
    EXPECT_EQ(CCITPManager::c_citp, CitpCode("CITP"));
    // The first letter sits in the lowest byte, which puts it first in memory on a little-endian
    // machine.
    EXPECT_EQ(CCITPManager::c_citp & 0xFF, static_cast<uint32_t>('C'));
}

// The manager with a packet of the test's, as if its server had allocated one.
class CCitpWithPacket : public CCITPManager {
public:
    using CCITPManager::CCITPManager;
    // Passes a bare pointer; the test's TPacket still owns the packet and frees it.
    void Give(UDPpacket* packet) { m_packet = packet; }
};

class KiNetCitp : public UniverseTestBase, public testing::Test {};

TEST_F(KiNetCitp, NeitherServerRunsAfterWiring) {
    CServersOn on;
    // Counted before the wiring, so that threads already running do not matter.
    const int before = CountServerThreads();
    m_engine.GetKiNetManager()->SetManagers();
    m_engine.GetCITPManager()->SetManagers();
    EXPECT_FALSE(m_engine.GetKiNetManager()->GetEnabled());
    EXPECT_FALSE(m_engine.GetCITPManager()->GetEnabled());
    EXPECT_EQ(m_engine.GetKiNetManager()->GetState(), udpClosed);
    EXPECT_EQ(m_engine.GetCITPManager()->GetState(), udpClosed);
    EXPECT_EQ(CountServerThreads(), before);
    EXPECT_EQ(m_engine.GetKiNetManager()->GetPort(), 0);
    EXPECT_EQ(m_engine.GetCITPManager()->GetPort(), 4811);
}

TEST_F(KiNetCitp, AChannelBlockCarriesItsPositionAndTheValues) {
    for (unsigned u = 0; u < 4; ++u) {
        CUniverse* universe = Universes().Add(false);
        // First and last channel differ per universe, so a wrong universe or a shifted block
        // shows: universe 3 holds 13 and 23.
        universe->SetChannel(0, static_cast<unsigned char>(10 + u));
        universe->SetChannel(511, static_cast<unsigned char>(20 + u));
    }
    Universes().OnClock(0.025f);
    const SNetworkContext context{.root = &m_engine, .options = m_engine.GetOptions(), .universes = &Universes()};
    CCitpWithPacket citp(context);
    // The packet and the universe manager are supplied one at a time, so each missing one is seen
    // to refuse on its own.
    EXPECT_FALSE(citp.PrepareChannelBlockPacket(3)) << "no packet yet";
    TPacket packet = PacketFilled();
    citp.Give(packet.get());
    EXPECT_FALSE(citp.PrepareChannelBlockPacket(3)) << "no universe manager yet";
    citp.SetManagers();
    // The first call makes the packet a channel block, the second fills it.
    EXPECT_FALSE(citp.PrepareChannelBlockPacket(3));
    EXPECT_EQ(Bytes(packet), CitpHeader("SDMX", "ChBk", 30));
    ASSERT_TRUE(citp.PrepareChannelBlockPacket(3));
    // 30 header bytes plus 512 levels; channel 0 is at byte 30 and channel 511 at byte 541.
    ASSERT_EQ(packet->len, 542);
    EXPECT_EQ(packet->data[24], 0);
    EXPECT_EQ(packet->data[25], 3);
    EXPECT_EQ(packet->data[26], 0);
    EXPECT_EQ(packet->data[27], 0);
    // The channel count is stored low byte first: 512 is 0x00, 0x02.
    EXPECT_EQ(packet->data[28] | (packet->data[29] << 8), 512);
    EXPECT_EQ(packet->data[30], 13);
    EXPECT_EQ(packet->data[541], 23);
    // Four universes were added, so 3 is the last valid index.
    EXPECT_FALSE(citp.PrepareChannelBlockPacket(4)) << "no universe there";

    citp.SendPeerLocationMessage();
    TArtBytes location = CitpHeader("PINF", "PLoc", 42);
    // The 16 bytes are 15 letters and the closing zero; from offset 26 they end exactly at the
    // length of 42.
    std::memcpy(location.data() + 26, "LightingConsole", 16);
    EXPECT_EQ(Bytes(packet), location);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(packet->data) + 42), "Running");
    // The packet is declared after the manager and so destroyed before it; clearing the pointer
    // keeps the manager from holding freed memory.
    citp.Give(nullptr);
}

} // namespace artnet_packet_test
