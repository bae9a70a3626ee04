#include "SimDevice.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace {

// Get and set commands that share one property, as the protocol pairs them.
constexpr std::pair<uint16_t, uint16_t> c_sim_property_pairs[] = {
    {0, 1},     // GetMac, SetMac
    {163, 2},   // GetIp, SetIp
    {3, 4},     // GetSubnet, SetSubnet
    {5, 6},     // GetRouter, SetRouter
    {7, 8},     // GetOem, SetOem
    {11, 12},   // GetPcbSerial, SetPcbSerial
    {13, 14},   // GetDate, SetDate
    {15, 16},   // GetTime, SetTime
    {17, 18},   // GetLabel, SetLabel
    {19, 20},   // GetCalibration, SetCalibration
    {218, 219}, // GetMaster, SetMaster
    {234, 235}, // GetDhcp, SetDhcp
    {411, 412}, // GetNotes, SetNotes
};

constexpr uint8_t c_sim_filler = 0xEE;

sockaddr_in SimSocketAddress(const CIpAddress& address) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(address.GetIp());
    to.sin_port = htons(address.GetPort());
    return to;
}

CIpAddress SimAddressOf(const sockaddr_in& from) {
    CIpAddress address;
    address.SetIp(ntohl(from.sin_addr.s_addr));
    address.SetPort(ntohs(from.sin_port));
    return address;
}

} // namespace

int CSimDevice::BindFreePort(const CIpAddress& address) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return -1;
    }
    CIpAddress local = address;
    local.SetPort(0);
    const sockaddr_in at = SimSocketAddress(local);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

CSimDevice::CSimDevice(unsigned type, int socket, const CIpAddress& address)
    : m_type(type), m_socket(socket), m_address(address) {
    for (const auto& [get, set] : c_sim_property_pairs) {
        m_pairs[set] = get;
    }
}

CSimDevice::~CSimDevice() {
    for (int fd : {m_socket, m_other_port_socket, m_other_address_socket}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void CSimDevice::SetProperty(uint16_t getCommand, uint16_t index1, const CSimPayload& value) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_properties[{getCommand, index1}] = value;
}

bool CSimDevice::GetProperty(uint16_t getCommand, uint16_t index1, CSimPayload& value) const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto found = m_properties.find({getCommand, index1});
    if (found == m_properties.end()) {
        return false;
    }
    value = found->second;
    return true;
}

void CSimDevice::AddPropertyPair(uint16_t getCommand, uint16_t setCommand) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_pairs[setCommand] = getCommand;
}

void CSimDevice::SetHandler(uint16_t command, THandler handler) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_handlers[command] = std::move(handler);
}

bool CSimDevice::SetFaults(const CSimFaults& faults) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (faults.from_other_port && m_other_port_socket < 0) {
        m_other_port_socket = BindFreePort(m_address);
        if (m_other_port_socket < 0) {
            return false;
        }
    }
    if (!faults.from_address.empty() && faults.from_address != m_other_address) {
        CIpAddress other;
        if (!other.Parse(faults.from_address)) {
            return false;
        }
        const int fd = BindFreePort(other);
        if (fd < 0) {
            return false;
        }
        if (m_other_address_socket >= 0) {
            ::close(m_other_address_socket);
        }
        m_other_address_socket = fd;
        m_other_address = faults.from_address;
    }
    m_faults = faults;
    return true;
}

CSimFaults CSimDevice::GetFaults() const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_faults;
}

std::vector<CSimReceived> CSimDevice::GetReceived() const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_received;
}

std::size_t CSimDevice::GetReceivedCount() const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_received.size();
}

void CSimDevice::ClearReceived() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_received.clear();
}

bool CSimDevice::WaitForReceived(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::recursive_mutex> lock(m_lock);
    return m_arrived.wait_for(lock, timeout, [&] { return m_received.size() >= count; });
}

bool CSimDevice::WaitFor(const std::function<bool(const CSimReceived&)>& match, std::chrono::milliseconds timeout,
                         CSimReceived* found) const {
    std::unique_lock<std::recursive_mutex> lock(m_lock);
    const auto matched = [&] {
        const auto it = std::find_if(m_received.begin(), m_received.end(), match);
        if (it != m_received.end() && found != nullptr) {
            *found = *it;
        }
        return it != m_received.end();
    };
    return m_arrived.wait_for(lock, timeout, matched);
}

bool CSimDevice::GetUniverse(uint16_t index, std::vector<uint8_t>& levels) const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto found = m_universes.find(index);
    if (found == m_universes.end()) {
        return false;
    }
    levels = found->second;
    return true;
}

std::size_t CSimDevice::GetSentCount() const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_sent;
}

bool CSimDevice::SendTo(const CIpAddress& to, const std::vector<uint8_t>& datagram) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return Send(m_socket, SimSocketAddress(to), datagram);
}

bool CSimDevice::Send(int socket, const sockaddr_in& to, const std::vector<uint8_t>& bytes) {
    const ssize_t sent =
        ::sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    if (sent == static_cast<ssize_t>(bytes.size())) {
        ++m_sent;
        return true;
    }
    return false;
}

void CSimDevice::OnDatagram(const uint8_t* bytes, std::size_t size, const sockaddr_in& from) {
    CSimReceived entry;
    entry.bytes.assign(bytes, bytes + size);
    entry.source = SimAddressOf(from);
    entry.valid = CSimDatagram::ParseRequest(bytes, size, entry.datagram);

    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_last_sender = entry.source;
    m_has_sender = true;
    m_received.push_back(entry);
    m_arrived.notify_all();
    if (!entry.valid || entry.datagram.text) {
        return;
    }
    const CSimDatagram& request = entry.datagram;
    if (request.type == CSimDatagram::c_dmx_output_set_universe) {
        std::vector<uint8_t>& levels = m_universes[request.index1];
        levels = request.payload;
        levels.resize(std::size_t{request.length} * CSimDatagram::c_block_size);
        return;
    }
    std::vector<CSimDatagram> replies;
    Answer(request, replies);
    if (m_faults.silent) {
        return;
    }
    if (m_faults.drop_next > 0) {
        --m_faults.drop_next;
        return;
    }
    const auto due = std::chrono::steady_clock::now() + m_faults.delay;
    for (const CSimDatagram& reply : replies) {
        m_pending.push_back({due, GetReplySocket(), from, Distort(reply.Build())});
    }
    SendDueLocked(std::chrono::steady_clock::now());
}

void CSimDevice::Answer(const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
    const auto handler = m_handlers.find(request.type);
    if (handler != m_handlers.end()) {
        handler->second(*this, request, replies);
        return;
    }
    if (IsSet(request.type)) {
        CSimPayload value = CSimPayload::Bytes(request.payload, request.form);
        m_properties[{GetFor(request.type), request.index1}] = value;
    } else {
        const auto found = m_properties.find({request.type, request.index1});
        if (found != m_properties.end()) {
            const CSimPayload& value = found->second;
            CSimDatagram reply;
            if (value.form == sfExtended) {
                reply = CSimDatagram::Extended(request.type, request.index1, value.bytes);
            } else if (value.form == sfSector) {
                reply = CSimDatagram::Sector(request.type, request.index1, value.bytes);
                reply.index2 = request.index2;
                reply.index3 = request.index3;
            } else {
                reply = CSimDatagram::Plain(request.type, request.index1, request.index2, request.index3, value.bytes);
            }
            replies.push_back(reply);
            return;
        }
    }
    // A set, and any command the device keeps nothing for, is echoed as it came.
    replies.push_back(request);
}

uint16_t CSimDevice::GetFor(uint16_t command) const {
    const auto found = m_pairs.find(command);
    return found != m_pairs.end() ? found->second : command;
}

bool CSimDevice::IsSet(uint16_t command) const {
    return m_pairs.count(command) != 0;
}

std::vector<uint8_t> CSimDevice::Distort(std::vector<uint8_t> bytes) const {
    if (m_faults.length_byte >= 0 && bytes.size() >= CSimDatagram::c_header_size) {
        bytes[8] = static_cast<uint8_t>(m_faults.length_byte);
    }
    if (m_faults.truncate_to >= 0) {
        bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(m_faults.truncate_to)));
    }
    const std::size_t oversize = std::min(m_faults.oversize_to, c_max_datagram);
    if (oversize > bytes.size()) {
        bytes.resize(oversize, c_sim_filler);
    }
    return bytes;
}

int CSimDevice::GetReplySocket() const {
    if (!m_faults.from_address.empty() && m_other_address_socket >= 0) {
        return m_other_address_socket;
    }
    if (m_faults.from_other_port && m_other_port_socket >= 0) {
        return m_other_port_socket;
    }
    return m_socket;
}

void CSimDevice::SendDue(std::chrono::steady_clock::time_point now) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    SendDueLocked(now);
}

void CSimDevice::SendDueLocked(std::chrono::steady_clock::time_point now) {
    std::vector<CPending> later;
    for (CPending& pending : m_pending) {
        if (pending.due <= now) {
            Send(pending.socket, pending.to, pending.bytes);
        } else {
            later.push_back(std::move(pending));
        }
    }
    m_pending.swap(later);
}

bool CSimDevice::HasPending() const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return !m_pending.empty();
}

bool CSimDevice::Push(const CSimDatagram& reply) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_has_sender && Send(m_socket, SimSocketAddress(m_last_sender), reply.Build());
}

CIpAddress CSimDevice::GetLastSender() const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_last_sender;
}

void CSimDevice::SetIdentity(const CSimIdentity& identity) {
    SetProperty(205, 0, CSimPayload::Bytes(identity.Build()));
}

namespace {

constexpr uint16_t c_sim_get_master = 218;
constexpr uint16_t c_sim_set_master = 219;

CSimDatagram SimMasterReply(uint16_t type, const CIpAddress& master) {
    const uint32_t ip = master.GetIp();
    return CSimDatagram::Plain(type, 0, 0, 0,
                               CSimPayload::Ip(static_cast<uint8_t>(ip >> 24), static_cast<uint8_t>(ip >> 16),
                                               static_cast<uint8_t>(ip >> 8), static_cast<uint8_t>(ip),
                                               master.GetPort())
                                   .bytes);
}

} // namespace

void CSimDevice::EnableMaster() {
    SetHandler(
        c_sim_set_master, [](CSimDevice& device, const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
            if (request.payload.empty()) {
                device.m_master = device.m_last_sender;
            } else if (std::all_of(request.payload.begin(), request.payload.end(), [](uint8_t b) { return b == 0; })) {
                device.m_master = CIpAddress();
            }
            replies.push_back(SimMasterReply(c_sim_set_master, device.m_master));
        });
    SetHandler(c_sim_get_master, [](CSimDevice& device, const CSimDatagram&, std::vector<CSimDatagram>& replies) {
        replies.push_back(SimMasterReply(c_sim_get_master, device.m_master));
    });
}

CIpAddress CSimDevice::GetMaster() const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_master;
}
