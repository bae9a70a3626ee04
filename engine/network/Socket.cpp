#include "engine/network/Socket.h"

#include <arpa/inet.h>

#include <vector>

namespace {

// The longest datagram, terminating zero included, that a receiver's packet
// of c_max_packet_size takes without reading it as cut.
constexpr size_t kSocketMaxDatagram = CBaseUdpServer::c_max_packet_size - 1;

} // namespace

CSocket::CSocket() {
    m_bind_address = c_no_bind_address;
}

CSocket::CSocket(unsigned int port) : CSocket() {
    SetPort(static_cast<unsigned short>(port));
    SetEnabled(true);
}

CSocket::~CSocket() {
    SetEnabled(false);
}

void CSocket::SetCallback(const TCallback& callback) {
    std::lock_guard<std::mutex> lock(m_callback_lock);
    m_callback = callback;
}

bool CSocket::Transmit(const CIpAddress& to, const std::string& text) {
    if (GetState() != udpRunning || text.size() + 1 > kSocketMaxDatagram) {
        return false;
    }
    std::vector<Uint8> datagram(text.begin(), text.end());
    datagram.push_back(0);
    UDPpacket packet{};
    packet.channel = -1;
    packet.data = datagram.data();
    packet.len = static_cast<int>(datagram.size());
    packet.maxlen = packet.len;
    packet.address.host = htonl(to.GetIp());
    packet.address.port = htons(to.GetPort());
    return SendPacket(&packet) > 0;
}

void CSocket::HandleIncomming(UDPpacket* packet) {
    TCallback callback;
    {
        std::lock_guard<std::mutex> lock(m_callback_lock);
        callback = m_callback;
    }
    if (!callback) {
        return;
    }
    CIpAddress from;
    from.SetIp(ntohl(packet->address.host));
    from.SetPort(ntohs(packet->address.port));
    callback(std::string(reinterpret_cast<const char*>(packet->data), static_cast<size_t>(packet->len)), from);
}
