#pragma once

#include "app/EnginePart.h"
#include "engine/network/BaseCITPManager.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/universe/UniverseOutput.h"

#include <cstdint>

struct SNetworkContext;
class CUniverseManager;

// A four-character code as its ASCII characters in order, the first in the
// low byte.
constexpr uint32_t CitpCode(const char (&text)[5]) {
    return static_cast<uint32_t>(static_cast<unsigned char>(text[0])) |
           (static_cast<uint32_t>(static_cast<unsigned char>(text[1])) << 8) |
           (static_cast<uint32_t>(static_cast<unsigned char>(text[2])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(text[3])) << 24);
}

// Builds CITP messages (peer location, DMX channel blocks) while its server
// runs. Nothing enables the server, so nothing is ever sent.
class CCITPManager : public CBaseUdpServer, public CBaseCITPManager, public CEnginePart {
public:
    static constexpr uint32_t c_citp = CitpCode("CITP");
    static constexpr uint32_t c_pinf = CitpCode("PINF");
    static constexpr uint32_t c_pinf_pnam = CitpCode("PNam");
    static constexpr uint32_t c_pinf_ploc = CitpCode("PLoc");
    static constexpr uint32_t c_sdmx = CitpCode("SDMX");
    static constexpr uint32_t c_sdmx_enid = CitpCode("EnId");
    static constexpr uint32_t c_sdmx_unam = CitpCode("UNam");
    static constexpr uint32_t c_sdmx_chbk = CitpCode("ChBk");
    static constexpr const char* c_type_console = "LightingConsole";
    static constexpr const char* c_type_server = "MediaServer";
    static constexpr const char* c_type_hub = "OperationHub";
    static constexpr const char* c_type_visualizer = "Visualizer";
    static constexpr uint16_t c_max_packet_size = 1024;
    static constexpr uint16_t c_update_rate = 40;
    // Passes per peer-location message: one a second.
    static constexpr uint32_t c_passes_per_location = 40;

    // Port 4811; the options' forced bind address.
    explicit CCITPManager(const SNetworkContext& context);
    ~CCITPManager() override;
    CCITPManager(const CCITPManager&) = delete;
    CCITPManager& operator=(const CCITPManager&) = delete;

    // Accepts no command.
    void Receive(const CCmdItem& item) override;
    // Takes the universe manager; does not start the server.
    void SetManagers();
    void OnClock(float delta);

    // Sets the length, zeroes it and writes the header of the message with
    // that code; the length, 0 for an unknown code or no packet. The port
    // is not used.
    static unsigned InitPacket(UDPpacket* packet, unsigned int code, unsigned short port);
    // Turns the packet into a channel block when it is none (false then);
    // otherwise fills it from the output of universe position `index`:
    // true when it is ready to send.
    bool PrepareChannelBlockPacket(unsigned short index);
    // Writes the peer-location message into the packet without sending it.
    void SendPeerLocationMessage();

    // Received datagrams are dropped: the server's hook is not overridden.
    void HandleIncoming(UDPpacket* packet);
    void HandlePeerInformationLayer(UDPpacket* packet);
    void HandleStreamingDmx(UDPpacket* packet);

protected:
    void OnCloseSocket() override;
    void OnTimer() override;
    void AfterInitialize() override;

    // The one message buffer; server thread only.
    UDPpacket* m_packet = nullptr;

private:
    const SNetworkContext* m_context;
    CUniverseManager* m_universes = nullptr;
    uint32_t m_pass = 0;
    CUniverseOutput m_output;
};
