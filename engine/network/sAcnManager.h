#pragma once

#include "app/EnginePart.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/network/BasesAcnManager.h"
#include "engine/network/FrameHandOver.h"
#include "engine/network/UnchangedOutput.h"
#include "engine/universe/BaseUniverseManager.h"
#include "engine/universe/UniverseOutput.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

struct SNetworkContext;
class CUniverseManager;

// Sends every universe with sACN switched on as an E1.31 data packet to its
// multicast address 239.255.H.L. The engine thread builds each cycle's
// packets from the cycle's levels (OnClock) and the server thread sends them
// together; when the cycle stalls it repeats the last ones at its own rate
// of 40 a second. Received datagrams are dropped.
class CsAcnManager : public CBaseUdpServer, public CBasesAcnManager, public CEnginePart {
public:
    static constexpr const char* c_packet_ident = "ASC-E1.17";
    static constexpr uint32_t c_root_vector = 4;
    static constexpr uint32_t c_framing_vector = 2;
    static constexpr uint16_t c_max_packet_size = 638;
    static constexpr uint16_t c_update_rate = 40;
    static constexpr uint8_t c_default_priority = 100;
    static constexpr uint8_t c_max_priority = 200;
    static constexpr unsigned c_positions = CBaseUniverseManager::c_max_universes;

    // Port and destination port 5568; one new identifier per position.
    explicit CsAcnManager(const SNetworkContext& context);
    ~CsAcnManager() override;
    CsAcnManager(const CsAcnManager&) = delete;
    CsAcnManager& operator=(const CsAcnManager&) = delete;

    void Receive(const CCmdItem& item) override;
    // Takes the universe manager and starts the server.
    void SetManagers();
    // Engine thread, after the universe manager's clock: BuildFrames.
    void OnClock(float delta);
    // Engine thread: builds the cycle's data packets, one per universe with
    // sACN on in list order, and hands them over; none while the server does
    // not run. The number built.
    unsigned BuildFrames();

    // Any thread; cut to 200. Packets built from the next clock on carry it.
    void SetPriority(unsigned char priority);
    unsigned char GetPriority() const { return m_priority.load(); }
    void SetSourceName(const std::string& name);
    std::string GetSourceName() const;

    // Where the packets go; set before the server runs.
    void SetDestinationPort(uint16_t port) { m_destination_port = port; }
    uint16_t GetDestinationPort() const { return m_destination_port.load(); }

    // Flags in the top 4 bits, the length's low 12 bits below.
    static uint16_t GetFlagsAndLength(unsigned char flags, unsigned short length);

protected:
    void HandleIncomming(UDPpacket* packet) override;
    void OnTimer() override;
    void OnCloseSocket() override;

private:
    // The bytes every packet shares, up to the levels; engine thread.
    void FillHeader();

    const SNetworkContext* m_context;
    CUniverseManager* m_universes = nullptr;
    std::atomic<uint8_t> m_priority{c_default_priority};
    mutable std::mutex m_name_lock;
    std::string m_source_name;
    std::atomic<uint16_t> m_destination_port{c_default_port};
    // Set when the priority or the name changed: the next clock refills the
    // header.
    std::atomic<bool> m_header_stale{true};
    unsigned char m_header[c_max_packet_size - CUniverseOutput::c_channels] = {};
    unsigned char m_cids[c_positions][16] = {};
    CFrameHandOver m_frames;
    // An idle cycle with no universe sending builds nothing.
    CUnchangedOutput m_unchanged;
    // Server thread. Per position, so that each stream (one identifier each)
    // counts on its own and survives restarts of the server: receivers drop
    // packets up to 20 numbers behind the last of the same identifier.
    uint8_t m_sequence[c_positions] = {};
};
