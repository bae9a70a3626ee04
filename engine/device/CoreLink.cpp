// The link of a device object: the queues, the acknowledgement rule and the
// link thread that sends and receives on the device's UDP socket.
#include "engine/device/Core.h"

#include "app/App.h"
#include "base/ByteOrder.h"
#include "base/DateAndTime.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/device/TcpConnection.h"

#include <SDL_net.h>

#include <algorithm>

namespace {

constexpr TCoreCommand c_core_link_polling[] = {dcGetMac, dcGetPcbSerial, dcGetDate, dcGetTime, dcOrvelDiscover};
const CVersion kCoreLinkRecorderModeFirmware(1, 24, 0);
const CVersion kCoreLinkFastUploadProtocol(0, 4, 0);
const CVersion kCoreLinkSetCountProtocol(0, 6, 0);
// Payload of 236 and 237: the MAC address, then the new address.
constexpr unsigned kCoreLinkBroadcastPayload = 10;
constexpr unsigned kCoreLinkMacSize = 6;

bool CoreLinkIsPolling(TCoreCommand type) {
    return std::find(std::begin(c_core_link_polling), std::end(c_core_link_polling), type) !=
           std::end(c_core_link_polling);
}

IPaddress CoreLinkAddress(uint32_t ip, uint16_t port) {
    IPaddress address{};
    SDLNet_Write32(ip, &address.host);
    SDLNet_Write16(port, &address.port);
    return address;
}

// One datagram; a send that finds no socket or no packet is dropped, and the
// head goes again on the next turn.
void CoreLinkSend(UDPsocket socket, const CCoreCommand& command, const IPaddress& to) {
    if (socket == nullptr) {
        return;
    }
    UDPpacket* packet = SDLNet_AllocPacket(CCoreCommand::c_max_datagram_size);
    if (packet == nullptr) {
        return;
    }
    packet->address = to;
    packet->len = static_cast<int>(command.ToDatagram(packet->data));
    SDLNet_UDP_Send(socket, -1, packet);
    SDLNet_FreePacket(packet);
}

} // namespace

void CCore::AddToOutgoingData(const CCoreCommand& command) {
    std::lock_guard<std::mutex> lock(m_outgoing_lock);
    if (CoreLinkIsPolling(command.type) &&
        std::find(m_outgoing.begin(), m_outgoing.end(), command) != m_outgoing.end()) {
        return;
    }
    m_outgoing.push_back(command);
}

void CCore::AddToOutgoingData(const std::vector<CCoreCommand>& commands) {
    std::lock_guard<std::mutex> lock(m_outgoing_lock);
    for (const CCoreCommand& command : commands) {
        if (ValidateCommandWithVersion(command)) {
            m_outgoing.push_back(command);
        }
    }
}

void CCore::AddToOutgoingDataOnce(const CCoreCommand& command) {
    std::lock_guard<std::mutex> lock(m_outgoing_lock);
    if (std::find(m_outgoing.begin(), m_outgoing.end(), command) == m_outgoing.end()) {
        m_outgoing.push_back(command);
    }
}

void CCore::ClearOutgoingData() {
    std::lock_guard<std::mutex> lock(m_outgoing_lock);
    m_outgoing.clear();
}

unsigned CCore::GetNumberOfOutgoingCommands() const {
    std::lock_guard<std::mutex> lock(m_outgoing_lock);
    return static_cast<unsigned>(m_outgoing.size());
}

std::vector<CCoreCommand> CCore::GetOutgoingData() const {
    std::lock_guard<std::mutex> lock(m_outgoing_lock);
    return {m_outgoing.begin(), m_outgoing.end()};
}

void CCore::AddToIncomingData(const CCoreCommand& reply) {
    std::lock_guard<std::mutex> lock(m_incoming_lock);
    m_incoming.push_back(reply);
}

void CCore::ReadIncomingData() {
    std::lock_guard<std::mutex> lock(m_incoming_lock);
    // Old Vennix3 firmware answers a backup with replies the model cannot take.
    const bool feedBackup =
        m_state == dsBackup && !(m_type == dtVennix3 && m_version_firmware.GetMajor() == 0) &&
        !(m_type == dtVennix3 && m_version_firmware.GetMajor() == 1 && m_version_firmware.GetMinor() <= 8);
    while (!m_incoming.empty()) {
        const CCoreCommand reply = m_incoming.front();
        m_incoming.pop_front();
        if (feedBackup) {
            m_backup.Feed(reply);
        } else {
            ParseIncomingData(reply);
        }
    }
}

void CCore::TakeReply(const CCoreCommand& reply) {
    // A reader that finds the queue drained must find every answer waiting,
    // so the reply is queued before its command leaves, under one lock.
    std::lock_guard<std::mutex> lock(m_incoming_lock);
    m_incoming.push_back(reply);
    RemoveFirstCommandIfMatchesReply(reply);
}

bool CCore::IsAcknowledgedBy(const CCoreCommand& head, const CCoreCommand& reply) const {
    if (head.type != reply.type || head.index1 != reply.index1) {
        return false;
    }
    if (CCoreCommand::IsExtendedSendCommand(reply.type) && reply.HasExtendedMarker()) {
        if (head.index2 == 0 || head.index2 != reply.index2) {
            return true;
        }
        const unsigned count = std::min<unsigned>(head.index2, CCoreCommand::c_data_size);
        return head.type == dcFirmwareVerify || std::equal(head.data, head.data + count, reply.data);
    }
    if (head.index2 != reply.index2 || head.index3 != reply.index3) {
        return false;
    }
    if (head.length == 0 || head.length != reply.length || head.type == dcFirmwareVerify) {
        return true;
    }
    const unsigned count = std::min<unsigned>(head.length, CCoreCommand::c_data_size);
    return std::equal(head.data, head.data + count, reply.data);
}

bool CCore::RemoveFirstCommandIfMatchesReply(const CCoreCommand& reply) {
    {
        std::lock_guard<std::mutex> lock(m_outgoing_lock);
        if (m_outgoing.empty() || !IsAcknowledgedBy(m_outgoing.front(), reply)) {
            return false;
        }
        m_outgoing.pop_front();
    }
    CDateAndTime now;
    if (CApp::ReadClock(now)) {
        SetTimeStamp(now.GetTime());
    }
    return true;
}

CTime CCore::GetTimeStamp() const {
    std::lock_guard<std::mutex> lock(m_outgoing_lock);
    return m_time_stamp;
}

void CCore::SetTimeStamp(const CTime& time) {
    std::lock_guard<std::mutex> lock(m_outgoing_lock);
    m_time_stamp = time;
}

void CCore::Write(_UDPsocket*& socket) {
    std::lock_guard<std::mutex> lock(m_outgoing_lock);
    if (m_outgoing.empty()) {
        return;
    }
    Write(m_outgoing.front(), socket);
    // GetMac is answered by every device that hears it, so it waits for none.
    if (m_outgoing.front().type == dcGetMac) {
        m_outgoing.pop_front();
    }
}

void CCore::Write(const CCoreCommand& command, _UDPsocket*& socket) {
    const CCoreNetSettings& net = CCoreNetSettings::i_settings;
    if (command.type == dcSetIpBroadcasted || command.type == dcSetSubnetBroadcasted) {
        CoreLinkSend(socket, command,
                     CoreLinkAddress(net.broadcast_address.GetIp(), net.GetBroadcastPort(m_ip.GetPort())));
    } else {
        CoreLinkSend(socket, command, CoreLinkAddress(m_ip.GetIp(), m_ip.GetPort()));
    }
}

void CCore::BroadcastGetMac(_UDPsocket*& socket) {
    // A record with nothing set is the 9-byte all-zero GetMac.
    const CCoreNetSettings& net = CCoreNetSettings::i_settings;
    CoreLinkSend(socket, CCoreCommand(),
                 CoreLinkAddress(net.broadcast_address.GetIp(), net.GetBroadcastPort(m_ip.GetPort())));
}

void CCore::Execute() {
    CTcpConnection::StartNet();
    UDPsocket socket = SDLNet_UDP_Open(0);
    if (socket == nullptr) {
        CApp::Log("Core", "Could not open the link socket of " + m_ip.GetV4(), 1);
        return;
    }
    UDPpacket* packet = SDLNet_AllocPacket(c_receive_packet_size);
    SDLNet_SocketSet set = SDLNet_AllocSocketSet(1);
    if (packet == nullptr || set == nullptr || SDLNet_UDP_AddSocket(set, socket) < 0) {
        if (set != nullptr) {
            SDLNet_FreeSocketSet(set);
        }
        SDLNet_FreePacket(packet);
        SDLNet_UDP_Close(socket);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_outgoing_lock);
        m_socket = socket;
        BroadcastGetMac(m_socket);
        SendDirectWaiting();
    }
    const IPaddress device = CoreLinkAddress(m_ip.GetIp(), m_ip.GetPort());
    while (!m_quit) {
        if (SDLNet_CheckSockets(set, c_link_wait_ms) > 0 && SDLNet_UDP_Recv(socket, packet) > 0 &&
            packet->address.host == device.host && packet->address.port == device.port) {
            CCoreCommand reply;
            if (reply.FromDatagram(packet->data, static_cast<std::size_t>(packet->len))) {
                TakeReply(reply);
            }
        }
        Write(m_socket);
    }
    {
        std::lock_guard<std::mutex> lock(m_outgoing_lock);
        m_socket = nullptr;
    }
    SDLNet_UDP_DelSocket(set, socket);
    SDLNet_FreeSocketSet(set);
    SDLNet_FreePacket(packet);
    SDLNet_UDP_Close(socket);
}

bool CCore::ValidateCommandWithVersion(const CCoreCommand& command) const {
    if (command.type == dcRecorderGetMode || command.type == dcRecorderSetMode) {
        return m_version_firmware >= kCoreLinkRecorderModeFirmware;
    }
    return true;
}

bool CCore::SupportsFastUploadCommands() const {
    return m_version_protocol >= kCoreLinkFastUploadProtocol;
}

bool CCore::SupportsActionListSetCountCommands() const {
    return m_version_protocol >= kCoreLinkSetCountProtocol;
}

void CCore::SendDirect(const CCoreCommand& command) {
    std::lock_guard<std::mutex> lock(m_outgoing_lock);
    if (m_socket != nullptr) {
        Write(command, m_socket);
        return;
    }
    if (m_direct_waiting.size() >= c_max_direct_waiting) {
        CApp::Log("Core", "No link to " + m_ip.GetV4() + " for " + CCoreCommand::CommandToString(command.type), 1);
        return;
    }
    m_direct_waiting.push_back(command);
}

void CCore::SendDirectWaiting() {
    for (const CCoreCommand& command : m_direct_waiting) {
        Write(command, m_socket);
    }
    m_direct_waiting.clear();
}

void CCore::AddBroadcastAddressCommand(TCoreCommand broadcast, TCoreCommand queued, const CIpAddress& address) {
    const bool answered =
        m_type == dtPennantTouch || m_type == dtVennix3 ? m_communication_successful : m_pcb_serial != 0;
    CCoreCommand command;
    if (answered) {
        command.type = queued;
        command.SetAddress(address);
        AddToOutgoingData(command);
        return;
    }
    // A device that has not answered may sit in another subnet: it is told by
    // its MAC address, and the address travels last octet first.
    unsigned char bytes[kCoreLinkBroadcastPayload];
    for (unsigned i = 0; i < kCoreLinkMacSize; ++i) {
        bytes[i] = m_mac.GetByte(i);
    }
    ByteWriteLe32(bytes + kCoreLinkMacSize, address.GetIp());
    command.type = broadcast;
    command.SetData(bytes, kCoreLinkBroadcastPayload);
    SendDirect(command);
}

void CCore::AddSetIpCommand(CIpAddress& address) {
    AddBroadcastAddressCommand(dcSetIpBroadcasted, dcSetIp, address);
}

void CCore::AddSetSubnetCommand(CIpAddress& address) {
    AddBroadcastAddressCommand(dcSetSubnetBroadcasted, dcSetSubnet, address);
}
