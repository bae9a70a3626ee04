#pragma once

// A UDP server whose timer pass is driven by the benchmark alone: the server
// thread's own timer calls do nothing, so the two never share the packet
// the pass fills. TServer is one of the engine's 40 Hz senders.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <thread>

template <class TServer> class CBenchDrivenServer : public TServer {
public:
    using TServer::TServer;
    ~CBenchDrivenServer() override { this->SetEnabled(false); }
    void Pass() { OnTimer(); }

protected:
    void OnTimer() override {
        if (std::this_thread::get_id() == m_driver) {
            TServer::OnTimer();
        }
    }

private:
    // The thread that built it: the benchmark's.
    const std::thread::id m_driver = std::this_thread::get_id();
};

// Binds the socket to a port of loopback that the system chooses; the port.
inline uint16_t BenchBindLoopback(int fd) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof local;
    ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size);
    return ntohs(local.sin_port);
}

// A port that was free a moment ago.
inline uint16_t BenchFreePort() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    const uint16_t port = BenchBindLoopback(fd);
    ::close(fd);
    return port;
}
