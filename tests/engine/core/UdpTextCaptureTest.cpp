/*
 * Sends texts through the running text server and requests to the touch server over loopback
 * sockets while tshark records the traffic, then compares tshark's decoding with the bytes meant.
 * The order matters: servers first, then the capture, then the traffic, and the file is read only
 * after the capture has stopped. Rows read back are told apart by port, and both lists rely on
 * datagrams being recorded in the order they were sent.
 */
#include "engine/core/UdpTextTestSupport.h"
#include "engine/network/SacnTestSupport.h"
#include "engine/network/TestCapture.h"

#include "app/App.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace udp_text_capture_test {

// The bytes as tshark's data.data prints them.
std::string UdpCaptureHex(const std::string& bytes) {
    // Two lowercase digits per byte without separators, so "GO 1" becomes 474f2031.
    std::string hex;
    char pair[3];
    // The unsigned type matters: a negative char would widen to eight digits, and the buffer would
    // keep only a leading "ff".
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", c);
        hex += pair;
    }
    return hex;
}

// tshark decodes the texts the text server sends and the touch server's
// answers, captured on lo, as exactly the bytes meant.
class UdpTextCapture : public UdpTextTestBase, public testing::Test {
protected:
    void SetUp() override {
        SACN_REQUIRE(system("command -v tshark >/dev/null 2>&1") == 0, std::string("tshark is not installed"));
        m_folder = std::filesystem::path(std::getenv("HOME")) / "capture";
        std::filesystem::create_directories(m_folder);
    }
    // GoogleTest runs this even after a failed ASSERT, so neither server stays on when a test
    // leaves early.
    void TearDown() override {
        Udp().SetEnabled(false);
        Touch().SetEnabled(false);
    }

    std::filesystem::path m_folder;
};

TEST_F(UdpTextCapture, TsharkReadsTheSentTextsAndTheAnswersAsSent) {
    CTestUdpSocket receiver;
    CTestUdpSocket panel;
    ASSERT_TRUE(Start(Udp()));
    ASSERT_TRUE(Start(Touch()));
    const CActionlist* list = Actions().Add(asPennant);
    Actions().GetItem(asPennant, 0)->SetLabel("Main stage");
    ASSERT_NE(list, nullptr);

    const std::string to_receiver = std::to_string(receiver.Port());
    const std::string touch_port = std::to_string(Touch().GetPort());
    const std::string file = (m_folder / "udp-text.pcapng").string();
    CTestCapture capture(file, {receiver.Port(), Touch().GetPort(), panel.Port()});
    SACN_REQUIRE(capture.Started(), std::string("tshark did not start"));
    // Nothing may be sent before this has succeeded, or the first datagrams would be absent from
    // the file and the counts below would fail.
    SACN_REQUIRE(capture.WaitCapturing(), std::string("tshark captures nothing on lo"));

    // The empty text still makes a datagram, holding just the closing zero byte.
    const std::vector<std::string> texts = {"GO 1", "fader=128", "", std::string(100, 'x')};
    const CIpAddress destination("127.0.0.1:" + to_receiver);
    std::vector<unsigned char> data;
    for (const std::string& text : texts) {
        Udp().Transmit(destination, text);
        // Waiting for each text before sending the next keeps the order that the comparison by
        // index needs.
        ASSERT_TRUE(receiver.Receive(data));
    }
    const std::vector<std::pair<std::string, std::string>> requests = {
        {"touch getapplication", "getapplication " + CApp::ApplicationToString()},
        {"action_list_touch 0 get label", "action_list_touch 0 label Main stage"},
    };
    for (const auto& [request, answer] : requests) {
        panel.SendTo(Touch().GetPort(), request);
        ASSERT_TRUE(panel.Receive(data));
        EXPECT_EQ(Text(data), answer);
    }
    // Each text to the receiver, each request to the panel's server and each
    // answer to the panel.
    capture.StopAfter(texts.size() + 2 * requests.size());

    // The display filter passes just the packets tshark marks as malformed, so no output is the
    // good result.
    const std::string malformed = TestChildRun({"tshark", "-r", file, "-Y", "_ws.malformed"});
    EXPECT_TRUE(TestChildLines(malformed).empty()) << malformed;
    // The "-d" options force both ports to the plain data decoder. The ports are whatever was
    // free, and a protocol tshark associates with one of them would otherwise claim the payload
    // and leave data.data empty.
    const auto rows = TestChildLines(TestChildRun({"tshark",
                                                   "-r",
                                                   file,
                                                   "-d",
                                                   "udp.port==" + to_receiver + ",data",
                                                   "-d",
                                                   "udp.port==" + touch_port + ",data",
                                                   "-o",
                                                   "data.show_as_text:TRUE",
                                                   "-T",
                                                   "fields",
                                                   "-E",
                                                   "separator=;",
                                                   "-e",
                                                   "udp.srcport",
                                                   "-e",
                                                   "udp.dstport",
                                                   "-e",
                                                   "data.data",
                                                   "-e",
                                                   "data.text"}));
    std::vector<std::string> sent;
    std::vector<std::string> answered;
    for (const std::string& row : rows) {
        std::vector<std::string> cells;
        std::istringstream in(row);
        for (std::string cell; std::getline(in, cell, ';');) {
            cells.push_back(cell);
        }
        // getline yields no cell for an empty field at the end of a row, so the missing cells are
        // filled up before they are indexed.
        cells.resize(4);
        // The requests go to the touch port and come from the panel, so they match neither branch
        // and are skipped.
        if (cells[1] == to_receiver) {
            sent.push_back(cells[2]);
            // The row is already counted, hence the minus one. A surplus row is compared with ""
            // instead of reading past the texts, and the size check below then fails.
            EXPECT_EQ(cells[3], sent.size() <= texts.size() ? texts[sent.size() - 1] : "") << row;
        } else if (cells[0] == touch_port) {
            answered.push_back(cells[2]);
        }
    }
    ASSERT_EQ(sent.size(), texts.size()) << TestChildRun({"tshark", "-r", file});
    for (size_t i = 0; i < texts.size(); ++i) {
        // Each text with its one zero byte.
        EXPECT_EQ(sent[i], UdpCaptureHex(texts[i] + std::string(1, '\0')));
    }
    ASSERT_EQ(answered.size(), requests.size());
    for (size_t i = 0; i < requests.size(); ++i) {
        // An answer without one.
        EXPECT_EQ(answered[i], UdpCaptureHex(requests[i].second));
    }
}

} // namespace udp_text_capture_test
