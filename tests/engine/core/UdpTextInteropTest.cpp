#include "engine/core/UdpTextTestSupport.h"

#include "base/Tvar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The program's side of scripts/interop's UDP text checks: the script sends
// with bash's /dev/udp and captures with tshark. Run alone, these cases skip.
namespace udp_text_interop_test {

std::string UdpInteropSetting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// LANTARA_INTEROP_TEXTS: the texts, separated by "|".
std::vector<std::string> UdpInteropTexts() {
    std::vector<std::string> texts;
    std::stringstream items(UdpInteropSetting("LANTARA_INTEROP_TEXTS"));
    for (std::string item; std::getline(items, item, '|');) {
        texts.push_back(item);
    }
    return texts;
}

// LANTARA_INTEROP_PORT: the server's port, or where the texts go.
class UdpTextInterop : public UdpTextTestBase, public testing::Test {
protected:
    void SetUp() override {
        if (UdpInteropSetting("LANTARA_INTEROP") != "1") {
            GTEST_SKIP() << "run by scripts/interop against real peers";
        }
        uint32_t port = 0;
        ASSERT_TRUE(tvar::ReadUnsignedLimited(UdpInteropSetting("LANTARA_INTEROP_PORT").c_str(), 65536, port) &&
                    port > 0)
            << "LANTARA_INTEROP_PORT must be 1 to 65535";
        m_port = static_cast<uint16_t>(port);
        m_texts = UdpInteropTexts();
        ASSERT_FALSE(m_texts.empty()) << "LANTARA_INTEROP_TEXTS names no text";
    }
    void TearDown() override { Udp().SetEnabled(false); }

    uint16_t m_port = 0;
    std::vector<std::string> m_texts;
};

// The server listens on the port and writes LANTARA_INTEROP_READY once it
// runs; every text the script then sends must reach the monitor, in order,
// and raise its event.
TEST_F(UdpTextInterop, MonitorsWhatItIsSent) {
    Udp().SetPort(m_port);
    Udp().SetEnabled(true);
    ASSERT_TRUE(WaitUntil([this] { return Udp().GetState() == udpRunning; }));
    ASSERT_EQ(Udp().GetPort(), m_port);
    std::ofstream(UdpInteropSetting("LANTARA_INTEROP_READY")) << "ready\n";
    const size_t events = Actions().GetEventTotal();
    ASSERT_TRUE(WaitUntil(
        [this] {
            Udp().OnClock(0.025f);
            return Udp().GetCountMonitorIn() >= m_texts.size();
        },
        10000));
    ASSERT_EQ(Udp().GetCountMonitorIn(), m_texts.size());
    EXPECT_EQ(Actions().GetEventTotal(), events + m_texts.size());
    for (size_t i = 0; i < m_texts.size(); ++i) {
        const std::string got = Udp().GetItemMonitorIn(static_cast<unsigned>(m_texts.size() - 1 - i)).GetText();
        EXPECT_EQ(got, m_texts[i].substr(0, 31));
        std::printf("received \"%s\"\n", got.c_str());
    }
    EXPECT_EQ(Actions().GetEvents().back().trigger_value.GetString(),
              m_texts.back().substr(0, std::min<size_t>(31, m_texts.back().find('='))));
}

// Every text goes to 127.0.0.1 at the port.
TEST_F(UdpTextInterop, TransmitsTheTexts) {
    ASSERT_TRUE(Start(Udp()));
    const CIpAddress destination("127.0.0.1:" + std::to_string(m_port));
    for (const std::string& text : m_texts) {
        Udp().Transmit(destination, text);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(Udp().GetCountMonitorOut(), m_texts.size());
}

} // namespace udp_text_interop_test
