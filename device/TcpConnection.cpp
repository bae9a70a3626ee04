#include "device/TcpConnection.h"

#include <SDL_net.h>
#include <arpa/inet.h>
#include <pthread.h>

#include <algorithm>
#include <chrono>

namespace {

// The readiness wait of one pass; it also bounds how long a stop waits.
constexpr Uint32 kTcpReceiveWaitMs = 50;
// Bytes taken by one read; a stream arrives in such chunks at most.
constexpr size_t kTcpReadChunk = 64 * 1024;
// Bytes given to one send, so that a stop is seen between pieces of a large
// queue.
constexpr size_t kTcpSendPiece = 1024 * 1024;

// A peer that names no single host: SDL_net would open a listener for it.
bool TcpIsNoHost(const CIpAddress& peer) {
    return peer.GetIp() == INADDR_ANY || peer.GetIp() == INADDR_NONE;
}

} // namespace

void CTcpConnection::StartNet() {
    static std::once_flag started;
    std::call_once(started, [] { SDLNet_Init(); });
}

CTcpConnection::CTcpConnection(const CIpAddress& peer) : m_peer(peer) {
    StartNet();
    if (!TcpIsNoHost(peer)) {
        IPaddress address{};
        address.host = htonl(peer.GetIp());
        address.port = htons(peer.GetPort());
        m_socket = SDLNet_TCP_Open(&address);
    }
    Start();
}

CTcpConnection::CTcpConnection(_TCPsocket** accepted) {
    StartNet();
    if (accepted != nullptr && *accepted != nullptr) {
        m_socket = *accepted;
        *accepted = nullptr;
        if (const IPaddress* address = SDLNet_TCP_GetPeerAddress(m_socket.load())) {
            m_peer.SetIp(ntohl(address->host));
            m_peer.SetPort(ntohs(address->port));
        }
    }
    Start();
}

CTcpConnection::~CTcpConnection() {
    Stop();
}

void CTcpConnection::Start() {
    m_thread = std::thread(&CTcpConnection::Execute, this);
    pthread_setname_np(m_thread.native_handle(), "CTcpConnection");
}

void CTcpConnection::Stop() {
    {
        std::lock_guard<std::mutex> lock(m_idle_lock);
        m_stop = true;
    }
    m_idle.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void CTcpConnection::Send(const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_queue_lock);
    m_queue.insert(m_queue.end(), bytes.begin(), bytes.end());
}

void CTcpConnection::Send(const std::vector<unsigned char>& bytes) {
    std::lock_guard<std::mutex> lock(m_queue_lock);
    m_queue.insert(m_queue.end(), bytes.begin(), bytes.end());
}

void CTcpConnection::Receive(const std::vector<unsigned char>& bytes) const {
    TOnReceive onReceive;
    {
        std::lock_guard<std::mutex> lock(m_callback_lock);
        onReceive = m_on_receive;
    }
    if (onReceive) {
        onReceive(bytes);
    }
}

void CTcpConnection::SetOnClose(const TOnClose& onClose) {
    std::lock_guard<std::mutex> lock(m_callback_lock);
    m_on_close = onClose;
}

void CTcpConnection::SetOnReceive(const TOnReceive& onReceive) {
    std::lock_guard<std::mutex> lock(m_callback_lock);
    m_on_receive = onReceive;
}

void CTcpConnection::Close() {
    if (IsConnected()) {
        m_close_request = true;
    }
}

bool CTcpConnection::Transmit() {
    std::vector<unsigned char> bytes;
    {
        std::lock_guard<std::mutex> lock(m_queue_lock);
        bytes.swap(m_queue);
    }
    if (bytes.empty()) {
        return true;
    }
    m_transmitting = true;
    bool sent = true;
    for (size_t at = 0; sent && at < bytes.size() && !m_stop.load(); at += kTcpSendPiece) {
        const int piece = static_cast<int>(std::min(kTcpSendPiece, bytes.size() - at));
        sent = SDLNet_TCP_Send(m_socket.load(), bytes.data() + at, piece) == piece;
    }
    m_transmitting = false;
    return sent;
}

bool CTcpConnection::ReceiveWaiting(void* set, std::vector<unsigned char>& chunk) {
    auto* sockets = static_cast<SDLNet_SocketSet>(set);
    TCPsocket socket = m_socket.load();
    if (SDLNet_CheckSockets(sockets, kTcpReceiveWaitMs) <= 0 || !SDLNet_SocketReady(socket)) {
        return true;
    }
    const int got = SDLNet_TCP_Recv(socket, chunk.data(), static_cast<int>(chunk.size()));
    if (got < 1) {
        return false;
    }
    Receive(std::vector<unsigned char>(chunk.begin(), chunk.begin() + got));
    return true;
}

void CTcpConnection::Shutdown(void* set) {
    TCPsocket socket = m_socket.exchange(nullptr);
    if (socket == nullptr) {
        return;
    }
    if (set != nullptr) {
        SDLNet_TCP_DelSocket(static_cast<SDLNet_SocketSet>(set), socket);
    }
    SDLNet_TCP_Close(socket);
    TOnClose onClose;
    {
        std::lock_guard<std::mutex> lock(m_callback_lock);
        onClose = m_on_close;
    }
    if (onClose) {
        onClose();
    }
}

void CTcpConnection::Execute() {
    SDLNet_SocketSet set = SDLNet_AllocSocketSet(1);
    if (set == nullptr || SDLNet_TCP_AddSocket(set, m_socket.load()) < 0) {
        if (set != nullptr) {
            SDLNet_FreeSocketSet(set);
        }
        // Without a set nothing could be received: the connection ends here.
        Shutdown(nullptr);
        SDL_TLSCleanup();
        return;
    }
    std::vector<unsigned char> chunk(kTcpReadChunk);
    while (!m_stop.load()) {
        if (!IsConnected()) {
            // Nothing to serve until the owner lets go: sleep, do not spin.
            std::unique_lock<std::mutex> lock(m_idle_lock);
            m_idle.wait_for(lock, std::chrono::milliseconds(kTcpReceiveWaitMs), [this] { return m_stop.load(); });
            continue;
        }
        // A send the peer does not take, a read error and a reset all end
        // the connection.
        if (!Transmit() || !ReceiveWaiting(set, chunk) || m_close_request.exchange(false)) {
            Shutdown(set);
        }
    }
    if (TCPsocket socket = m_socket.exchange(nullptr)) {
        SDLNet_TCP_DelSocket(set, socket);
        SDLNet_TCP_Close(socket);
    }
    SDLNet_FreeSocketSet(set);
    // SDL_net's errors live in SDL's storage for this thread, which SDL frees
    // only for its own threads.
    SDL_TLSCleanup();
}
