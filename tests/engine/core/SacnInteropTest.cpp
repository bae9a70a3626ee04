#include "engine/network/sAcnManager.h"

#include "base/Tvar.h"
#include "engine/core/UniverseTestSupport.h"
#include "engine/network/InteropSupport.h"
#include "engine/network/SacnTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The program's side of scripts/interop: the sender runs against a real
// receiver that the script started, and the script reads what arrived. Run
// alone, these cases skip.
namespace sacn_interop_test {

// One universe with sACN on, as the script describes it in the environment:
// LANTARA_INTEROP_UNIVERSE, LANTARA_INTEROP_LEVELS (repeated over the 512
// channels) and LANTARA_INTEROP_PORT (the receiver's port, 5568 when unset).
class SacnInterop : public UniverseTestBase, public testing::Test {
protected:
    void SetUp() override {
        if (InteropSetting("LANTARA_INTEROP") != "1") {
            GTEST_SKIP() << "run by scripts/interop against a real receiver";
        }
        std::string why;
        // The script asked for this run: a missing multicast flag is a failure.
        ASSERT_TRUE(SacnLoopbackMulticast(why)) << why;
        uint32_t universe = 0;
        ASSERT_TRUE(tvar::ReadUnsignedLimited(InteropSetting("LANTARA_INTEROP_UNIVERSE").c_str(), 64000, universe) &&
                    universe >= 1 && universe <= 63999)
            << "LANTARA_INTEROP_UNIVERSE must be 1 to 63999";
        uint32_t port = CBasesAcnManager::c_default_port;
        const std::string portText = InteropSetting("LANTARA_INTEROP_PORT");
        ASSERT_TRUE(portText.empty() ||
                    (tvar::ReadUnsignedLimited(portText.c_str(), 65536, port) && port > 0 && port <= 65535))
            << "LANTARA_INTEROP_PORT must be a port number";

        m_universe = Universes().Add(false);
        ASSERT_NE(m_universe, nullptr);
        m_universe->SetsAcnUniverse(universe);
        m_universe->SetsAcnEnabled(true);
        ASSERT_TRUE(SetLevels("LANTARA_INTEROP_LEVELS"));
        // The receiver holds the sACN port itself.
        Sender().SetPort(FreeUdpPort());
        Sender().SetDestinationPort(static_cast<uint16_t>(port));
    }
    void TearDown() override { Sender().SetEnabled(false); }

    CsAcnManager& Sender() { return *m_engine.GetsAcnManager(); }

    // Fills the universe from the setting and publishes it for the sender.
    bool SetLevels(const char* setting) {
        const std::vector<unsigned char> levels = InteropLevels(InteropSetting(setting));
        if (levels.empty()) {
            ADD_FAILURE() << setting << " must be a list like 11,22,33";
            return false;
        }
        for (unsigned i = 0; i < 512; ++i) {
            m_universe->SetChannel(i, levels[i % levels.size()]);
        }
        Universes().OnClock(0.025f);
        return true;
    }

    // Runs the sender for `passes` cycles' steps of 40 a second.
    void Send(unsigned passes) {
        Sender().SetEnabled(true);
        ASSERT_TRUE(WaitUntil([this] { return Sender().GetState() == udpRunning; }));
        for (unsigned n = 0; n < passes; ++n) {
            Sender().OnClock(0.025f);
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        Sender().SetEnabled(false);
    }

    CServersOn m_on;
    CUniverse* m_universe = nullptr;
};

TEST_F(SacnInterop, SendsTheLevels) {
    Send(20);
}

// The receiver drops a packet up to 20 sequence numbers behind the last one
// of the same identifier. Both sends stay below that, so the second arrives
// only if the restart kept the count: a sender starting again at 0 would have
// all of its second send dropped.
TEST_F(SacnInterop, SendsAgainAfterARestart) {
    Send(12);
    ASSERT_TRUE(SetLevels("LANTARA_INTEROP_LEVELS2"));
    Send(6);
}

} // namespace sacn_interop_test
