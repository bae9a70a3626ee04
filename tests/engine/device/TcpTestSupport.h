#pragma once

#include "base/IpAddress.h"
#include "engine/device/DnLink.h"
#include "engine/network/NetTestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// A plain TCP socket of the test: a listener on 127.0.0.1 or one end of a
// connection.
class CTestTcp {
public:
    // A listener on 127.0.0.1; port 0 lets the system choose. With a backlog
    // of 0 one connection not yet accepted fills it, and the system then
    // leaves further connects unanswered until that one is taken.
    static CTestTcp Listen(uint16_t port = 0, uint32_t host = INADDR_LOOPBACK, int backlog = 8) {
        CTestTcp socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in local = Address(host, port);
        if (::bind(socket.m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            ::listen(socket.m_fd, backlog) != 0) {
            socket.Reset();
        }
        return socket;
    }
    // A connection to 127.0.0.1; not valid when nothing listens.
    static CTestTcp ConnectTo(uint16_t port) {
        CTestTcp socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in peer = Address(INADDR_LOOPBACK, port);
        if (::connect(socket.m_fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) {
            socket.Reset();
        }
        return socket;
    }

    CTestTcp(CTestTcp&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    CTestTcp& operator=(CTestTcp&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    CTestTcp(const CTestTcp&) = delete;
    CTestTcp& operator=(const CTestTcp&) = delete;
    ~CTestTcp() { Reset(); }

    bool Valid() const { return m_fd >= 0; }
    void Reset() {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    // Ends the connection with a reset instead of an orderly close.
    void Abort() {
        const linger hard{1, 0};
        setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        Reset();
    }

    uint16_t Port() const {
        sockaddr_in local{};
        socklen_t size = sizeof local;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &size);
        return ntohs(local.sin_port);
    }

    // Whether a connection waits to be accepted.
    bool Pending(int timeoutMs = 0) const {
        pollfd fd{m_fd, POLLIN, 0};
        return ::poll(&fd, 1, timeoutMs) > 0;
    }
    // The next pending connection; not valid after the time-out.
    CTestTcp Accept(int timeoutMs = 5000) const {
        if (!Pending(timeoutMs)) {
            return CTestTcp(-1);
        }
        return CTestTcp(::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC));
    }

    bool SendAll(const std::vector<unsigned char>& bytes) const {
        size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t sent = ::send(m_fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (sent <= 0) {
                return false;
            }
            at += static_cast<size_t>(sent);
        }
        return true;
    }
    // Reads until the count has arrived, the peer closed or the time is up.
    std::vector<unsigned char> ReadUpTo(size_t count, int timeoutMs = 5000) const {
        std::vector<unsigned char> bytes;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (bytes.size() < count && std::chrono::steady_clock::now() < end) {
            pollfd fd{m_fd, POLLIN, 0};
            if (::poll(&fd, 1, 20) <= 0) {
                continue;
            }
            unsigned char chunk[65536];
            const ssize_t got = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (got <= 0) {
                break;
            }
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
        return bytes;
    }
    // True when the peer closed the connection within the time.
    bool SeesEnd(int timeoutMs = 5000) const {
        pollfd fd{m_fd, POLLIN, 0};
        if (::poll(&fd, 1, timeoutMs) <= 0) {
            return false;
        }
        unsigned char byte = 0;
        return ::recv(m_fd, &byte, 1, MSG_DONTWAIT) <= 0;
    }

private:
    explicit CTestTcp(int fd) : m_fd(fd) {}
    static sockaddr_in Address(uint32_t host, uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(host);
        address.sin_port = htons(port);
        return address;
    }

    int m_fd = -1;
};

// A TCP port on 127.0.0.1 that was free a moment ago.
inline uint16_t FreeTcpPort() {
    return CTestTcp::Listen().Port();
}

inline CIpAddress TcpLoopback(uint16_t port) {
    CIpAddress address = CIpAddress::c_local_host;
    address.SetPort(port);
    return address;
}

// Collects what a connection's on-receive delivers, reassembled into
// packets, from the connection's thread.
class CTestLinkReceiver {
public:
    void Push(const std::vector<unsigned char>& bytes) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_link.Push(bytes);
        while (m_link.GetValidPacket()) {
            const auto& queue = m_link.GetPacket();
            m_packets.emplace_back(queue.begin(), queue.begin() + m_link.GetPacketSize());
            m_types.push_back(m_link.GetPacketType());
            m_link.MoveToNextPacket();
        }
    }
    std::vector<std::string> Packets() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_packets;
    }
    std::vector<uint16_t> Types() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_types;
    }
    size_t Count() const {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_packets.size();
    }

private:
    mutable std::mutex m_lock;
    CDnLink m_link;
    std::vector<std::string> m_packets;
    std::vector<uint16_t> m_types;
};
