#include "engine/network/KiNetManager.h"

#include "base/ByteOrder.h"
#include "engine/common/EngineRoot.h"
#include "engine/network/NetworkContext.h"

#include <cstring>

namespace {

constexpr unsigned kKiNetVersion = 4;
constexpr unsigned kKiNetType = 6;
constexpr unsigned kKiNetWordA = 12;
constexpr unsigned kKiNetWordB = 16;

// The layout of one packet version.
struct SKiNetHeader {
    unsigned char version;
    unsigned length;
    uint32_t word_a;
    uint32_t word_b;
};

constexpr SKiNetHeader kKiNetHeaders[] = {
    {1, CKiNetManager::c_length_v1, 0, 0xFFFFFFFFu},
    {2, CKiNetManager::c_length_v2, 0xFFFFFFFFu, 0},
};

} // namespace

CKiNetManager::CKiNetManager(const SNetworkContext& context)
    : CEnginePart(context.root, TCmdRecepient::KiNetManager), m_context(&context) {
    SetPort(c_default_port);
    SetUpdateRate(c_update_rate);
    TakeForcedBindAddress(context.options);
}

CKiNetManager::~CKiNetManager() {
    // No hook may run on a partly destroyed object.
    SetEnabled(false);
}

void CKiNetManager::Receive(const CCmdItem& /*item*/) {}

void CKiNetManager::SetManagers() {
    m_universes = m_context->universes;
}

void CKiNetManager::InitPacket(UDPpacket* packet, unsigned char version) {
    for (const SKiNetHeader& header : kKiNetHeaders) {
        if (header.version != version || packet == nullptr || packet->maxlen < static_cast<int>(header.length)) {
            continue;
        }
        unsigned char* data = packet->data;
        packet->len = static_cast<int>(header.length);
        std::memset(data, 0, header.length);
        ByteWriteLe32(data, c_kinet_ident);
        ByteWriteLe16(data + kKiNetVersion, version);
        ByteWriteLe16(data + kKiNetType, c_type_dmxout);
        ByteWriteLe32(data + kKiNetWordA, header.word_a);
        ByteWriteLe32(data + kKiNetWordB, header.word_b);
    }
}

void CKiNetManager::AfterInitialize() {
    if (GetState() != udpRunning || m_packet_v1 != nullptr) {
        return;
    }
    m_packet_v1 = SDLNet_AllocPacket(c_max_packet_size);
    m_packet_v2 = SDLNet_AllocPacket(c_max_packet_size);
    InitPacket(m_packet_v1, 1);
    InitPacket(m_packet_v2, 2);
}

void CKiNetManager::OnCloseSocket() {
    for (UDPpacket** packet : {&m_packet_v1, &m_packet_v2}) {
        if (*packet != nullptr) {
            SDLNet_FreePacket(*packet);
            *packet = nullptr;
        }
    }
}
