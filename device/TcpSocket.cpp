#include "device/TcpSocket.h"

#include "device/TcpConnection.h"

#include <SDL_net.h>
#include <pthread.h>

#include <chrono>

namespace {

// One accept per pass; a pending connection waits at most this long.
constexpr auto kTcpAcceptPass = std::chrono::milliseconds(25);

} // namespace

CTcpSocket::CTcpSocket(unsigned short port) : CTcpSocket(port, TAccept()) {}

CTcpSocket::CTcpSocket(unsigned short port, const TAccept& accept) : m_accept(accept) {
    CTcpConnection::StartNet();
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
    IPaddress address{};
    if (SDLNet_ResolveHost(&address, nullptr, port) != 0) {
        return;
    }
    m_listener = SDLNet_TCP_Open(&address);
    m_open = m_listener != nullptr;
}

void CTcpSocket::CloseLocked() {
    if (!m_open) {
        return;
    }
    m_open = false;
    SDLNet_TCP_Close(m_listener);
    m_listener = nullptr;
}

void CTcpSocket::Execute() {
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stop.load()) {
        TCPsocket accepted = m_open ? SDLNet_TCP_Accept(m_listener) : nullptr;
        if (accepted != nullptr) {
            if (m_accept) {
                // The connection starts its own thread; one the callback does
                // not keep is destroyed when the call returns.
                m_accept(std::make_unique<CTcpConnection>(&accepted));
            } else {
                SDLNet_TCP_Close(accepted);
            }
        }
        // Waiting releases the lock, so Open, Close and SetPort get in.
        m_wake.wait_for(lock, kTcpAcceptPass, [this] { return m_stop.load(); });
    }
    CloseLocked();
    // SDL_net reports errors (an accept with nothing pending is one) in
    // SDL's storage for this thread, which SDL frees only for its own threads.
    SDL_TLSCleanup();
}
