/*
 * Sends real Art-Net traffic from the engine's node to a local socket and checks it twice: as raw
 * bytes at the socket and as tshark decodes the capture file. The fixture narrows the global
 * address list and application to known values and restores them afterwards. The test sets up two
 * universes, starts the node, polls it and tallies what the socket receives. Only after the node
 * has stopped and the capture holds that many packets does it compare tshark's fields with the
 * tally and the universes.
 */
#include "engine/network/ArtNetManager.h"

#include "app/App.h"
#include "engine/core/ArtNetTestSupport.h"
#include "engine/core/UniverseTestSupport.h"
#include "engine/network/SacnTestSupport.h"
#include "engine/network/TestCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The node's packets as an independent decoder reads them: tshark captures
// them on lo, and its Art-Net dissector must find them well formed and read
// back what was sent.
namespace artnet_capture_test {

class ArtNetCapture : public UniverseTestBase, public testing::Test {
protected:
    void SetUp() override {
        SACN_REQUIRE(system("command -v tshark >/dev/null 2>&1") == 0, std::string("tshark is not installed"));
        m_folder = std::filesystem::path(std::getenv("HOME")) / "capture";
        std::filesystem::create_directories(m_folder);
        m_addresses = CApp::i_list_ip_address;
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
        m_application = CApp::i_application;
        CApp::i_application = apLantaraPro;
    }
    void TearDown() override {
        // The node stops before the globals it ran with are put back.
        m_engine.GetArtNetManager()->SetEnabled(false);
        CApp::i_list_ip_address = m_addresses;
        CApp::i_application = m_application;
    }

    // Rows of `tshark -T fields` for the filter, cells split at ';'.
    std::vector<std::vector<std::string>> Fields(const std::string& file, const std::string& filter,
                                                 const std::vector<std::string>& fields) {
        std::vector<std::string> arguments = {"tshark", "-r", file, "-Y", filter, "-T", "fields", "-E", "separator=;"};
        for (const std::string& field : fields) {
            arguments.insert(arguments.end(), {"-e", field});
        }
        std::vector<std::vector<std::string>> rows;
        for (const std::string& line : TestChildLines(TestChildRun(arguments))) {
            std::vector<std::string> cells;
            std::istringstream in(line);
            // An empty cell in the middle is kept as an empty string, but getline yields nothing
            // after a trailing ';', so a row whose last field is missing comes out one cell short.
            // Callers check the row size before indexing.
            for (std::string cell; std::getline(in, cell, ';');) {
                cells.push_back(cell);
            }
            rows.push_back(cells);
        }
        return rows;
    }

    CServersOn m_on;
    std::filesystem::path m_folder;
    std::vector<CIpAddress> m_addresses;
    TApplication m_application = apUnknown;
};

TEST_F(ArtNetCapture, TsharkDecodesArtDmxAndThePollReplyAsSent) {
    // Bound to all addresses, so that it gets the broadcast output as well as the unicast one.
    CTestUdpSocket receiver(FreeUdpPort(), false, INADDR_ANY);
    const std::string file = (m_folder / "artnet.pcapng").string();
    CTestCapture capture(file, receiver.Port());
    SACN_REQUIRE(capture.Started(), std::string("tshark did not start"));
    SACN_REQUIRE(capture.WaitCapturing(), std::string("tshark captures nothing on lo"));

    const struct {
        const char* destination;
        unsigned char sub_uni;
    } outputs[] = {{"127.0.0.1", 0x05}, {"255.255.255.255", 0x17}};
    for (const auto& output : outputs) {
        CUniverse* universe = Universes().Add(false);
        universe->SetArtNetIP(CIpAddress(output.destination));
        universe->SetArtNetSubUni(output.sub_uni);
        universe->SetArtNetEnabled(true);
        for (unsigned i = 0; i < 512; ++i) {
            // The cast keeps the low 8 bits: for i = 86 the first pattern gives 258, stored as 2,
            // and for i = 256 the second wraps round to 255. The patterns differ, so swapped
            // universes would show.
            universe->SetChannel(i, static_cast<unsigned char>(output.sub_uni == 0x05 ? i * 3 : 255 - i));
        }
    }
    Universes().OnClock(0.025f);
    CArtNetManager& node = *m_engine.GetArtNetManager();
    node.SetPort(FreeUdpPort());
    node.SetDestinationPort(receiver.Port());
    node.SetEnabled(true);
    // A cycle builds no frames until the server runs, so the step below has to wait for it.
    ASSERT_TRUE(WaitUntil([&node] { return node.GetState() == udpRunning; }));
    node.OnClock(0.025f);
    // The reply goes to the poller's address at the destination port: the
    // receiver polls, so that it gets the reply too.
    const TArtBytes poll = ArtPollGolden();
    receiver.SendTo(node.GetPort(), std::string(poll.begin(), poll.end()));
    std::map<unsigned, std::vector<unsigned>> sent;
    unsigned replies = 0;
    TArtBytes data;
    const auto take = [&] {
        // Datagrams are told apart by size alone: 239 bytes is a poll reply, and 530 is an 18-byte
        // ArtDmx header plus 512 channels. Byte 14 holds the universe and byte 12 the sequence
        // number.
        if (data.size() == 239) {
            ++replies;
        } else if (data.size() == 530) {
            sent[data[14]].push_back(data[12]);
        }
    };
    // Ends with at least four frames of each universe and one reply, or as soon as a receive
    // brings nothing.
    while ((sent[0x05].size() < 4 || sent[0x17].size() < 4 || replies == 0) && receiver.Receive(data)) {
        take();
    }
    // The node may send another pass before it stops; once stopped, all it
    // sent waits in the receiver, and the capture holds that too.
    node.SetEnabled(false);
    while (receiver.Receive(data, 0)) {
        take();
    }
    ASSERT_EQ(replies, 1u);
    // Counts only what reached the receiver. The poll went to the node's port and is left out.
    size_t total = replies;
    for (const auto& [universe, sequences] : sent) {
        total += sequences.size();
    }
    capture.StopAfter(total);

    EXPECT_TRUE(TestChildLines(TestChildRun({"tshark", "-r", file, "-Y", "_ws.malformed"})).empty());

    std::map<unsigned, std::vector<unsigned>> decoded;
    // A bare field name as filter matches every packet that has the field. The columns follow the
    // order of the list, and stoul reads them as decimal.
    for (const auto& row : Fields(file, "artnet.output.universe",
                                  {"artnet.output.universe", "artnet.output.sequence", "artnet.output.length"})) {
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(row[2], "512");
        decoded[static_cast<unsigned>(std::stoul(row[0]))].push_back(static_cast<unsigned>(std::stoul(row[1])));
    }
    // Compares the sequence numbers of each universe in order, so a lost, repeated or reordered
    // frame fails here.
    EXPECT_EQ(decoded, sent) << TestChildRun({"tshark", "-r", file});

    const auto reply = Fields(file, "artnet.poll_reply",
                              {"artnet.poll_reply.short_name", "artnet.poll_reply.long_name",
                               "artnet.poll_reply.ip_address", "artnet.poll_reply.port_nr", "artnet.poll_reply.oem"});
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_EQ(reply[0], (std::vector<std::string>{"LantaraPro", "LantaraPro", "127.0.0.1",
                                                  std::to_string(node.GetPort()), "0x00ff"}));

    for (const auto& output : outputs) {
        const std::string text =
            TestChildRun({"tshark", "-r", file, "-Y", "artnet.output.universe == " + std::to_string(output.sub_uni),
                          "-O", "artnet,dmx_chan", "-o", "dmx_chan.dmx_disp_chan_val_type:Decimal", "-o",
                          "dmx_chan.dmx_disp_chan_nr_type:Decimal"});
        const std::vector<int> values = ArtCapturedValues(text);
        ASSERT_EQ(values.size(), 512u) << text;
        for (unsigned i = 0; i < 512; ++i) {
            // Universes were added in the order of outputs, so 0x05 is item 0 and 0x17 is item 1.
            EXPECT_EQ(values[i], Universes().GetItem(output.sub_uni == 0x05 ? 0 : 1)->GetChannel(i)) << i;
        }
    }
}

} // namespace artnet_capture_test
