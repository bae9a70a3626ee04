#include "engine/device/TcpConnection.h"

#include "app/App.h"
#include "app/Logger.h"
#include "engine/device/DnLink.h"
#include "engine/device/TcpSocket.h"
#include "engine/device/TcpTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tcp_connection_test {

std::vector<unsigned char> ToBytes(const std::vector<char>& chars) {
    return std::vector<unsigned char>(chars.begin(), chars.end());
}

// Peers where no connection can be made: a free port on the loopback, and
// the two addresses that name no host (which SDL_net would turn into a
// listener).
TEST(TcpConnection, UnreachablePeersLeaveItUnconnectedAndIdle) {
    const uint16_t port = FreeTcpPort();
    const std::string peers[] = {"127.0.0.1", "0.0.0.0", "255.255.255.255"};
    for (const std::string& text : peers) {
        SCOPED_TRACE(text);
        CIpAddress peer(text);
        peer.SetPort(port);
        const int before = CountThreadsNamed("CTcpConnection");
        std::atomic<int> closes{0};
        {
            CTcpConnection connection(peer);
            connection.SetOnClose([&closes] { ++closes; });
            EXPECT_FALSE(connection.IsConnected());
            EXPECT_EQ(CountThreadsNamed("CTcpConnection"), before + 1);
            connection.Send(std::string("queued"));
            connection.Send(std::vector<unsigned char>{1, 2, 3});
            connection.Close();
            // A refusal comes back to the thread; it ends the connect.
            ASSERT_TRUE(WaitUntil([&] { return !connection.IsConnecting(); }));
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            EXPECT_FALSE(connection.IsConnected());
            EXPECT_FALSE(connection.IsTransmiting());
            // Nothing listens there afterwards either.
            EXPECT_FALSE(CTestTcp::ConnectTo(port).Valid());
        }
        EXPECT_TRUE(ThreadsNamedComeTo("CTcpConnection", before));
        EXPECT_EQ(closes.load(), 0);
    }
}

// A peer whose backlog is full leaves the connect unanswered until it
// accepts: the constructor returns at once, and what was sent meanwhile goes
// out in order once the peer takes the connection.
TEST(TcpConnection, ConnectNeverWaitsAndSendsWhatWaitedOnceOpen) {
    CTestTcp listener = CTestTcp::Listen(0, INADDR_LOOPBACK, 0);
    ASSERT_TRUE(listener.Valid());
    CTestTcp filler = CTestTcp::ConnectTo(listener.Port());
    ASSERT_TRUE(filler.Valid());
    std::atomic<int> closes{0};
    CTcpConnection connection(TcpLoopback(listener.Port()));
    connection.SetOnClose([&closes] { ++closes; });
    EXPECT_TRUE(connection.IsConnecting());
    EXPECT_FALSE(connection.IsConnected());
    const std::vector<std::string> orders = {"first", "second", std::string(70000, 'x'), "last"};
    std::string expected;
    for (const std::string& order : orders) {
        connection.Send(order);
        expected += order;
    }
    ASSERT_TRUE(listener.Accept().Valid());
    // The system answers the connect again about a second later.
    CTestTcp peer = listener.Accept(10000);
    ASSERT_TRUE(peer.Valid());
    const std::vector<unsigned char> got = peer.ReadUpTo(expected.size(), 10000);
    EXPECT_EQ(std::string(got.begin(), got.end()), expected);
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_FALSE(connection.IsConnecting());
    EXPECT_EQ(closes.load(), 0);
}

// 100 kB each way in several sends, between a connection that connected and
// one that a listener accepted, reassembled from whatever chunks arrive.
TEST(TcpConnection, CarriesFramedStreamsBothWaysCompleteAndInOrder) {
    // The receiver outlives the accepted connection that feeds it.
    CTestLinkReceiver atListener;
    std::mutex lock;
    std::unique_ptr<CTcpConnection> accepted;
    const uint16_t port = FreeTcpPort();
    CTcpSocket listener(port, [&](std::unique_ptr<CTcpConnection> connection) {
        connection->SetOnReceive([&atListener](const std::vector<unsigned char>& bytes) { atListener.Push(bytes); });
        std::lock_guard<std::mutex> guard(lock);
        accepted = std::move(connection);
    });
    ASSERT_TRUE(listener.IsOpen());

    CTestLinkReceiver atClient;
    CTcpConnection client(TcpLoopback(port));
    ASSERT_TRUE(WaitUntil([&] { return client.IsConnected(); }));
    client.SetOnReceive([&atClient](const std::vector<unsigned char>& bytes) { atClient.Push(bytes); });
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> guard(lock);
        return accepted != nullptr;
    }));

    std::vector<std::string> payloads;
    for (int i = 0; i < 10; ++i) {
        std::string payload(10 * 1024, '\0');
        for (size_t j = 0; j < payload.size(); ++j) {
            payload[j] = static_cast<char>((i * 31 + j * 7) & 0xFF);
        }
        payloads.push_back(payload);
    }
    for (const std::string& payload : payloads) {
        client.Send(ToBytes(CDnLink::Compose(payload)));
        std::lock_guard<std::mutex> guard(lock);
        accepted->Send(ToBytes(CDnLink::Compose(std::vector<char>(payload.begin(), payload.end()))));
    }
    ASSERT_TRUE(
        WaitUntil([&] { return atListener.Count() == payloads.size() && atClient.Count() == payloads.size(); }));
    EXPECT_EQ(atListener.Packets(), payloads);
    EXPECT_EQ(atClient.Packets(), payloads);
    EXPECT_EQ(atListener.Types(), std::vector<uint16_t>(payloads.size(), dnlText));
    EXPECT_EQ(atClient.Types(), std::vector<uint16_t>(payloads.size(), dnlBytes));
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_EQ(accepted->GetPearIp().GetV4(), "127.0.0.1");
}

// An orderly close and a reset by the peer both end the connection once.
TEST(TcpConnection, PeerEndingTheConnectionReportsOnce) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "close");
        CTestTcp listener = CTestTcp::Listen();
        ASSERT_TRUE(listener.Valid());
        std::atomic<int> closes{0};
        CTcpConnection connection(TcpLoopback(listener.Port()));
        connection.SetOnClose([&closes] { ++closes; });
        ASSERT_TRUE(WaitUntil([&] { return connection.IsConnected(); }));
        CTestTcp peer = listener.Accept();
        ASSERT_TRUE(peer.Valid());
        connection.Send(std::string("before"));
        EXPECT_EQ(peer.ReadUpTo(6), std::vector<unsigned char>({'b', 'e', 'f', 'o', 'r', 'e'}));
        if (reset) {
            peer.Abort();
        } else {
            peer.Reset();
        }
        // The thread lets the socket go before it calls on-close, so the
        // count is read once on-close has run, not when the socket went.
        ASSERT_TRUE(WaitUntil([&] { return closes.load() == 1; }));
        EXPECT_FALSE(connection.IsConnected());
        // Later sends only queue; nothing reports again.
        connection.Send(std::string("after"));
        connection.Close();
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        EXPECT_EQ(closes.load(), 1);
    }
}

TEST(TcpConnection, CloseEndsAConnectedLinkOnItsThread) {
    CTestTcp listener = CTestTcp::Listen();
    std::atomic<int> closes{0};
    CTcpConnection connection(TcpLoopback(listener.Port()));
    connection.SetOnClose([&closes] { ++closes; });
    CTestTcp peer = listener.Accept();
    ASSERT_TRUE(peer.Valid());
    connection.Close();
    EXPECT_TRUE(peer.SeesEnd());
    ASSERT_TRUE(WaitUntil([&] { return closes.load() == 1; }));
    EXPECT_FALSE(connection.IsConnected());
}

// A peer that stops reading: the bytes pile up in the kernel and then in the
// connection. Neither a send nor the destructor may wait for that peer; a
// buffer that fills drops the link, logged. The body runs apart so that a
// connection that does wait fails the check instead of hanging the suite:
// the peer is then reset, which ends any wait for it.
TEST(TcpConnection, PeerThatStopsReadingBlocksNeitherSendNorDestructor) {
    struct Case {
        const char* name;
        size_t bytes;
        bool dropped;
    };
    const size_t piece = 1024 * 1024;
    const Case cases[] = {
        {"destroyed while bytes wait", 16 * piece, false},
        {"buffer full", CTcpConnection::c_max_buffered + 8 * piece, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CApp::i_logger = std::make_unique<CLogger>(3);
        CApp::i_logger->Open();
        CTestTcp listener = CTestTcp::Listen();
        auto connection = std::make_unique<CTcpConnection>(TcpLoopback(listener.Port()));
        std::atomic<int> closes{0};
        connection->SetOnClose([&closes] { ++closes; });
        ASSERT_TRUE(WaitUntil([&] { return connection->IsConnected(); }));
        CTestTcp peer = listener.Accept();
        ASSERT_TRUE(peer.Valid());
        std::atomic<bool> connectedAtEnd{false};
        std::atomic<bool> transmittingAtEnd{false};
        auto body = std::async(std::launch::async, [&] {
            const std::vector<unsigned char> bytes(piece, 0x5A);
            for (size_t sent = 0; sent < c.bytes; sent += piece) {
                connection->Send(bytes);
            }
            // The peer has taken what the kernel holds for it; the rest waits.
            WaitUntil([&] { return !connection->IsConnected() || connection->IsTransmiting(); });
            if (c.dropped) {
                WaitUntil([&] { return closes.load() == 1; });
            }
            connectedAtEnd = connection->IsConnected();
            transmittingAtEnd = connection->IsTransmiting();
            connection.reset();
        });
        const bool finished = body.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        EXPECT_TRUE(finished) << "the connection waited for a peer that does not read";
        if (!finished) {
            peer.Abort();
        }
        body.get();
        EXPECT_EQ(connectedAtEnd.load(), !c.dropped);
        // More than the kernel holds for a peer that does not read.
        EXPECT_EQ(transmittingAtEnd.load(), !c.dropped);
        EXPECT_EQ(closes.load(), c.dropped ? 1 : 0);
        CApp::i_logger->Save();
        std::ifstream in(CApp::i_logger->GetFolder() / CApp::i_logger->GetFileName());
        int logged = 0;
        for (std::string line; std::getline(in, line);) {
            logged += line.find("[TcpConnection] Dropped the link to 127.0.0.1:") != std::string::npos ? 1 : 0;
        }
        CApp::i_logger.reset();
        EXPECT_EQ(logged, c.dropped ? 1 : 0);
    }
}

} // namespace tcp_connection_test
