/*
 * Exercises CSocket against a plain UDP socket on loopback: what it transmits and refuses, what
 * its callback receives, and how connecting changes its bind address. The fixture keeps servers
 * allowed for each test. Tests that exchange datagrams first wait for udpRunning, as the socket
 * does not have to be ready when its constructor returns.
 */
#include "engine/network/Socket.h"

#include "engine/network/NetTestSupport.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace socket_test {

CIpAddress LoopbackTo(uint16_t port) {
    CIpAddress address = CIpAddress::c_local_host;
    address.SetPort(port);
    return address;
}

class LinkSocket : public testing::Test {
protected:
    CServersOn m_servers_on;
    CTestUdpSocket m_peer;
};

TEST_F(LinkSocket, TransmitsTextWithItsZeroOnlyWhileRunningAndWhenItFits) {
    CSocket idle;
    EXPECT_FALSE(idle.GetEnabled());
    EXPECT_FALSE(idle.Transmit(LoopbackTo(m_peer.Port()), "not running"));

    CSocket socket(FreeUdpPort());
    ASSERT_TRUE(WaitUntil([&] { return socket.GetState() == udpRunning; }));
    std::vector<unsigned char> datagram;
    // Shows that the refused text above was not sent late, once a socket was running.
    EXPECT_FALSE(m_peer.Receive(datagram, 50));

    // The longest text that fits: 2046 characters plus the closing zero make a datagram of 2047
    // bytes. One character more is refused below.
    const std::string fits(2046, 'f');
    EXPECT_TRUE(socket.Transmit(LoopbackTo(m_peer.Port()), fits));
    ASSERT_TRUE(m_peer.Receive(datagram));
    ASSERT_EQ(datagram.size(), 2047u);
    EXPECT_EQ(std::string(datagram.begin(), datagram.end() - 1), fits);
    EXPECT_EQ(datagram.back(), 0);

    EXPECT_FALSE(socket.Transmit(LoopbackTo(m_peer.Port()), std::string(2047, 'x')));
    EXPECT_FALSE(socket.Transmit(LoopbackTo(m_peer.Port()), std::string(5000, 'x')));
    EXPECT_FALSE(m_peer.Receive(datagram, 100));

    socket.Disable();
    EXPECT_FALSE(socket.Transmit(LoopbackTo(m_peer.Port()), "after"));
    EXPECT_FALSE(m_peer.Receive(datagram, 100));
}

TEST_F(LinkSocket, HandsReceivedTextAndTheSenderToTheCallback) {
    // The callback captures both locals by reference, so they are declared before the socket and
    // outlive it.
    std::mutex lock;
    std::vector<std::pair<std::string, CIpAddress>> received;
    const uint16_t port = FreeUdpPort();
    CSocket socket(port);
    socket.SetCallback([&](const std::string& text, const CIpAddress& from) {
        std::lock_guard<std::mutex> guard(lock);
        received.emplace_back(text, from);
    });
    ASSERT_TRUE(WaitUntil([&] { return socket.GetState() == udpRunning; }));
    // The explicit length 6 keeps the zero in the middle; built from the literal alone, the string
    // would end at "who".
    m_peer.SendTo(port, std::string("who\0is", 6));
    ASSERT_TRUE(WaitUntil([&] {
        // Taken anew for each poll, so the callback can get the lock in between.
        std::lock_guard<std::mutex> guard(lock);
        return received.size() == 1;
    }));
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_EQ(received[0].first, std::string("who\0is", 6));
    EXPECT_EQ(received[0].second, LoopbackTo(m_peer.Port()));
}

TEST_F(LinkSocket, ConnectAndDisconnectSetTheBindAddress) {
    CSocket socket;
    EXPECT_EQ(socket.GetIpToBindTo(), "255.255.255.255");
    socket.Connect("127.0.0.1");
    EXPECT_EQ(socket.GetIpToBindTo(), "127.0.0.1");
    socket.Disconnect();
    // Disconnecting brings back the same broadcast address that a new socket starts with.
    EXPECT_EQ(socket.GetIpToBindTo(), "255.255.255.255");
    socket.SetPort(FreeUdpPort());
    socket.Enable();
    EXPECT_TRUE(socket.GetEnabled());
    socket.Disable();
    EXPECT_FALSE(socket.GetEnabled());
}

} // namespace socket_test
