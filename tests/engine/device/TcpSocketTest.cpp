/*
 * Checks a TCP listener that accepts on a thread of its own and hands connections to a callback,
 * driven by plain client sockets on loopback. Ports come from FreeTcpPort, which closes its probe
 * socket before the listener binds the number. Results reach the test either through state shared
 * with the callback under a lock, or through what the client sees: data, an end of connection or a
 * refused connect.
 */
#include "engine/device/TcpSocket.h"

#include "engine/device/TcpConnection.h"
#include "engine/device/TcpTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

namespace tcp_socket_test {

TEST(TcpSocket, HandsAnAcceptedConnectionToTheCallback) {
    // The callback refers to the lock and the vector, so both are declared before the listener and
    // outlive it. The guard taken at the end is declared last and released first, so a callback
    // waiting for it cannot hold up the listener's destructor.
    std::mutex lock;
    std::vector<std::unique_ptr<CTcpConnection>> kept;
    const uint16_t port = FreeTcpPort();
    CTcpSocket listener(port, [&](std::unique_ptr<CTcpConnection> connection) {
        std::lock_guard<std::mutex> guard(lock);
        kept.push_back(std::move(connection));
    });
    ASSERT_TRUE(listener.IsOpen());
    CTestTcp client = CTestTcp::ConnectTo(port);
    ASSERT_TRUE(client.Valid());
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> guard(lock);
        return kept.size() == 1;
    }));
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_TRUE(kept[0]->IsConnected());
    EXPECT_EQ(kept[0]->GetPearIp(), TcpLoopback(client.Port()));
    kept[0]->Send(std::string("hi"));
    EXPECT_EQ(client.ReadUpTo(2), std::vector<unsigned char>({'h', 'i'}));
}

// Without a callback, and with one that keeps nothing, the peer sees the end
// at once.
TEST(TcpSocket, ClosesConnectionsNobodyKeeps) {
    for (const bool withCallback : {false, true}) {
        SCOPED_TRACE(withCallback ? "callback drops it" : "no callback");
        const uint16_t port = FreeTcpPort();
        CTcpSocket listener(port);
        if (withCallback) {
            listener.SetAccept([](std::unique_ptr<CTcpConnection>) {});
        }
        CTestTcp client = CTestTcp::ConnectTo(port);
        ASSERT_TRUE(client.Valid());
        EXPECT_TRUE(client.SeesEnd());
    }
}

TEST(TcpSocket, SetPortMovesTheListenerOrLeavesItClosed) {
    const uint16_t first = FreeTcpPort();
    CTcpSocket listener(first);
    ASSERT_TRUE(listener.IsOpen());
    EXPECT_TRUE(CTestTcp::ConnectTo(first).Valid());

    const uint16_t second = FreeTcpPort();
    listener.SetPort(second);
    EXPECT_TRUE(listener.IsOpen());
    // The temporary client closes at the end of the statement, so these probes leave no connection
    // behind for the next step.
    EXPECT_FALSE(CTestTcp::ConnectTo(first).Valid());
    EXPECT_TRUE(CTestTcp::ConnectTo(second).Valid());

    // A port another socket listens on cannot be opened.
    CTestTcp holder = CTestTcp::Listen(0, INADDR_ANY);
    ASSERT_TRUE(holder.Valid());
    listener.SetPort(holder.Port());
    EXPECT_FALSE(listener.IsOpen());
    EXPECT_FALSE(CTestTcp::ConnectTo(second).Valid());

    listener.Open(second);
    EXPECT_TRUE(listener.IsOpen());
    listener.Close();
    EXPECT_FALSE(listener.IsOpen());
    EXPECT_FALSE(CTestTcp::ConnectTo(second).Valid());
}

TEST(TcpSocket, DestructionEndsTheThreadAndTheListener) {
    const int before = CountThreadsNamed("CTcpSocket");
    const uint16_t port = FreeTcpPort();
    {
        CTcpSocket listener(port);
        // Compared with the count taken before, since other listeners in this process may have
        // threads of the same name.
        EXPECT_EQ(CountThreadsNamed("CTcpSocket"), before + 1);
    }
    EXPECT_TRUE(ThreadsNamedComeTo("CTcpSocket", before));
    EXPECT_FALSE(CTestTcp::ConnectTo(port).Valid());
}

} // namespace tcp_socket_test
