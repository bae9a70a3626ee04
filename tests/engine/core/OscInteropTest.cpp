#include "engine/core/OscTestSupport.h"
#include "engine/network/InteropSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

// The program's side of scripts/interop's OSC checks: liblo's oscsend sends
// to the server and liblo's oscdump prints what the server sends. Run alone,
// these cases skip.
namespace osc_interop_test {

// LANTARA_INTEROP_PORT: the server's port, or where the messages go.
class OscInterop : public OscTestBase, public testing::Test {
protected:
    void SetUp() override {
        if (InteropSetting("LANTARA_INTEROP") != "1") {
            GTEST_SKIP() << "run by scripts/interop against real peers";
        }
        uint32_t port = 0;
        ASSERT_TRUE(tvar::ReadUnsignedLimited(InteropSetting("LANTARA_INTEROP_PORT").c_str(), 65536, port) && port > 0)
            << "LANTARA_INTEROP_PORT must be 1 to 65535";
        m_port = static_cast<uint16_t>(port);
    }
    void TearDown() override { Osc().SetEnabled(false); }

    uint16_t m_port = 0;
};

// The server listens on the port and writes LANTARA_INTEROP_READY once it
// runs; the script then sends '/fader/1 f 0.75' and '/cue/go if 3 0.75',
// which must arrive in that order as the float 0.75 (the last tag wins).
TEST_F(OscInterop, DecodesWhatOscsendSends) {
    Osc().SetPort(m_port);
    Osc().SetEnabled(true);
    ASSERT_TRUE(WaitUntil([this] { return Osc().GetState() == udpRunning; }));
    OscReports();
    std::ofstream(InteropSetting("LANTARA_INTEROP_READY")) << "ready\n";
    std::vector<CCmdItem> reports;
    ASSERT_TRUE(WaitUntil(
        [&] {
            Osc().OnClock(0.025f);
            for (const CCmdItem& item : OscReports()) {
                reports.push_back(item);
            }
            return reports.size() >= 2;
        },
        10000));
    ASSERT_EQ(reports.size(), 2u);
    const char* paths[] = {"/fader/1", "/cue/go"};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(reports[i].GetCommand(), TCmdCommand::ccMonitorIn);
        EXPECT_EQ(reports[i].GetArgument2().GetString(), paths[i]);
        EXPECT_EQ(reports[i].GetArgument1().GetType(), arFloat);
        EXPECT_EQ(static_cast<float>(reports[i].GetArgument1()), 0.75f);
        std::printf("received %s %s\n", reports[i].GetArgument2().GetString().c_str(),
                    reports[i].GetArgument1().SaveToString().c_str());
    }
    EXPECT_EQ(Actions().GetEvents().back().flank, afDown);
    EXPECT_EQ(Actions().GetEvents().back().trigger_value.GetString(), "/cue/go");
}

// One message of each kind liblo knows goes to 127.0.0.1 at the port, where
// oscdump prints it.
TEST_F(OscInterop, TransmitsToOscdump) {
    ASSERT_TRUE(Start(Osc()));
    const CIpAddress destination("127.0.0.1:" + std::to_string(m_port));
    const std::pair<std::string, CArg> messages[] = {
        {"/fader/1", CArg(0.75f)},
        {"/button/12", CArg(4294967295u)},
        {"/cue/go", CArg(std::string("main stack"))},
        {"/flag", CArg(true)},
    };
    OscReports();
    for (const auto& [path, value] : messages) {
        Osc().Transmit(destination, path, value);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(OscReports().size(), std::size(messages));
}

} // namespace osc_interop_test
