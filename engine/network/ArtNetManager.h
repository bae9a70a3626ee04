#pragma once

#include "app/EnginePart.h"
#include "base/Timecode.h"
#include "engine/common/BaseActionTrigger.h"
#include "engine/network/BaseArtNetManager.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/network/FrameHandOver.h"
#include "engine/network/UnchangedOutput.h"
#include "engine/universe/BaseUniverseManager.h"

#include <atomic>
#include <bitset>
#include <cstdint>
#include <mutex>

class CActionTrigger;
class CEventSink;
class CTimecodeManager;
class CUniverseManager;
struct SNetworkContext;

// The engine's Art-Net node. On its server thread it answers ArtPoll, keeps
// incoming ArtDmx in a table of 256 input universes, hands ArtTimeCode to the
// timecode manager and sends the ArtDmx frames the engine thread built. On
// the engine thread (OnClock) it builds one ArtDmx per universe of the show
// with Art-Net switched on from the cycle's levels, hands them to the server
// thread to go out together, and turns newly received data into monitor
// items and action events. The frames follow the engine cycle (40 a second),
// so that each carries a new cycle's levels; when the cycle stalls the
// server thread repeats the last ones at its own rate.
class CArtNetManager : public CBaseUdpServer, public CBaseArtNetManager, public CEnginePart {
public:
    // The packet ID: the text and its terminating zero.
    static constexpr const char* c_artnet_id = "Art-Net";
    static constexpr unsigned c_artnet_id_size = 8;
    static constexpr uint16_t c_opcode_poll = 0x2000;
    static constexpr uint16_t c_opcode_pollreply = 0x2100;
    static constexpr uint16_t c_opcode_command = 0x2400;
    static constexpr uint16_t c_opcode_output = 0x5000;
    static constexpr uint16_t c_opcode_timecode = 0x9700;
    static constexpr uint16_t c_protocol_version = 14;
    static constexpr uint16_t c_max_packet_size = 1024;
    static constexpr uint16_t c_update_rate = 40;
    static constexpr uint16_t c_oem_code = 0x00FF;
    // Lengths of the packets InitPacket prepares.
    static constexpr unsigned c_length_poll = 14;
    static constexpr unsigned c_length_pollreply = 239;
    static constexpr unsigned c_length_command = 528;
    static constexpr unsigned c_length_output = 530;
    static constexpr unsigned c_length_timecode = 19;
    // An input universe stops receiving after this much silence.
    static constexpr uint64_t c_silence_ms = 5000;
    static constexpr unsigned c_positions = CBaseUniverseManager::c_max_universes;

    // Milliseconds of a clock that never goes back.
    using TTicks = uint64_t (*)();

    // Listens on 6454 with address reuse, so that another Art-Net program on
    // the same host can hold the port too, and sends from it, as Art-Net
    // nodes do (from the port it opened instead when 6454 was taken). Its own
    // output that comes back is told from that program's, which arrives from
    // the same address and port, by its bytes, and dropped.
    explicit CArtNetManager(const SNetworkContext& context);
    ~CArtNetManager() override;
    CArtNetManager(const CArtNetManager&) = delete;
    CArtNetManager& operator=(const CArtNetManager&) = delete;

    // Accepts no command.
    void Receive(const CCmdItem& item) override;
    // Takes the universe and timecode managers, the event sink and the forced bind
    // address of the options, then starts the server.
    void SetManagers();
    // Engine thread, after the universe manager's clock: the cycle's frames
    // go to the server thread; new input data becomes monitor items and
    // action events; a received frame rate reaches the timecode manager.
    void OnClock(float delta);
    // Engine thread: builds the cycle's ArtDmx frames, one per universe with
    // Art-Net on in list order, and hands them over; none while the server
    // does not run. The number built.
    unsigned BuildFrames();

    // Where ArtDmx and poll replies go; set before the server runs.
    void SetDestinationPort(uint16_t port) { m_destination_port = port; }
    uint16_t GetDestinationPort() const { return m_destination_port.load(); }
    // Replaces the silence clock; set before any packet arrives.
    void SetTickSource(TTicks ticks) { m_ticks = ticks; }

    // Prepares `packet` for the opcode: length, destination port, zeroed
    // bytes, ID, opcode and (but for OpPollReply) the protocol version. The
    // length; 0 for another opcode, no packet or one too small.
    static unsigned InitPacket(UDPpacket* packet, unsigned short opcode, unsigned short port);
    // Server thread. Public so that a datagram can be handed in directly.
    void HandleIncomming(UDPpacket* packet) override;
    void HandlePollPacket(UDPpacket* packet);
    void HandleDmxDataPacket(UDPpacket* packet);
    void HandleTimeCodePacket(UDPpacket* packet);

protected:
    void OnTimer() override;
    void OnCloseSocket() override;

private:
    // One received record and what tells new data from old: a counter that
    // grows with every packet, and the tick of the last one.
    struct SReceived {
        CArtNetInput input;
        uint32_t count = 0;
        uint64_t tick = 0;
    };

    // The steps of OnClock for one input universe, under the input lock.
    void TakeNewData(unsigned universe);
    void EndSilentUniverse(unsigned universe, uint64_t now);
    // ccMonitorIn to the GUI: index the universe, sub-index the sender,
    // sub-sub-index the sequence, argument 1 the 512 channels as bytes,
    // argument 2 the time.
    void SendMonitorItem(unsigned universe);
    void RaiseReceiving(unsigned universe, bool receiving);
    void RaiseChannels(unsigned universe);
    // The events the steps of this clock will offer, in all universes.
    size_t CountEvents(uint64_t now) const;
    void RaiseEvent(CActionTrigger& trigger, TActionFlank flank, float value);
    void RaiseEvent(CActionTrigger& trigger, TActionFlank flank, const CArg& value);

    const SNetworkContext* m_context;
    CUniverseManager* m_universes = nullptr;
    CTimecodeManager* m_timecode = nullptr;
    CEventSink* m_events = nullptr;
    // The cycle's ArtDmx frames, from the engine thread to the server's.
    CFrameHandOver m_frames;
    // An idle cycle with no universe sending builds nothing.
    CUnchangedOutput m_unchanged;
    // Server thread: one number per send pass, shared by its frames.
    uint8_t m_sequence = 0;
    uint16_t m_oem = c_oem_code;
    std::atomic<uint16_t> m_destination_port{c_default_port};
    TTicks m_ticks;

    // Guards the received table and the pending frame rate.
    std::mutex m_input_lock;
    SReceived m_received[c_input_universes];
    // DMX frames taken into the table, of all universes; written under the
    // lock, read without it by a clock that looks whether anything came.
    std::atomic<uint64_t> m_received_total{0};
    std::atomic<bool> m_fps_pending{false};
    TTimecodeFps m_pending_fps = tf24;

    // Engine thread: what the last step took of each record.
    uint32_t m_seen_count[c_input_universes] = {};
    uint64_t m_seen_tick[c_input_universes] = {};
    std::bitset<c_input_universes> m_active;
    // m_received_total as the last step took it: with no universe receiving
    // and no frame since, a step has nothing to look at.
    uint64_t m_seen_total = 0;
    // Events of this clock still to be skipped: a fading input offers tens
    // of thousands a cycle, of which the action manager's record keeps the
    // last few hundred.
    size_t m_skip = 0;
    // The monitor report and its channels' byte block, refilled for every
    // new frame so that a received universe costs no block of its own each
    // cycle.
    CCmdItem m_monitor_item;
    CArg m_monitor_bytes;
};
