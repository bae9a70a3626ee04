/*
 * Runs one UDP socket on a thread of its own, driven by the state in m_state. SetEnabled starts
 * and joins that thread; Execute takes it from opening, through Initialize, to running, where
 * RunOnce sleeps in poll until a datagram, a wake-up or the timer is due. A port change sends a
 * running server through reopening and back to opening. Other threads set an atomic first and then
 * write to the eventfd m_wake, so the woken loop finds the change. Socket and receive packet are
 * created and released on the server thread, and Close ends each run.
 */
#include "engine/network/BaseUdpServer.h"

#include "app/App.h"
#include "engine/common/Options.h"
#include "engine/network/BaseUdpMutex.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>

std::atomic<bool> CBaseUdpServer::i_servers_allowed{true};

namespace {

// Opening and fallback messages are informative; a server that cannot
// receive is an error.
constexpr TLogLevel kUdpServerLogInfo = 1;
constexpr TLogLevel kUdpServerLogError = 0;
// How often an unknown address lets the interfaces' addresses be read again.
constexpr uint64_t kUdpServerLocalRereadMs = 1000;

// Milliseconds of the steady clock, so that setting the system time neither stalls the timer nor
// makes it fire early.
uint64_t UdpServerTicks() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The address in network order; false when the text names no IPv4 host.
bool UdpServerResolve(const std::string& text, uint32_t& address) {
    std::lock_guard<std::mutex> lock(CBaseUdpMutex::GetMutex());
    in_addr numeric{};
    // Numeric text is settled here without a name lookup, which could block while the lock is
    // held.
    if (inet_pton(AF_INET, text.c_str(), &numeric) == 1) {
        address = numeric.s_addr;
        return true;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        return false;
    }
    // The AF_INET hint makes this cast valid. Only the first result is used, and it must be copied
    // before the list is freed.
    address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return true;
}

// The IPv4 addresses of this host's interfaces, network order.
std::vector<uint32_t> UdpServerInterfaceAddresses() {
    std::vector<uint32_t> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return addresses;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr, and other families use another
        // layout, so both are passed over.
        if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET) {
            addresses.push_back(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr);
        }
    }
    freeifaddrs(list);
    return addresses;
}

} // namespace

CBaseUdpServer::CBaseUdpServer() = default;

// The derived part is already destroyed here, so a thread still running could no longer reach the
// derived hooks.
CBaseUdpServer::~CBaseUdpServer() {
    SetEnabled(false);
}

void CBaseUdpServer::SetPort(unsigned short port) {
    if (port == 0 || port == m_port.load()) {
        return;
    }
    m_port = port;
    TUdpState running = udpRunning;
    // Only a running server is moved to reopening, and the exchange does so without overwriting a
    // state set meanwhile. A closed server just keeps the number for its next opening.
    if (m_state.compare_exchange_strong(running, udpReopen)) {
        Wake();
    }
}

void CBaseUdpServer::SetEnabled(bool enabled) {
    if (enabled) {
        // A thread that ended by itself, as after a failed opening, is still joinable, so such a
        // server must be disabled before it can be enabled again. The global switch is looked at
        // only here and does not stop a running server.
        if (m_thread.joinable() || !i_servers_allowed.load()) {
            return;
        }
        // Cleared before the thread exists rather than by the thread, which could otherwise erase
        // a stop requested right after the start.
        m_stop = false;
        if (m_wake < 0) {
            m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        }
        m_thread = std::thread(&CBaseUdpServer::ThreadHandler, this);
        pthread_setname_np(m_thread.native_handle(), "CBaseUdpServer");
        return;
    }
    m_stop = true;
    if (m_thread.joinable()) {
        // The stop flag is set before this wake-up, because an idle server sleeps in poll without
        // a timeout and join would wait for it.
        Wake();
        m_thread.join();
    }
    // Closed only after the join, since the server thread polls this descriptor until it ends.
    if (m_wake >= 0) {
        ::close(m_wake);
        m_wake = -1;
    }
}

void CBaseUdpServer::SetUpdateRate(unsigned short hertz) {
    if (hertz == 0) {
        return;
    }
    // Whole milliseconds, rounded down: 40 Hz gives 25 and 44 Hz gives 22. Above 1000 Hz the
    // result is 0, which would leave the timer no pause, so the old period stays.
    const unsigned period = 1000u / hertz;
    if (period != 0 && period != m_update_period) {
        m_update_period = static_cast<unsigned short>(period);
    }
}

void CBaseUdpServer::SetState(TUdpState state) {
    if (state > udpFailed || state == m_state.load()) {
        return;
    }
    m_state = state;
    if (state == udpClosed || state == udpFailed) {
        m_own_address = 0xFFFFFFFFu;
    }
}

uint32_t CBaseUdpServer::GetIP() const {
    return ntohl(m_own_address.load());
}

// The socket itself is bound to all interfaces in OpenSocket; this text is what Initialize
// resolves into the address that GetIP reports.
std::string CBaseUdpServer::GetIpToBindTo() const {
    if (!m_bind_address.empty()) {
        return m_bind_address;
    }
    const uint32_t ip = CApp::GetItemIpAddress(0).GetIp();
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", (ip >> 24) & 0xFFu, (ip >> 16) & 0xFFu, (ip >> 8) & 0xFFu,
                  ip & 0xFFu);
    return text;
}

void CBaseUdpServer::SetDropOwnDatagrams(bool drop) {
    if (!drop) {
        m_sent.reset();
    } else if (m_sent == nullptr) {
        m_sent = std::make_unique<CSentDatagrams>();
    }
}

int CBaseUdpServer::SendPacket(UDPpacket* packet) const {
    // Read once, so that the check and the send use the same descriptor.
    const int socket = m_socket;
    if (packet == nullptr || socket < 0 || packet->len < 0) {
        return 0;
    }
    // Before it leaves: on this host the copy is back at once.
    if (m_sent != nullptr) {
        m_sent->Record(packet->data, static_cast<size_t>(packet->len), UdpServerTicks());
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = packet->address.host;
    to.sin_port = packet->address.port;
    const ssize_t sent = ::sendto(socket, packet->data, static_cast<size_t>(packet->len), MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr*>(&to), sizeof to);
    // A datagram goes out whole or not at all. An empty one counts as sent too, since sendto then
    // returns 0, equal to its length.
    return sent == packet->len ? 1 : 0;
}

bool CBaseUdpServer::IsOwnDatagram(uint32_t host, uint16_t port, const unsigned char* data, size_t length) {
    // The cheap tests come first, so the interface list and the sent record are consulted only for
    // datagrams from the server's own port number.
    return m_sent != nullptr && port == htons(m_port.load()) && IsLocalAddress(host) &&
           m_sent->Matches(data, length, UdpServerTicks());
}

bool CBaseUdpServer::IsLocalAddress(uint32_t host) {
    if ((ntohl(host) >> 24) == 127) {
        return true;
    }
    const auto known = [this, host] {
        return std::find(m_local_addresses.begin(), m_local_addresses.end(), host) != m_local_addresses.end();
    };
    if (known()) {
        return true;
    }
    const uint64_t now = UdpServerTicks();
    // Tick 0 means never read. After a read at 5000, an unknown address at 5400 is refused from
    // the old list, while one at 6000 causes a new read.
    if (m_local_read_tick != 0 && now < m_local_read_tick + kUdpServerLocalRereadMs) {
        return false;
    }
    m_local_addresses = UdpServerInterfaceAddresses();
    m_local_read_tick = now;
    return known();
}

void CBaseUdpServer::TakeForcedBindAddress(const COptions* options) {
    // When the options force nothing, an address set earlier stays in place.
    if (options != nullptr && options->GetForceBindIp()) {
        m_bind_address = options->GetBindIp();
    }
}

// Reverses the byte order whatever the host's own order is: 0x11223344 becomes 0x44332211.
unsigned int CBaseUdpServer::SwapBytes(unsigned int value) const {
    return __builtin_bswap32(value);
}

int CBaseUdpServer::ThreadHandler(void* server) {
    static_cast<CBaseUdpServer*>(server)->Execute();
    return 0;
}

int CBaseUdpServer::OpenSocket(unsigned short port) const {
    // Non-blocking, because ReceiveWaiting reads until the queue is empty and would otherwise hang
    // on the read after the last datagram.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return -1;
    }
    const int on = 1;
    // Art-Net and the touch panels answer to broadcast addresses.
    setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    // Must come before bind, which is where address reuse is decided.
    if (m_reuse_address) {
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    }
    if (m_own_groups_only) {
        const int off = 0;
        setsockopt(fd, IPPROTO_IP, IP_MULTICAST_ALL, &off, sizeof off);
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool CBaseUdpServer::OpenWithFallback() {
    const unsigned short wanted = m_port.load();
    m_socket = OpenSocket(wanted);
    if (m_socket >= 0) {
        return true;
    }
    // Port 0 lets the system pick a free port, so a taken port costs the server its number but not
    // its service.
    m_socket = OpenSocket(0);
    if (m_socket < 0) {
        return false;
    }
    sockaddr_in local{};
    socklen_t size = sizeof local;
    if (getsockname(m_socket, reinterpret_cast<sockaddr*>(&local), &size) == 0) {
        const unsigned short chosen = ntohs(local.sin_port);
        CApp::Log("CBaseUdpServer", "Can't open port " + std::to_string(wanted) + ", using " + std::to_string(chosen),
                  kUdpServerLogInfo);
        // Stored so that GetPort and IsOwnDatagram work with the port really in use; a later
        // reopening asks for this one as well.
        m_port = chosen;
    }
    return true;
}

void CBaseUdpServer::Initialize() {
    if (m_state.load() == udpOpening) {
        const std::string text = GetIpToBindTo();
        uint32_t address = 0;
        const bool opened = OpenWithFallback();
        // The text must resolve even though the socket is already open; if it does not, the socket
        // is given back and the server counts as failed.
        if (!opened || !UdpServerResolve(text, address)) {
            ReleaseSocket();
            SetState(udpFailed);
            // Ends the loop in Execute; there is no retry until the server is disabled and enabled
            // again.
            m_stop = true;
        } else {
            CApp::Log("CBaseUdpServer", "Using IP: " + text + " port: " + std::to_string(m_port.load()),
                      kUdpServerLogInfo);
            m_packet = SDLNet_AllocPacket(c_max_packet_size);
            if (m_packet == nullptr) {
                // Without it no datagram could be handed on.
                CApp::Log("CBaseUdpServer", "No receive packet for port " + std::to_string(m_port.load()),
                          kUdpServerLogError);
                m_stop = true;
            } else {
                m_own_address = address;
                // Set after the packet and the own address, so that whoever sees the running state
                // finds both ready.
                m_state = udpRunning;
            }
        }
    }
    // Runs after a failed opening too, so an override must check the state or the socket before
    // using them.
    AfterInitialize();
}

void CBaseUdpServer::ReleaseSocket() {
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    if (m_packet != nullptr) {
        SDLNet_FreePacket(m_packet);
        m_packet = nullptr;
    }
}

void CBaseUdpServer::Close() {
    // The hook comes before the release so that it can still use the socket. After a failed
    // opening the socket is already gone and GetSocket returns -1.
    OnCloseSocket();
    ReleaseSocket();
    // A failed opening stays visible until the server is enabled again.
    if (m_state.load() != udpClosed && m_state.load() != udpFailed) {
        m_state = udpClosed;
    }
    m_own_address = 0xFFFFFFFFu;
}

void CBaseUdpServer::Wake() const {
    if (m_wake >= 0) {
        // The eventfd adds up what is written: three wake-ups before the thread looks make a count
        // of 3, which a single read clears.
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
    }
}

void CBaseUdpServer::WakeIdleTimer() const {
    // The exchange lets just one of several simultaneous callers write the wake-up, and none when
    // the timer is not idle.
    if (m_timer_idle.exchange(false)) {
        Wake();
    }
}

void CBaseUdpServer::RequestTimer() const {
    // Both flags are set before the wake-up, so the woken thread finds the request and does not go
    // back to an endless sleep.
    m_timer_requested = true;
    m_timer_idle = false;
    Wake();
}

void CBaseUdpServer::TakeRequest(uint64_t& nextTimer, uint64_t now) {
    // The plain load spares the costlier exchange when there is no request, the usual case on each
    // pass. The exchange then takes several requests as one.
    if (!m_timer_requested.load(std::memory_order_relaxed) || !m_timer_requested.exchange(false)) {
        return;
    }
    const unsigned period = m_update_period;
    // With a period of 25 and a last run at 1000 the earliest tick is 1000 + 25 - 3 = 1022: a
    // request at 1010 waits until then, one at 1030 runs at once. Before the first run there is
    // nothing to keep a distance from.
    const uint64_t earliest = m_last_timer != 0 ? m_last_timer + period - period / 8 : now;
    nextTimer = std::max(now, earliest);
    m_request_due = true;
}

unsigned CBaseUdpServer::SendFrames(std::span<const CFrameHandOver::SFrame> frames) const {
    const int socket = m_socket;
    if (socket < 0) {
        return 0;
    }
    if (m_sent != nullptr && !frames.empty()) {
        // Recorded before the first send, because a copy can return while later frames are still
        // going out.
        m_sent->Record(frames, UdpServerTicks());
    }
    // A show's frames go in a handful of calls; the arrays live on the stack.
    constexpr size_t kChunk = 32;
    sockaddr_in to[kChunk];
    iovec parts[kChunk];
    mmsghdr messages[kChunk];
    unsigned sent = 0;
    size_t next = 0;
    while (next < frames.size()) {
        // Seventy frames go out as 32, 32 and 6.
        const size_t count = std::min(kChunk, frames.size() - next);
        for (size_t i = 0; i < count; ++i) {
            const CFrameHandOver::SFrame& frame = frames[next + i];
            to[i] = sockaddr_in{};
            to[i].sin_family = AF_INET;
            to[i].sin_addr.s_addr = frame.host;
            to[i].sin_port = frame.port;
            // iovec has no const form; sending only reads the data.
            parts[i].iov_base = const_cast<unsigned char*>(frame.data);
            parts[i].iov_len = frame.length;
            messages[i] = mmsghdr{};
            messages[i].msg_hdr.msg_name = &to[i];
            messages[i].msg_hdr.msg_namelen = sizeof to[i];
            messages[i].msg_hdr.msg_iov = &parts[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        const int done = ::sendmmsg(socket, messages, static_cast<unsigned>(count), MSG_NOSIGNAL);
        // The call stops at the first frame that fails: that one is lost, as
        // a single send would lose it, and the rest go on.
        if (done <= 0) {
            ++next;
            continue;
        }
        sent += static_cast<unsigned>(done);
        // After a partial send, say 10 of 32, the next call starts at the eleventh frame. If that
        // one fails it comes first, the call returns -1 and only it is skipped.
        next += static_cast<size_t>(done);
    }
    return sent;
}

void CBaseUdpServer::ReceiveWaiting() {
    // Dropped own datagrams count towards the limit too. What is left in the queue makes the next
    // poll return at once, after the timer has had its turn.
    for (unsigned n = 0; n < c_max_packets_per_wake && !m_stop.load(); ++n) {
        sockaddr_in from{};
        socklen_t size = sizeof from;
        // MSG_TRUNC gives the datagram's real length, so that an overlong one
        // is seen as full rather than shorter than it was.
        const ssize_t got = ::recvfrom(m_socket, m_packet->data, static_cast<size_t>(m_packet->maxlen), MSG_TRUNC,
                                       reinterpret_cast<sockaddr*>(&from), &size);
        // Normally the queue is empty; any other receive error also ends this round, and poll
        // decides when to try again.
        if (got < 0) {
            return;
        }
        // A datagram of 3000 bytes is reported as 2048, the number of bytes actually stored, so
        // handlers do not read past the buffer.
        m_packet->len = got > m_packet->maxlen ? m_packet->maxlen : static_cast<int>(got);
        if (IsOwnDatagram(from.sin_addr.s_addr, from.sin_port, m_packet->data, static_cast<size_t>(m_packet->len))) {
            continue;
        }
        m_packet->address.host = from.sin_addr.s_addr;
        m_packet->address.port = from.sin_port;
        // SDL_net uses -1 for a packet that belongs to none of its bound channels.
        m_packet->channel = -1;
        m_packet->status = 0;
        HandleIncomming(m_packet);
    }
}

void CBaseUdpServer::RunOnce(uint64_t& nextTimer) {
    const uint64_t now = UdpServerTicks();
    TakeRequest(nextTimer, now);
    // A timer already due gives 0, so poll only looks for waiting datagrams and does not sleep.
    int wait = nextTimer > now ? static_cast<int>(nextTimer - now) : 0;
    // Without a wake-up a sleep could not end on a stop.
    if (m_timer_idle.load() && !m_request_due && m_wake >= 0) {
        wait = -1;
    }
    pollfd fds[2] = {{m_socket, POLLIN, 0}, {m_wake, POLLIN, 0}};
    // Without an eventfd only the socket is polled; the second entry keeps its revents of 0, so
    // the test below stays false.
    const int ready = ::poll(fds, m_wake >= 0 ? 2 : 1, wait);
    if (ready > 0 && (fds[1].revents & POLLIN) != 0) {
        uint64_t drained = 0;
        // The count must be cleared, or poll would report the eventfd at once on every later pass
        // and the thread would spin.
        [[maybe_unused]] const ssize_t read = ::read(m_wake, &drained, sizeof drained);
    }
    if (ready > 0 && (fds[0].revents & POLLIN) != 0) {
        ReceiveWaiting();
    }
    const uint64_t due = UdpServerTicks();
    // Looked at a second time for a request that arrived during the wait, so that it can still be
    // served in this pass.
    TakeRequest(nextTimer, due);
    // The state is read again because a handler or another thread may have asked for a reopening
    // meanwhile. An idle server woken by a datagram also runs its timer here if it is due.
    if (m_state.load() == udpRunning && due >= nextTimer) {
        const bool requested = m_request_due;
        m_request_due = false;
        m_last_timer = due;
        OnTimer();
        // Counted from the time it was due, not from now: the send and the
        // millisecond ticks would otherwise stretch every period and a 40 Hz
        // sender would send about 37 frames a second. A server that fell more
        // than a period behind starts afresh instead of sending a burst.
        const uint64_t after = UdpServerTicks();
        if (requested) {
            // With a period of 25, a requested run at 1000 puts the next unrequested one at 1050;
            // a further request brings it forward again.
            nextTimer = due + uint64_t{c_request_grace_periods} * m_update_period;
        } else {
            nextTimer += m_update_period;
        }
        // With a period of 25, a run due at 1000 that ends at 1040 would be due again at 1025,
        // already past, so the next is set to 1065.
        if (nextTimer <= after) {
            nextTimer = after + m_update_period;
        }
    }
}

void CBaseUdpServer::Execute() {
    if (m_state.load() != udpOpening) {
        m_state = udpOpening;
    }
    uint64_t nextTimer = 0;
    m_request_due = false;
    m_last_timer = 0;
    while (!m_stop.load()) {
        switch (m_state.load()) {
        case udpOpening:
            Initialize();
            // The first timer run comes a full period after opening, unless a request brings it
            // forward.
            nextTimer = UdpServerTicks() + m_update_period;
            break;
        case udpRunning:
            RunOnce(nextTimer);
            break;
        case udpReopen:
            // The hook sees the old socket while it is still open; the next pass then opens the
            // new port through Initialize.
            OnCloseSocket();
            ReleaseSocket();
            m_own_address = 0xFFFFFFFFu;
            m_state = udpOpening;
            break;
        default:
            // Only a state set from outside lands here; nothing to serve.
            m_stop = true;
            break;
        }
    }
    // A failure must survive the end of the loop, since Close keeps udpFailed but turns
    // udpStopping into udpClosed.
    if (m_state.load() != udpStopping && m_state.load() != udpFailed) {
        m_state = udpStopping;
    }
    Close();
}
