#include "engine/network/ArtNetManager.h"

#include "base/Tvar.h"
#include "engine/core/UniverseTestSupport.h"
#include "engine/network/InteropSupport.h"
#include "engine/network/NetTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

// The node's side of scripts/interop: it shares 6454 with a real Art-Net
// node that the script started (both ask for address reuse) and exchanges
// broadcast ArtDmx with it. Run alone, these cases skip.
namespace artnet_interop_test {

// LANTARA_INTEROP_SUBUNI (0 to 255) and LANTARA_INTEROP_LEVELS, as the
// script gives them.
class ArtNetInterop : public UniverseTestBase, public testing::Test {
protected:
    void SetUp() override {
        if (InteropSetting("LANTARA_INTEROP") != "1") {
            GTEST_SKIP() << "run by scripts/interop against a real Art-Net node";
        }
        uint32_t subUni = 0;
        ASSERT_TRUE(tvar::ReadUnsignedLimited(InteropSetting("LANTARA_INTEROP_SUBUNI").c_str(), 256, subUni) &&
                    subUni <= 255)
            << "LANTARA_INTEROP_SUBUNI must be 0 to 255";
        m_sub_uni = static_cast<unsigned char>(subUni);
        m_levels = InteropLevels(InteropSetting("LANTARA_INTEROP_LEVELS"));
        ASSERT_FALSE(m_levels.empty()) << "LANTARA_INTEROP_LEVELS must be a list like 11,22,33";
    }
    void TearDown() override { Node().SetEnabled(false); }

    CArtNetManager& Node() { return *m_engine.GetArtNetManager(); }

    // On the standard port, which the other node holds as well.
    void Start() {
        Node().SetEnabled(true);
        ASSERT_TRUE(WaitUntil([this] { return Node().GetState() == udpRunning; }));
        ASSERT_EQ(Node().GetPort(), CBaseArtNetManager::c_default_port) << "the port could not be shared";
    }

    CServersOn m_on;
    unsigned char m_sub_uni = 0;
    std::vector<unsigned char> m_levels;
};

// One broadcast universe with the levels repeated over its 512 channels,
// sent for about half a second.
TEST_F(ArtNetInterop, SendsTheLevels) {
    CUniverse* universe = Universes().Add(false);
    universe->SetArtNetIP(CIpAddress("255.255.255.255"));
    universe->SetArtNetSubUni(m_sub_uni);
    universe->SetArtNetEnabled(true);
    for (unsigned i = 0; i < 512; ++i) {
        universe->SetChannel(i, m_levels[i % m_levels.size()]);
    }
    Universes().OnClock(0.025f);
    Start();
    // Twenty cycles' steps, as the engine makes them.
    for (int n = 0; n < 20; ++n) {
        Node().OnClock(0.025f);
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

// Waits, for at most LANTARA_INTEROP_WAIT seconds (10 when unset), until the
// input universe holds the levels in its first channels; the script makes
// the other node send them meanwhile.
TEST_F(ArtNetInterop, ReceivesTheLevels) {
    uint32_t seconds = 10;
    const std::string wait = InteropSetting("LANTARA_INTEROP_WAIT");
    ASSERT_TRUE(wait.empty() || tvar::ReadUnsignedLimited(wait.c_str(), 600, seconds));
    Start();
    const auto holds = [this] {
        Node().OnClock(0.025f);
        for (unsigned short c = 0; c < m_levels.size(); ++c) {
            if (Node().GetChannel(m_sub_uni, c) != m_levels[c]) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(WaitUntil(holds, static_cast<int>(seconds * 1000)));
}

} // namespace artnet_interop_test
