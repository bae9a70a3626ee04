#include "engine/device/Client.h"

#include "app/App.h"
#include "engine/device/DnLink.h"
#include "engine/device/TcpConnection.h"
#include "engine/device/TcpSocket.h"
#include "engine/device/TcpTestSupport.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/Socket.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace client_test {

// Sets the version, system and local addresses the documents report, and
// restores them.
class LinkClient : public testing::Test {
protected:
    void SetUp() override {
        m_version = CApp::i_version;
        m_os = CApp::i_operating_system;
        m_addresses = CApp::i_list_ip_address;
        CApp::i_version = CVersion(3, 14, 159);
        CApp::i_operating_system = osLinux;
        m_folder = std::filesystem::path(std::getenv("HOME")) / "client-test";
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        CApp::i_version = m_version;
        CApp::i_operating_system = m_os;
        CApp::i_list_ip_address = m_addresses;
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::string WriteFirmware(const std::string& bytes) const {
        const std::filesystem::path path = m_folder / "firmware.bin";
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path m_folder;

private:
    CVersion m_version;
    TOperatingSystem m_os = osUnknown;
    std::vector<CIpAddress> m_addresses;
};

const std::string kClientDocument192 =
    "<?xml version=\"1.0\" ?><orvel_identify label=\"mManager\"><version>3.14.159</version><os>Linux</os>"
    "<ip>192.168.1.20</ip><port>0</port></orvel_identify>";

// Servers stay shut here: the discovery socket on its default port never
// opens, and nothing is sent to the document's address.
TEST_F(LinkClient, IdentityDocumentIsOneExactLine) {
    CClient client(CIpAddress("127.0.0.1"));
    EXPECT_EQ(client.CreateXMLResponse(CIpAddress("192.168.1.20")), kClientDocument192);
    EXPECT_EQ(client.GetPeer(), TcpLoopback(CClient::c_link_port));
}

TEST_F(LinkClient, SendIdentitySendsOneDocumentPerLocalAddressToTheIdentityPort) {
    CServersOn serversOn;
    CTestUdpSocket controller;
    CClient client(CIpAddress("127.0.0.1"), FreeUdpPort(), CClient::c_link_port, controller.Port());
    CApp::i_list_ip_address = {CIpAddress("192.168.1.20"), CIpAddress("10.0.0.7:5000")};
    // The discovery socket opens on its own thread.
    auto socket = std::make_unique<CSocket>(FreeUdpPort());
    ASSERT_TRUE(WaitUntil([&] { return socket->GetState() == udpRunning; }));
    client.SetDiscoverSocket(std::move(socket));

    ASSERT_TRUE(client.SendIdentity());
    std::vector<std::string> documents;
    for (int i = 0; i < 2; ++i) {
        std::vector<unsigned char> datagram;
        ASSERT_TRUE(controller.Receive(datagram));
        ASSERT_FALSE(datagram.empty());
        EXPECT_EQ(datagram.back(), 0);
        documents.emplace_back(datagram.begin(), datagram.end() - 1);
    }
    EXPECT_EQ(documents[0], kClientDocument192);
    EXPECT_EQ(documents[1], client.CreateXMLResponse(CIpAddress("10.0.0.7:5000")));
    const std::string from = "<ip>10.0.0.7</ip><port>5000</port>";
    std::string second = documents[1];
    second.replace(second.find(from), from.size(), "<ip>192.168.1.20</ip><port>0</port>");
    EXPECT_EQ(second, documents[0]);

    client.SetDiscoverSocket(nullptr);
    EXPECT_FALSE(client.SendIdentity());
}

// A try on the first call, then on every 40th while not connected.
TEST_F(LinkClient, ConnectTriesOnTheFirstCallAndThenEveryFortieth) {
    CTestTcp controller = CTestTcp::Listen();
    CClient client(CIpAddress("127.0.0.1"), CClient::c_discovery_port, controller.Port());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        client.Connect();
        CTestTcp link = controller.Accept(2000);
        ASSERT_TRUE(link.Valid());
        ASSERT_TRUE(WaitUntil([&] { return client.IsConnected(); }));
        // Connected: further calls neither try nor count.
        client.Connect();
        EXPECT_FALSE(controller.Pending());
        link.Reset();
        ASSERT_TRUE(WaitUntil([&] { return !client.IsConnected(); }));
        for (int call = 2; call <= 40; ++call) {
            client.Connect();
        }
        EXPECT_FALSE(controller.Pending(50));
    }
}

TEST_F(LinkClient, UpgradeSendsTheWholeFileAsOneTextPacket) {
    std::string firmware(50000, '\0');
    for (size_t i = 0; i < firmware.size(); ++i) {
        firmware[i] = static_cast<char>((i * 131) & 0xFF);
    }
    CTestTcp controller = CTestTcp::Listen();
    CClient client(CIpAddress("127.0.0.1"), CClient::c_discovery_port, controller.Port());
    EXPECT_EQ(client.GetFirmwareSize(WriteFirmware(firmware)), firmware.size());
    // Not connected yet.
    EXPECT_FALSE(client.Upgrade());

    client.Connect();
    CTestTcp link = controller.Accept();
    ASSERT_TRUE(link.Valid());
    ASSERT_TRUE(client.Upgrade());
    const std::vector<char> expected = CDnLink::Compose(firmware);
    const std::vector<unsigned char> sent = link.ReadUpTo(expected.size());
    EXPECT_EQ(sent, std::vector<unsigned char>(expected.begin(), expected.end()));
    CDnLink reader;
    reader.Push(sent);
    ASSERT_TRUE(reader.GetValidPacket());
    EXPECT_EQ(reader.GetPacketType(), dnlText);
    EXPECT_EQ(reader.GetPacketSize(), firmware.size());

    // A missing file clears the firmware: nothing follows the one packet.
    EXPECT_EQ(client.GetFirmwareSize((m_folder / "missing.bin").string()), 0u);
    EXPECT_FALSE(client.Upgrade());
    EXPECT_TRUE(link.ReadUpTo(1, 150).empty());
}

// Only the configured peer's address may take the link, from any port.
TEST_F(LinkClient, ListenerKeepsOnlyLinksFromThePeer) {
    const struct {
        const char* peer;
        bool kept;
    } cases[] = {{"127.0.0.1", true}, {"127.0.0.2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.peer);
        CClient client{CIpAddress(c.peer)};
        const uint16_t port = FreeTcpPort();
        client.SetCommunicationSocket(std::make_unique<CTcpSocket>(port));
        CTestTcp controller = CTestTcp::ConnectTo(port);
        ASSERT_TRUE(controller.Valid());
        if (c.kept) {
            ASSERT_TRUE(WaitUntil([&] { return client.IsConnected(); }));
            EXPECT_FALSE(controller.SeesEnd(100));
        } else {
            EXPECT_TRUE(controller.SeesEnd());
            EXPECT_FALSE(client.IsConnected());
        }
    }
}

} // namespace client_test
