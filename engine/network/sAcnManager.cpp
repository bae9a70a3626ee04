#include "engine/network/sAcnManager.h"

#include "app/App.h"
#include "engine/core/Engine.h"
#include "engine/network/UniverseManager.h"

#include <algorithm>
#include <cstring>

namespace {

// Offsets of the data packet's fields.
constexpr unsigned kSacnRootFlags = 16;
constexpr unsigned kSacnRootVector = 18;
constexpr unsigned kSacnCid = 22;
constexpr unsigned kSacnFramingFlags = 38;
constexpr unsigned kSacnFramingVector = 40;
constexpr unsigned kSacnSourceName = 44;
constexpr unsigned kSacnSourceNameSize = 64;
constexpr unsigned kSacnPriority = 108;
constexpr unsigned kSacnSequence = 111;
constexpr unsigned kSacnUniverse = 113;
constexpr unsigned kSacnDmpFlags = 115;
constexpr unsigned kSacnDmpVector = 117;
constexpr unsigned kSacnAddressType = 118;
constexpr unsigned kSacnIncrement = 121;
constexpr unsigned kSacnValueCount = 123;
constexpr unsigned kSacnValues = 126;
constexpr unsigned char kSacnFlags = 7;
constexpr unsigned char kSacnSetProperty = 0x02;
constexpr unsigned char kSacnAddressAndDataType = 0xA1;

void SacnWrite16(unsigned char* at, uint16_t value) {
    at[0] = static_cast<unsigned char>(value >> 8);
    at[1] = static_cast<unsigned char>(value & 0xFFu);
}

void SacnWrite32(unsigned char* at, uint32_t value) {
    SacnWrite16(at, static_cast<uint16_t>(value >> 16));
    SacnWrite16(at + 2, static_cast<uint16_t>(value & 0xFFFFu));
}

} // namespace

CsAcnManager::CsAcnManager(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::sAcnManager), m_engine(engine), m_source_name(CApp::ApplicationToString()) {
    SetPort(c_default_port);
    SetUpdateRate(c_update_rate);
    for (auto& cid : m_cids) {
        MakeCid(reinterpret_cast<char*>(cid));
    }
}

CsAcnManager::~CsAcnManager() {
    // No hook may run on a partly destroyed object.
    SetEnabled(false);
}

void CsAcnManager::Receive(const CCmdItem& /*item*/) {}

void CsAcnManager::SetManagers() {
    m_universes = m_engine != nullptr ? m_engine->GetUniverseManager() : nullptr;
    SetEnabled(true);
}

void CsAcnManager::OnClock(float /*delta*/) {
    if (GetTimerIdle() && m_universes != nullptr && m_universes->HasOutput(false)) {
        WakeIdleTimer();
    }
}

void CsAcnManager::SetPriority(unsigned char priority) {
    priority = std::min(priority, c_max_priority);
    if (priority != m_priority.exchange(priority)) {
        SetPacketPriority();
    }
}

void CsAcnManager::SetSourceName(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(m_name_lock);
        if (name == m_source_name) {
            return;
        }
        m_source_name = name;
    }
    SetPacketSourceName();
}

std::string CsAcnManager::GetSourceName() const {
    std::lock_guard<std::mutex> lock(m_name_lock);
    return m_source_name;
}

uint16_t CsAcnManager::GetFlagsAndLength(unsigned char flags, unsigned short length) {
    return static_cast<uint16_t>(((flags & 0x0Fu) << 12) | (length & 0x0FFFu));
}

void CsAcnManager::HandleIncomming(UDPpacket* /*packet*/) {}

void CsAcnManager::AfterInitialize() {
    if (GetState() != udpRunning || m_packet != nullptr) {
        return;
    }
    m_packet = SDLNet_AllocPacket(c_max_packet_size);
    if (m_packet != nullptr) {
        FillTemplate();
    }
}

void CsAcnManager::OnCloseSocket() {
    if (m_packet != nullptr) {
        SDLNet_FreePacket(m_packet);
        m_packet = nullptr;
    }
}

void CsAcnManager::FillTemplate() {
    unsigned char* data = m_packet->data;
    std::memset(data, 0, c_max_packet_size);
    m_packet->len = c_max_packet_size;
    m_packet->address.port = static_cast<Uint16>(SDL_Swap16(m_destination_port.load()));
    SacnWrite16(data, 0x0010);
    std::memcpy(data + 4, c_packet_ident, std::strlen(c_packet_ident));
    SacnWrite16(data + kSacnRootFlags, GetFlagsAndLength(kSacnFlags, c_max_packet_size - kSacnRootFlags));
    SacnWrite32(data + kSacnRootVector, c_root_vector);
    SacnWrite16(data + kSacnFramingFlags, GetFlagsAndLength(kSacnFlags, c_max_packet_size - kSacnFramingFlags));
    SacnWrite32(data + kSacnFramingVector, c_framing_vector);
    SetPacketSourceName();
    SetPacketPriority();
    SacnWrite16(data + kSacnDmpFlags, GetFlagsAndLength(kSacnFlags, c_max_packet_size - kSacnDmpFlags));
    data[kSacnDmpVector] = kSacnSetProperty;
    data[kSacnAddressType] = kSacnAddressAndDataType;
    SacnWrite16(data + kSacnIncrement, 1);
    SacnWrite16(data + kSacnValueCount, CUniverseOutput::c_channels + 1);
}

void CsAcnManager::SetPacketPriority() {
    if (m_packet != nullptr) {
        m_packet->data[kSacnPriority] = m_priority.load();
    }
}

void CsAcnManager::SetPacketSourceName() {
    if (m_packet == nullptr) {
        return;
    }
    const std::string name = GetSourceName();
    unsigned char* field = m_packet->data + kSacnSourceName;
    std::memset(field, 0, kSacnSourceNameSize);
    // The last byte stays 0: the field is a terminated text.
    std::memcpy(field, name.data(), std::min<size_t>(name.size(), kSacnSourceNameSize - 1));
}

void CsAcnManager::OnTimer() {
    if (m_packet == nullptr || m_universes == nullptr) {
        return;
    }
    unsigned char* data = m_packet->data;
    bool sent = false;
    for (unsigned p = 0; p < c_positions; ++p) {
        if (!m_universes->GetOutput(p, m_output) || !m_output.sacn_enabled) {
            continue;
        }
        sent = true;
        const uint16_t universe = m_output.sacn_universe;
        // 239.255.H.L, kept in network order as the packet wants it.
        const unsigned char group[4] = {239, 255, static_cast<unsigned char>(universe >> 8),
                                        static_cast<unsigned char>(universe & 0xFFu)};
        std::memcpy(&m_packet->address.host, group, sizeof group);
        data[kSacnSequence] = m_sequence[p]++;
        SacnWrite16(data + kSacnUniverse, universe);
        std::memcpy(data + kSacnCid, m_cids[p], sizeof m_cids[p]);
        std::memcpy(data + kSacnValues, m_output.channels, CUniverseOutput::c_channels);
        SendPacket(m_packet);
    }
    // With no universe to send the thread sleeps until OnClock sees one.
    SetTimerIdle(!sent);
}
