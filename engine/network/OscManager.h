#pragma once

#include "app/EnginePart.h"
#include "app/OscItem.h"
#include "engine/network/BaseOscManager.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/network/IncomingQueue.h"

#include <cstddef>
#include <string>

class CEventSink;
class CArg;
struct SNetworkContext;
class CIpAddress;
class COptions;

// The Open Sound Control server: every received message (alone or in a
// bundle) becomes an address pattern and one value that raises an OSC action
// event on the engine thread, is reported to the mirror's monitor and may be
// forwarded, encoded anew, to the options' forward list. Action tasks send
// messages through Transmit and TransmitToOutputList.
class COscManager : public CBaseOscManager, public CBaseUdpServer, public CEnginePart {
public:
    // The OSC type tags.
    static constexpr char c_type_int32 = 'i';
    static constexpr char c_type_float = 'f';
    static constexpr char c_type_string = 's';
    static constexpr char c_type_blob = 'b';
    static constexpr char c_type_char = 'c';
    static constexpr char c_type_rgba = 'r';
    static constexpr char c_type_midi = 'm';
    static constexpr char c_type_true = 'T';
    static constexpr char c_type_false = 'F';
    static constexpr char c_type_nil = 'N';
    static constexpr char c_type_infinitum = 'I';

    // Messages waiting for the engine thread beyond this are dropped: any
    // sender may flood the port.
    static constexpr size_t c_max_queued = 10000;

    // Stopped, port 0, until SetManagers.
    explicit COscManager(const SNetworkContext& context);
    ~COscManager() override;
    COscManager(const COscManager&) = delete;
    COscManager& operator=(const COscManager&) = delete;

    void Receive(const CCmdItem& item) override;
    // Takes the event sink and the options, the port and bind address from
    // the options, and starts the server.
    void SetManagers();
    // Stops the server; later clock steps raise no events.
    void ClearManagers();
    // Reports, raises and forwards every message received since the last step.
    void OnClock(float delta);
    // Engine thread: while messages or drops wait.
    bool NeedsClock() const { return m_incoming.HasWork(); }

    // The base's SetPort, then notification 193 whether or not it changed.
    void SetPort(unsigned short port) override;
    void Notify(unsigned code);

    // Receive thread. Public so that a test or a fuzz target can hand in a
    // datagram without a socket.
    void HandleIncomming(UDPpacket* packet) override;
    // One message of `length` bytes; queued when it carries a value.
    void HandleIncommingOsc(const unsigned char* data, unsigned length, const CIpAddress& sender);
    // The one value of a message whose type tags end at `position`;
    // "Unknown" when it has none. Never reads at or past `length`.
    CArg ParseArgument(const std::string& tags, const unsigned char* data, unsigned length, unsigned position) const;
    // Queues one message unless the queue is full.
    void AddToIncomingData(const COscItem& item);
    // Messages dropped for a full queue since the start.
    size_t GetCountDropped() const;

    // Engine thread.
    // The OSC event of one message; the sender is not used.
    void TriggerAction(const CIpAddress& sender, const std::string& address, const CArg& value);
    // Encodes one message into `buffer`, which holds c_max_packet_size bytes,
    // and returns its size, a multiple of 4. 0 for a value without an OSC
    // encoding and for a message that does not fit.
    size_t CreateMessage(unsigned char* buffer, const std::string& address, const CArg& value) const;
    // Encodes and sends one message; true when a datagram went out. Nothing
    // goes out while stopped, without an encoding, at 2048 bytes or more, or
    // to 0.0.0.0 or an address ending in .255.
    bool TransmitInternal(const std::string& address, const CArg& value, const CIpAddress& destination);
    // TransmitInternal, reported when it went out.
    void Transmit(const CIpAddress& destination, const std::string& address, const CArg& value);
    // To every destination of the forward list, whatever the switch says;
    // one report for all: the destination when one datagram went out,
    // 0.0.0.0:0 when several did.
    void TransmitToOutputList(const std::string& address, const CArg& value);
    // As TransmitToOutputList while forwarding is switched on.
    void Forward(const std::string& address, const CArg& value);

private:
    void HandleItem(const COscItem& item);
    void HandleBundle(const unsigned char* data, unsigned length, const CIpAddress& sender);
    // Command 47 or 48 with the time, the peer and the index as index levels.
    void ReportItem(TCmdCommand command, const CIpAddress& peer, unsigned index, const std::string& address,
                    const CArg& value);
    void LogDrops();

    const SNetworkContext* m_context;
    CEventSink* m_actions = nullptr;
    COptions* m_options = nullptr;
    // Wakes the root.
    CIncomingQueue<COscItem> m_incoming;
    // The datagram being sent; engine thread only, made once so that a
    // send allocates nothing.
    UDPpacket* m_send_packet = nullptr;
};
