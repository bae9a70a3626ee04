#include "engine/device/TcpSocket.h"

#include "engine/device/TcpConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

// One accept per pass; a pending connection waits at most this long.
constexpr auto kTcpAcceptPass = std::chrono::milliseconds(25);
constexpr int kTcpListenBacklog = 5;

// A listener on all interfaces, or -1. Accepting never blocks: a pass with
// nothing pending goes on.
int TcpListen(unsigned short port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return -1;
    }
    // A port just given up is taken again at once.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = htons(port);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::listen(socket, kTcpListenBacklog) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

} // namespace

CTcpSocket::CTcpSocket(unsigned short port) : CTcpSocket(port, TAccept()) {}

CTcpSocket::CTcpSocket(unsigned short port, const TAccept& accept) : m_accept(accept) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        OpenLocked(port);
    }
    m_thread = std::thread(&CTcpSocket::Execute, this);
    pthread_setname_np(m_thread.native_handle(), "CTcpSocket");
}

CTcpSocket::~CTcpSocket() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void CTcpSocket::SetPort(unsigned short port) {
    std::lock_guard<std::mutex> lock(m_lock);
    CloseLocked();
    OpenLocked(port);
}

void CTcpSocket::Open(unsigned short port) {
    std::lock_guard<std::mutex> lock(m_lock);
    OpenLocked(port);
}

void CTcpSocket::Close() {
    std::lock_guard<std::mutex> lock(m_lock);
    CloseLocked();
}

void CTcpSocket::SetAccept(const TAccept& accept) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_accept = accept;
}

bool CTcpSocket::IsOpen() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_open;
}

void CTcpSocket::OpenLocked(unsigned short port) {
    if (m_open) {
        return;
    }
    m_listener = TcpListen(port);
    m_open = m_listener >= 0;
}

void CTcpSocket::CloseLocked() {
    if (!m_open) {
        return;
    }
    m_open = false;
    ::close(m_listener);
    m_listener = -1;
}

void CTcpSocket::Execute() {
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stop.load()) {
        int accepted = m_open ? ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC) : -1;
        if (accepted >= 0) {
            if (m_accept) {
                // The connection starts its own thread; one the callback does
                // not keep is destroyed when the call returns.
                m_accept(std::make_unique<CTcpConnection>(&accepted));
            } else {
                ::close(accepted);
            }
        }
        // Waiting releases the lock, so Open, Close and SetPort get in.
        m_wake.wait_for(lock, kTcpAcceptPass, [this] { return m_stop.load(); });
    }
    CloseLocked();
}
