#pragma once

#include "engine/network/BaseUdpServer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

// Lets servers open for the test's lifetime; the shared test main keeps
// them shut everywhere else.
class CServersOn {
public:
    CServersOn() { CBaseUdpServer::i_servers_allowed = true; }
    ~CServersOn() { CBaseUdpServer::i_servers_allowed = false; }
    CServersOn(const CServersOn&) = delete;
    CServersOn& operator=(const CServersOn&) = delete;
};

// A UDP socket on 127.0.0.1 for sending to and receiving from a server.
class CTestUdpSocket {
public:
    // Port 0: one that the system chooses.
    explicit CTestUdpSocket(uint16_t port = 0, bool reuse = false, uint32_t bindHost = INADDR_LOOPBACK) {
        m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        if (reuse) {
            setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        }
        setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(bindHost);
        local.sin_port = htons(port);
        m_bound = ::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
        socklen_t size = sizeof local;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &size);
        m_port = ntohs(local.sin_port);
    }
    ~CTestUdpSocket() { ::close(m_fd); }
    CTestUdpSocket(const CTestUdpSocket&) = delete;
    CTestUdpSocket& operator=(const CTestUdpSocket&) = delete;

    bool Bound() const { return m_bound; }
    uint16_t Port() const { return m_port; }
    int Fd() const { return m_fd; }

    // To loopback unless another host (host order) is given.
    void SendTo(uint16_t port, const std::string& data, uint32_t host = INADDR_LOOPBACK) const {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(host);
        to.sin_port = htons(port);
        ::sendto(m_fd, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }

    // One datagram, or false after the time-out; the port it came from
    // (host order) into `senderPort` when given.
    bool Receive(std::vector<unsigned char>& data, int timeoutMs = 2000, uint16_t* senderPort = nullptr) const {
        pollfd fd{m_fd, POLLIN, 0};
        if (::poll(&fd, 1, timeoutMs) <= 0) {
            return false;
        }
        data.resize(65536);
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t got = ::recvfrom(m_fd, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
        data.resize(got > 0 ? static_cast<size_t>(got) : 0);
        if (senderPort != nullptr) {
            *senderPort = ntohs(from.sin_port);
        }
        return got >= 0;
    }

private:
    int m_fd = -1;
    bool m_bound = false;
    uint16_t m_port = 0;
};

// A port number no other caller of this function, in this process or any
// other test process on the host, is given while this process runs, and free
// of UDP sockets a moment ago; from above the range the system hands to
// sockets that bind none (32768-60999): a port of that range is soon
// another test's, and a server told to use it then falls back to one of its
// own. No capture dissector claims a port up there, so tshark reads the
// datagrams by the protocol the test names rather than by the port.
//
// A UDP port that was merely free is no reservation: until the test binds
// it (and a destination or capture port is never bound) another process may
// pick the same number, and two servers that share ports with address reuse
// then both bind it and take each other's datagrams. The number is held
// instead by a TCP socket bound to it without address reuse, for the rest of
// the process: TCP ports are apart from UDP ones, so the UDP port stays free
// for the test, and the system frees the hold when the process ends, however
// it ends.
inline uint16_t FreeUdpPort() {
    static std::mt19937 pick(std::random_device{}());
    std::uniform_int_distribution<int> ports(61000, 65535);
    for (int tries = 0; tries < 2000; ++tries) {
        const auto port = static_cast<uint16_t>(ports(pick));
        const int hold = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        local.sin_port = htons(port);
        if (hold < 0 || ::bind(hold, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            if (hold >= 0) {
                ::close(hold);
            }
            continue;
        }
        const CTestUdpSocket probe(port, false, INADDR_ANY);
        if (probe.Bound()) {
            // Kept open on purpose until the process ends.
            return port;
        }
        ::close(hold);
    }
    // Thousands of tests at once would be needed to get here.
    const CTestUdpSocket probe;
    return probe.Port();
}

// Polls the condition until it holds or the time is up.
inline bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Threads of this process that carry the name.
inline int CountThreadsNamed(const std::string& wanted) {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(tasks)) {
            std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
            std::string name;
            if (std::getline(comm, name) && name == wanted) {
                ++count;
            }
        }
        closedir(tasks);
    }
    return count;
}

// True once `count` threads of that name are left: the kernel takes a
// thread out of the process's task list shortly after its join returned, so
// a count read at once after a join can still see it.
inline bool ThreadsNamedComeTo(const std::string& wanted, int count) {
    return WaitUntil([&] { return CountThreadsNamed(wanted) == count; });
}

// Threads of this process that carry the server thread's name.
inline int CountServerThreads() {
    return CountThreadsNamed("CBaseUdpServer");
}
