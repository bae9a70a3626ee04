/*
 * Sends one OSC message for each of five kinds of value to a local UDP socket while tshark records
 * the traffic, then has tshark decode the recording and compares its output with what was sent.
 * The socket shows that a datagram arrived; the content is judged from the capture file alone. The
 * order matters: the receiver must exist before its port can be given to the capture, and the
 * capture must be running before the first message goes out. Rows are matched to messages by
 * position.
 */
#include "engine/core/OscTestSupport.h"
#include "engine/network/SacnTestSupport.h"
#include "engine/network/TestCapture.h"

#include "base/Colour8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace osc_capture_test {

// tshark, an independent OSC decoder, reads the messages the server sends,
// captured on lo, as sent and well formed.
class OscCapture : public OscTestBase, public testing::Test {
protected:
    void SetUp() override {
        // The shell lookup returns 0 only when tshark is on the PATH; its output is discarded, as
        // the exit status is all that counts.
        SACN_REQUIRE(system("command -v tshark >/dev/null 2>&1") == 0, std::string("tshark is not installed"));
        m_folder = std::filesystem::path(std::getenv("HOME")) / "capture";
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { Osc().SetEnabled(false); }

    std::filesystem::path m_folder;
};

TEST_F(OscCapture, TsharkDecodesEveryKindOfValueAsSent) {
    CTestUdpSocket receiver;
    ASSERT_TRUE(Start(Osc()));
    const std::string file = (m_folder / "osc.pcapng").string();
    CTestCapture capture(file, receiver.Port());
    SACN_REQUIRE(capture.Started(), std::string("tshark did not start"));
    // Having started is not enough: a message sent before packets are being recorded would be
    // missing from the file and upset the row count.
    SACN_REQUIRE(capture.WaitCapturing(), std::string("tshark captures nothing on lo"));

    // Path, value, then what tshark shows: format, int32, float, string, rgba.
    const struct {
        std::string path;
        CArg value;
        // Unused columns stay empty. The unsigned 4294967295 has all 32 bits set, so it is
        // expected back as the signed int32 -1. For true the type tag T is the whole value, so no
        // column is filled.
        std::vector<std::string> fields;
    } sent[] = {
        {"/fader/1", CArg(0.75f), {",f", "", "0.75", "", ""}},
        {"/button/12", CArg(4294967295u), {",i", "-1", "", "", ""}},
        {"/cue/go", CArg(std::string("main stack")), {",s", "", "", "main stack", ""}},
        {"/rgb", CArg(CColour8(0x11, 0x22, 0x33, 0x44)), {",r", "", "", "", "0x11223344"}},
        {"/x", CArg(true), {",T", "", "", "", ""}},
    };
    const CIpAddress destination(Loopback(receiver.Port()));
    std::vector<unsigned char> data;
    // Waiting for each datagram before sending the next keeps the capture in table order, which
    // the comparison by index relies on.
    for (const auto& message : sent) {
        Osc().Transmit(destination, message.path, message.value);
        ASSERT_TRUE(receiver.Receive(data)) << message.path;
    }
    capture.StopAfter(std::size(sent));

    // Only the server's datagrams: the capture's probes may fall on a port
    // some other dissector claims.
    const std::string to_receiver = "udp.dstport==" + std::to_string(receiver.Port());
    const std::string malformed =
        TestChildRun({"tshark", "-r", file, "--enable-heuristic", "osc_udp", "-Y", "_ws.malformed && " + to_receiver});
    EXPECT_TRUE(TestChildLines(malformed).empty()) << malformed;
    const auto rows = TestChildLines(TestChildRun({"tshark",
                                                   "-r",
                                                   file,
                                                   "--enable-heuristic",
                                                   "osc_udp",
                                                   "-Y",
                                                   to_receiver,
                                                   "-T",
                                                   "fields",
                                                   "-E",
                                                   "separator=;",
                                                   "-e",
                                                   "osc.message.header.path",
                                                   "-e",
                                                   "osc.message.header.format",
                                                   "-e",
                                                   "osc.message.int32",
                                                   "-e",
                                                   "osc.message.float",
                                                   "-e",
                                                   "osc.message.string",
                                                   "-e",
                                                   "osc.message.rgba"}));
    // Fatal on a mismatch, because the loop uses the row index on the table too. The unfiltered
    // packet list is printed to show what was captured.
    ASSERT_EQ(rows.size(), std::size(sent)) << TestChildRun({"tshark", "-r", file});
    for (size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> cells;
        std::istringstream in(rows[i]);
        for (std::string cell; std::getline(in, cell, ';');) {
            cells.push_back(cell);
        }
        // getline yields no cell after a final separator: "/fader/1;,f;;0.75;;" gives five cells,
        // and this adds the empty rgba one.
        cells.resize(6);
        EXPECT_EQ(cells[0], sent[i].path) << rows[i];
        EXPECT_EQ(std::vector<std::string>(cells.begin() + 1, cells.end()), sent[i].fields) << rows[i];
    }
}

} // namespace osc_capture_test
