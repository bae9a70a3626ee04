#include "engine/network/CITPManager.h"

#include "base/ByteOrder.h"
#include "engine/common/EngineRoot.h"
#include "engine/network/NetworkContext.h"
#include "engine/universe/UniverseManager.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned kCitpVersion = 4;
constexpr unsigned kCitpLayer = 16;
constexpr unsigned kCitpMessage = 20;
constexpr unsigned kCitpBody = 24;
// Peer location.
constexpr unsigned kCitpLocationType = 26;
constexpr unsigned kCitpLocationLength = 42;
constexpr const char* kCitpStateRunning = "Running";
// Channel block.
constexpr unsigned kCitpBlockUniverse = 25;
constexpr unsigned kCitpBlockCount = 28;
constexpr unsigned kCitpBlockData = 30;

struct SCitpMessage {
    uint32_t code;
    uint32_t layer;
    unsigned length;
};

constexpr SCitpMessage kCitpMessages[] = {
    {CCITPManager::c_pinf_pnam, CCITPManager::c_pinf, 24}, {CCITPManager::c_pinf_ploc, CCITPManager::c_pinf, 42},
    {CCITPManager::c_sdmx_enid, CCITPManager::c_sdmx, 24}, {CCITPManager::c_sdmx_unam, CCITPManager::c_sdmx, 25},
    {CCITPManager::c_sdmx_chbk, CCITPManager::c_sdmx, 30},
};

} // namespace

CCITPManager::CCITPManager(const SNetworkContext& context)
    : CEnginePart(context.root, TCmdRecepient::CITPManager), m_context(&context) {
    SetPort(c_default_port);
    SetUpdateRate(c_update_rate);
    TakeForcedBindAddress(context.options);
}

CCITPManager::~CCITPManager() {
    // No hook may run on a partly destroyed object.
    SetEnabled(false);
}

void CCITPManager::Receive(const CCmdItem& /*item*/) {}

void CCITPManager::SetManagers() {
    m_universes = m_context->universes;
}

void CCITPManager::OnClock(float /*delta*/) {}

unsigned CCITPManager::InitPacket(UDPpacket* packet, unsigned int code, unsigned short /*port*/) {
    const auto* message = std::find_if(std::begin(kCitpMessages), std::end(kCitpMessages),
                                       [code](const SCitpMessage& m) { return m.code == code; });
    if (packet == nullptr || message == std::end(kCitpMessages) || packet->maxlen < static_cast<int>(message->length)) {
        return 0;
    }
    unsigned char* data = packet->data;
    packet->len = static_cast<int>(message->length);
    std::memset(data, 0, message->length);
    ByteWriteLe32(data, c_citp);
    data[kCitpVersion] = 1;
    ByteWriteLe32(data + kCitpLayer, message->layer);
    ByteWriteLe32(data + kCitpMessage, message->code);
    return message->length;
}

void CCITPManager::SendPeerLocationMessage() {
    if (InitPacket(m_packet, c_pinf_ploc, 0) == 0) {
        return;
    }
    unsigned char* data = m_packet->data;
    // Listening port 0: this peer takes no connections.
    ByteWriteLe16(data + kCitpBody, 0);
    std::memcpy(data + kCitpLocationType, c_type_console, std::strlen(c_type_console) + 1);
    // The state text follows outside the counted length.
    std::memcpy(data + kCitpLocationLength, kCitpStateRunning, std::strlen(kCitpStateRunning) + 1);
}

bool CCITPManager::PrepareChannelBlockPacket(unsigned short index) {
    if (m_packet == nullptr || m_universes == nullptr) {
        return false;
    }
    unsigned char* data = m_packet->data;
    if (m_packet->len < static_cast<int>(kCitpBody) || ByteReadLe32(data + kCitpMessage) != c_sdmx_chbk) {
        InitPacket(m_packet, c_sdmx_chbk, 0);
        return false;
    }
    if (!m_universes->GetOutput(index, m_output)) {
        return false;
    }
    data[kCitpBody] = 0;
    data[kCitpBlockUniverse] = static_cast<unsigned char>(index);
    ByteWriteLe16(data + kCitpBody + 2, 0);
    ByteWriteLe16(data + kCitpBlockCount, CUniverseOutput::c_channels);
    std::memcpy(data + kCitpBlockData, m_output.channels, CUniverseOutput::c_channels);
    m_packet->len = static_cast<int>(kCitpBlockData + CUniverseOutput::c_channels);
    return true;
}

void CCITPManager::OnTimer() {
    if (++m_pass >= c_passes_per_location) {
        m_pass = 0;
        SendPeerLocationMessage();
    }
    for (unsigned short p = 0; p < CBaseUniverseManager::c_max_universes; ++p) {
        if (PrepareChannelBlockPacket(p)) {
            SendPacket(m_packet);
        }
    }
}

void CCITPManager::AfterInitialize() {
    if (GetState() == udpRunning && m_packet == nullptr) {
        m_packet = SDLNet_AllocPacket(c_max_packet_size);
    }
}

void CCITPManager::OnCloseSocket() {
    if (m_packet != nullptr) {
        SDLNet_FreePacket(m_packet);
        m_packet = nullptr;
    }
}

void CCITPManager::HandleIncoming(UDPpacket* /*packet*/) {}

void CCITPManager::HandlePeerInformationLayer(UDPpacket* /*packet*/) {}

void CCITPManager::HandleStreamingDmx(UDPpacket* /*packet*/) {}
