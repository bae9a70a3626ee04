/*
 * Sends two sACN universes over loopback multicast and lets tshark, a decoder that shares no code
 * with the sender, judge the packets. The fixture first makes sure that multicast and tshark are
 * available and creates the capture folder. The test starts the capture before the sender, uses
 * its own receiver to learn that six packets have gone out, then stops both and reads the saved
 * file back for malformed packets, header fields and channel values.
 */
#include "engine/network/sAcnManager.h"

#include "engine/core/UniverseTestSupport.h"
#include "engine/network/SacnTestSupport.h"
#include "engine/network/TestCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace sacn_capture_test {

class SacnCapture : public UniverseTestBase, public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        SACN_REQUIRE(SacnLoopbackMulticast(why), why);
        SACN_REQUIRE(system("command -v tshark >/dev/null 2>&1") == 0, std::string("tshark is not installed"));
        m_folder = std::filesystem::path(std::getenv("HOME")) / "capture";
        std::filesystem::create_directories(m_folder);
    }

    CServersOn m_on;
    std::filesystem::path m_folder;
};

TEST_F(SacnCapture, TsharkDecodesTheSendersPacketsAsSent) {
    CSacnReceiver receiver(FreeUdpPort());
    ASSERT_TRUE(receiver.Join("239.255.0.1"));
    ASSERT_TRUE(receiver.Join("239.255.1.2"));
    const std::string file = (m_folder / "sacn.pcapng").string();
    CTestCapture capture(file, receiver.Port());
    SACN_REQUIRE(capture.Started(), std::string("tshark did not start"));
    SACN_REQUIRE(capture.WaitCapturing(), std::string("tshark captures nothing on lo"));

    CUniverse* first = Universes().Add(false);
    first->SetsAcnUniverse(1);
    first->SetsAcnEnabled(true);
    CUniverse* second = Universes().Add(false);
    second->SetsAcnUniverse(258);
    second->SetsAcnEnabled(true);
    // Both patterns wrap at a byte: channel 86 of the first holds 258 - 256 = 2, and channel 256
    // of the second is back at 255.
    for (unsigned i = 0; i < 512; ++i) {
        first->SetChannel(i, static_cast<unsigned char>(i * 3));
        second->SetChannel(i, static_cast<unsigned char>(255 - i));
    }
    Universes().OnClock(0.025f);
    CsAcnManager& sender = *m_engine.GetsAcnManager();
    sender.SetPort(FreeUdpPort());
    sender.SetDestinationPort(receiver.Port());
    sender.SetSourceName("Capture Test");
    sender.SetEnabled(true);
    ASSERT_TRUE(WaitUntil([&sender] { return sender.GetState() == udpRunning; }));
    sender.OnClock(0.025f);
    std::vector<unsigned char> data;
    std::string group;
    for (int n = 0; n < 6; ++n) {
        ASSERT_TRUE(receiver.Receive(data, group));
    }
    sender.SetEnabled(false);
    capture.StopAfter(6);

    // The packets go to whatever port was free, so tshark cannot tell the protocol by port number
    // and needs the heuristic.
    const std::vector<std::string> options = {
        "tshark", "-r", file, "--enable-heuristic", "acn", "-o", "acn.dmx_enable:TRUE"};
    std::vector<std::string> malformed = options;
    malformed.insert(malformed.end(), {"-Y", "_ws.malformed"});
    EXPECT_TRUE(TestChildLines(TestChildRun(malformed)).empty());

    std::vector<std::string> fields = options;
    fields.insert(fields.end(),
                  {"-Y", "acn.dmx.universe", "-T", "fields", "-E", "separator=;", "-e", "acn.dmx.universe", "-e",
                   "acn.dmx.seq_number", "-e", "acn.dmx.source_name", "-e", "acn.dmx.count"});
    const auto rows = TestChildLines(TestChildRun(fields));
    ASSERT_GE(rows.size(), 6u) << TestChildRun({"tshark", "-r", file});
    std::map<std::string, std::vector<int>> sequences;
    for (const std::string& row : rows) {
        std::vector<std::string> cells;
        std::istringstream in(row);
        for (std::string cell; std::getline(in, cell, ';');) {
            cells.push_back(cell);
        }
        // The cells are indexed below, so a row with a missing field must end the test here.
        ASSERT_EQ(cells.size(), 4u) << row;
        EXPECT_TRUE(cells[0] == "1" || cells[0] == "258") << row;
        EXPECT_EQ(cells[2], "Capture Test");
        // The count covers the start code as well as the 512 channels.
        EXPECT_EQ(cells[3], "513");
        sequences[cells[0]].push_back(std::stoi(cells[1]));
    }
    for (const auto& [universe, numbers] : sequences) {
        for (size_t i = 1; i < numbers.size(); ++i) {
            // Sequence numbers are one byte, so 255 is followed by 0.
            EXPECT_EQ(numbers[i], (numbers[i - 1] + 1) % 256) << universe;
        }
    }

    // The values, from the detail view: rows "001-020: v v ... | v ...".
    std::vector<std::string> detail = options;
    detail.insert(detail.end(), {"-Y", "acn.dmx.universe == 258", "-O", "acn", "-o", "acn.dmx_display_view:Decimal",
                                 "-o", "acn.dmx_display_zeros:TRUE"});
    const std::string text = TestChildRun(detail);
    std::vector<int> values;
    for (std::string line : TestChildLines(text)) {
        line.erase(0, line.find_first_not_of(' '));
        const size_t colon = line.find(": ");
        // A value row has its dash at index 3 and nothing but digits and dashes before the colon;
        // other lines of the detail view are passed over.
        if (colon == std::string::npos || line.find('-') != 3 || line.find_first_not_of("0123456789-") != colon) {
            continue;
        }
        // A bar left in place would stop the integer extraction halfway through the row.
        std::replace(line.begin(), line.end(), '|', ' ');
        std::istringstream in(line.substr(colon + 2));
        for (int v; in >> v;) {
            values.push_back(v);
        }
    }
    ASSERT_GE(values.size(), 512u) << text;
    // The text may hold several packets of universe 258; the first 512 values belong to the first
    // one.
    for (unsigned i = 0; i < 512; ++i) {
        EXPECT_EQ(values[i], static_cast<unsigned char>(255 - i)) << i;
    }
}

} // namespace sacn_capture_test
