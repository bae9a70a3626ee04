#pragma once

#include "app/EnginePart.h"
#include "engine/network/BaseKiNetManager.h"
#include "engine/network/BaseUdpServer.h"

#include <cstdint>

struct SNetworkContext;
class CUniverseManager;

// Builds the headers of KiNet DMX packets (version 1 and 2) while its
// server runs. Nothing enables the server, so nothing is ever sent.
class CKiNetManager : public CBaseUdpServer, public CBaseKiNetManager, public CEnginePart {
public:
    static constexpr uint32_t c_kinet_ident = 0x4ADC0104;
    static constexpr uint16_t c_type_dmxout = 0x0101;
    static constexpr uint16_t c_type_portout = 0x0108;
    static constexpr uint16_t c_type_sync = 0x0109;
    static constexpr uint16_t c_startcode_chromasic = 0x0FFF;
    static constexpr uint16_t c_max_packet_size = 1024;
    static constexpr uint16_t c_update_rate = 40;
    static constexpr unsigned c_length_v1 = 533;
    static constexpr unsigned c_length_v2 = 537;

    // Port chosen by the system; the options' forced bind address.
    explicit CKiNetManager(const SNetworkContext& context);
    ~CKiNetManager() override;
    CKiNetManager(const CKiNetManager&) = delete;
    CKiNetManager& operator=(const CKiNetManager&) = delete;

    // Accepts no command.
    void Receive(const CCmdItem& item) override;
    // Takes the universe manager; does not start the server.
    void SetManagers();

    // Writes the header of a version 1 or 2 packet (length, zeroed bytes,
    // magic, version, type and the two words that differ by version); any
    // other version or no packet is left alone.
    static void InitPacket(UDPpacket* packet, unsigned char version);

protected:
    void OnCloseSocket() override;
    void AfterInitialize() override;

private:
    const SNetworkContext* m_context;
    CUniverseManager* m_universes = nullptr;
    UDPpacket* m_packet_v1 = nullptr;
    UDPpacket* m_packet_v2 = nullptr;
};
