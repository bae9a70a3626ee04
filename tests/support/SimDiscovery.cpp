/*
 * Answers UDP identify requests on behalf of the simulated devices. The constructor opens a socket
 * on a port the system picks and starts a thread; the thread counts each datagram and, for an
 * exact request, sends one reply per device back to the sender. Tests set replies and read
 * counters from their own threads, so both sit behind m_lock, and m_arrived wakes a waiting test
 * when a counter moves.
 */
#include "SimDiscovery.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// Longest sleep before the thread looks at m_quit again, so it also bounds how long the destructor
// waits for an idle thread.
constexpr int c_sim_discovery_wait_ms = 20;

// The first label the program accepts for each device type.
constexpr const char* c_sim_discovery_labels[] = {
    "Vennix1",       "Bramble1",  "Quillon", "Dorrit",   "Skarn-1",        "Skarn-2",
    "Trellis",       "Vennix2",   "Welkin",  "Bramble2", "Bramble2Tester", "TrellisTester",
    "Vennix2Tester", "PennantPi", "Vennix3", "Quillon2", "Ombra",          "OmbraTester",
};

} // namespace

CSimDiscovery::CSimDiscovery(CDeviceSimulator& simulator, bool allAddresses) : m_simulator(simulator) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return;
    }
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(allAddresses ? INADDR_ANY : INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    // The port in at is still 0, so bind lets the system choose a free one and getsockname reads
    // back which. On failure m_socket stays -1 and no thread starts.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
        ::close(fd);
        return;
    }
    // Run reads m_socket, so it must be set before the thread starts.
    m_socket = fd;
    m_port = ntohs(at.sin_port);
    m_thread = std::thread([this] { Run(); });
}

CSimDiscovery::~CSimDiscovery() {
    m_quit = true;
    // The join comes before the close because Run polls and reads the descriptor until it ends.
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_socket >= 0) {
        ::close(m_socket);
    }
}

std::string CSimDiscovery::DefaultLabel(unsigned type) {
    return type < std::size(c_sim_discovery_labels) ? c_sim_discovery_labels[type] : "";
}

void CSimDiscovery::SetReply(const CSimDevice* device, const std::string& label, const std::string& version) {
    std::lock_guard<std::mutex> lock(m_lock);
    CReply& reply = m_replies[device];
    reply.label = label;
    reply.version = version;
    // A text set earlier would otherwise still win over the new label and version.
    reply.text.clear();
}

void CSimDiscovery::SetReplyText(const CSimDevice* device, const std::string& text) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_replies[device].text = text;
}

std::string CSimDiscovery::GetReplyText(const CSimDevice* device) const {
    std::lock_guard<std::mutex> lock(m_lock);
    CReply reply;
    reply.label = DefaultLabel(device->GetType());
    const auto found = m_replies.find(device);
    if (found != m_replies.end()) {
        reply = found->second;
    }
    if (!reply.text.empty()) {
        return reply.text;
    }
    const CIpAddress address = device->GetAddress();
    return "<orvel_identify label=\"" + reply.label + "\"><ip>" + address.GetV4() + "</ip><port>" +
           std::to_string(address.GetPort()) + "</port><version>" + reply.version + "</version></orvel_identify>";
}

size_t CSimDiscovery::GetRequestCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_requests;
}

size_t CSimDiscovery::GetOtherCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_others;
}

// The count is the total since construction, so a count already reached returns true at once. A
// request is counted before it is answered, so true does not mean that the replies have gone out.
bool CSimDiscovery::WaitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_arrived.wait_for(lock, timeout, [&] { return m_requests >= count; });
}

void CSimDiscovery::Answer(const CIpAddress& to) {
    for (unsigned i = 0; i < m_simulator.GetCount(); ++i) {
        CSimDevice* device = m_simulator.GetDevice(i);
        const std::string text = GetReplyText(device);
        device->SendTo(to, std::vector<uint8_t>(text.begin(), text.end()));
    }
}

void CSimDiscovery::Run() {
    std::vector<uint8_t> buffer(65536);
    const size_t request = std::strlen(c_request);
    while (!m_quit) {
        pollfd fd{m_socket, POLLIN, 0};
        if (::poll(&fd, 1, c_sim_discovery_wait_ms) <= 0) {
            continue;
        }
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t got =
            ::recvfrom(m_socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
        if (got < 0) {
            continue;
        }
        // The length must match too: the 14 request characters with a trailing zero byte make 15
        // bytes and count as other.
        const bool identify =
            static_cast<size_t>(got) == request && std::memcmp(buffer.data(), c_request, request) == 0;
        {
            // Released before Answer runs, since GetReplyText takes the same non-recursive mutex.
            std::lock_guard<std::mutex> lock(m_lock);
            ++(identify ? m_requests : m_others);
        }
        m_arrived.notify_all();
        if (identify) {
            CIpAddress to;
            to.SetIp(ntohl(from.sin_addr.s_addr));
            to.SetPort(ntohs(from.sin_port));
            Answer(to);
        }
    }
}
