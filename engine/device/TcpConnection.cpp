#include "engine/device/TcpConnection.h"

#include "app/App.h"

#include <SDL_net.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

// The readiness wait of one pass; Stop and a full buffer cut it short.
constexpr int kTcpReceiveWaitMs = 50;
// Bytes taken by one read; a stream arrives in such chunks at most.
constexpr size_t kTcpReadChunk = 64 * 1024;
constexpr TLogLevel kTcpLogError = 1;
constexpr const char* kTcpLogSource = "TcpConnection";

// A peer that names no single host: nothing to connect to.
bool TcpIsNoHost(const CIpAddress& peer) {
    return peer.GetIp() == INADDR_ANY || peer.GetIp() == INADDR_NONE;
}

// Writes and reads on the socket must never wait for the peer.
void TcpMakeNonBlocking(int socket) {
    const int flags = fcntl(socket, F_GETFL, 0);
    if (flags >= 0) {
        fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    }
}

// Link commands are small and wanted at once.
void TcpMakeImmediate(int socket) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// A socket whose connect has begun, or -1 when it failed at once; *connected
// tells whether it is already complete.
int TcpStartConnect(const CIpAddress& peer, bool* connected) {
    *connected = false;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return -1;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(peer.GetIp());
    address.sin_port = htons(peer.GetPort());
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        *connected = true;
        TcpMakeImmediate(socket);
        return socket;
    }
    if (errno == EINPROGRESS || errno == EINTR) {
        return socket;
    }
    ::close(socket);
    return -1;
}

bool TcpWouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

} // namespace

void CTcpConnection::StartNet() {
    static std::once_flag started;
    std::call_once(started, [] { SDLNet_Init(); });
}

CTcpConnection::CTcpConnection(const CIpAddress& peer) : m_peer(peer) {
    if (!TcpIsNoHost(peer)) {
        bool connected = false;
        const int socket = TcpStartConnect(peer, &connected);
        (connected ? m_socket : m_connecting) = socket;
    }
    Start();
}

CTcpConnection::CTcpConnection(int* accepted) {
    if (accepted != nullptr && *accepted >= 0) {
        const int socket = *accepted;
        *accepted = -1;
        sockaddr_in address{};
        socklen_t size = sizeof address;
        if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            m_peer.SetIp(ntohl(address.sin_addr.s_addr));
            m_peer.SetPort(ntohs(address.sin_port));
        }
        TcpMakeNonBlocking(socket);
        m_socket = socket;
    }
    Start();
}

CTcpConnection::~CTcpConnection() {
    Stop();
    if (m_wake >= 0) {
        ::close(m_wake);
    }
}

void CTcpConnection::Start() {
    // Without it a stop waits for the end of the current pass.
    m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_thread = std::thread(&CTcpConnection::Execute, this);
    pthread_setname_np(m_thread.native_handle(), "CTcpConnection");
}

void CTcpConnection::Stop() {
    m_stop = true;
    Wake();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void CTcpConnection::Wake() {
    if (m_wake >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
    }
}

void CTcpConnection::Send(const std::string& bytes) {
    Queue(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void CTcpConnection::Send(const std::vector<unsigned char>& bytes) {
    Queue(bytes.data(), bytes.size());
}

void CTcpConnection::Queue(const unsigned char* bytes, std::size_t count) {
    if (count == 0) {
        return;
    }
    std::vector<unsigned char> piece(bytes, bytes + count);
    {
        std::lock_guard<std::mutex> lock(m_queue_lock);
        if (!m_overflow.load() && m_buffered + count <= c_max_buffered) {
            m_queue.push_back(std::move(piece));
            m_buffered += count;
            return;
        }
        // Bytes after a gap would corrupt the stream: nothing more goes out.
        // The thread lets go of what waits.
        m_overflow = true;
    }
    Wake();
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
    // A connect under way closes as soon as it opens, with on-close.
    if (IsConnected() || IsConnecting()) {
        m_close_request = true;
    }
}

bool CTcpConnection::Transmit() {
    const int socket = m_socket.load();
    for (;;) {
        if (m_sent == m_sending.size()) {
            // Freed once the lock is let go.
            std::vector<unsigned char> done;
            done.swap(m_sending);
            m_sent = 0;
            std::lock_guard<std::mutex> lock(m_queue_lock);
            m_buffered -= done.size();
            if (m_queue.empty()) {
                break;
            }
            m_sending = std::move(m_queue.front());
            m_queue.pop_front();
        }
        const ssize_t sent =
            ::send(socket, m_sending.data() + m_sent, m_sending.size() - m_sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            m_sent += static_cast<std::size_t>(sent);
        } else if (sent < 0 && TcpWouldBlock()) {
            break;
        } else {
            return false;
        }
    }
    m_transmitting = m_sent < m_sending.size();
    return true;
}

bool CTcpConnection::ReceiveWaiting(std::vector<unsigned char>& chunk) {
    const int socket = m_socket.load();
    const short writable = m_sent < m_sending.size() ? POLLOUT : 0;
    pollfd waits[2] = {{socket, static_cast<short>(POLLIN | writable), 0}, {m_wake, POLLIN, 0}};
    if (::poll(waits, 2, kTcpReceiveWaitMs) <= 0) {
        return true;
    }
    if ((waits[1].revents & POLLIN) != 0) {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t drained = ::read(m_wake, &count, sizeof count);
    }
    if ((waits[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
        return true;
    }
    const ssize_t got = ::recv(socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (got < 0 && TcpWouldBlock()) {
        return true;
    }
    if (got < 1) {
        return false;
    }
    Receive(std::vector<unsigned char>(chunk.begin(), chunk.begin() + got));
    return true;
}

void CTcpConnection::Complete() {
    const int socket = m_connecting.load();
    pollfd waits[2] = {{socket, POLLOUT, 0}, {m_wake, POLLIN, 0}};
    if (::poll(waits, 2, kTcpReceiveWaitMs) <= 0) {
        return;
    }
    if ((waits[1].revents & POLLIN) != 0) {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t drained = ::read(m_wake, &count, sizeof count);
    }
    if ((waits[0].revents & (POLLOUT | POLLHUP | POLLERR)) == 0) {
        return;
    }
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        error = errno;
    }
    if (error == 0) {
        TcpMakeImmediate(socket);
        // Connected before it stops connecting, so that no reader ever sees
        // neither.
        m_socket = socket;
        m_connecting = -1;
        return;
    }
    // Refused or unreachable: unconnected, as a connect that failed at once.
    m_close_request = false;
    m_connecting = -1;
    ::close(socket);
}

void CTcpConnection::Shutdown() {
    const int socket = m_socket.exchange(-1);
    if (socket < 0) {
        return;
    }
    ::close(socket);
    // Nothing of it can go any more; freed here rather than by the owner.
    std::vector<unsigned char>().swap(m_sending);
    m_sent = 0;
    std::deque<std::vector<unsigned char>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_queue_lock);
        dropped.swap(m_queue);
        m_buffered = 0;
    }
    m_transmitting = false;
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
    std::vector<unsigned char> chunk(kTcpReadChunk);
    while (!m_stop.load()) {
        if (IsConnecting()) {
            Complete();
            continue;
        }
        if (!IsConnected()) {
            // Nothing to serve until the owner lets go: sleep, do not spin.
            pollfd wait{m_wake, POLLIN, 0};
            ::poll(&wait, 1, kTcpReceiveWaitMs);
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t drained = ::read(m_wake, &count, sizeof count);
            continue;
        }
        if (m_overflow.exchange(false)) {
            CApp::Log(kTcpLogSource,
                      "Dropped the link to " + m_peer.GetString() + ": more than " + std::to_string(c_max_buffered) +
                          " bytes waited for the peer",
                      kTcpLogError);
            Shutdown();
            continue;
        }
        // A send the peer refuses, a read error and a reset all end the
        // connection.
        if (!Transmit() || !ReceiveWaiting(chunk) || m_close_request.exchange(false)) {
            Shutdown();
        }
    }
    if (const int socket = m_socket.exchange(-1); socket >= 0) {
        ::close(socket);
    }
    if (const int socket = m_connecting.exchange(-1); socket >= 0) {
        ::close(socket);
    }
}
