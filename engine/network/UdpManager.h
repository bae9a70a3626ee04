#pragma once

#include "app/EnginePart.h"
#include "engine/network/BaseUdpManager.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/network/IncomingQueue.h"

#include <cstddef>
#include <string>

class CEventSink;
struct SNetworkContext;
class CIpAddress;
class COptions;

// The server for plain-text UDP messages. Every datagram becomes a message of
// at most 31 characters that raises a UDP action event on the engine thread,
// may be forwarded to the options' forward list, and is kept in the
// monitor-in list. Action tasks send texts through Transmit.
class CUdpManager : public CBaseUdpManager, public CBaseUdpServer, public CEnginePart {
public:
    // Messages waiting for the engine thread beyond this are dropped: any
    // sender may flood the port.
    static constexpr size_t c_max_queued = 10000;

    // Stopped, port 0, until SetManagers.
    explicit CUdpManager(const SNetworkContext& context);
    ~CUdpManager() override;
    CUdpManager(const CUdpManager&) = delete;
    CUdpManager& operator=(const CUdpManager&) = delete;

    void Receive(const CCmdItem& item) override;
    // Takes the event sink and the options, the port and bind address
    // from the options, and starts the server.
    void SetManagers();
    // Stops the server; later clock steps raise no events.
    void ClearManagers();
    // Handles every message received since the last step.
    void OnClock(float delta);
    // Engine thread: while messages or drops wait.
    bool NeedsClock() const { return m_incoming.HasWork(); }

    // The base's SetPort, then notification 193 whether or not it changed.
    void SetPort(unsigned short port) override;

    // Engine thread.
    // The UDP event of one text: "key=value" or a bare key.
    void TriggerAction(const CIpAddress& sender, const std::string& text);
    // The text and one zero byte, while the server runs; 2047 characters or
    // more are neither sent nor recorded.
    void Transmit(const CIpAddress& destination, const std::string& text);
    // Transmit to every destination of the forward list.
    void TransmitToOutputList(const std::string& text);
    // As TransmitToOutputList while forwarding is switched on.
    void Forward(const std::string& text);
    void AddToMonitorIn(const CUdpMessage& message);
    void AddToMonitorOut(const CUdpMessage& message);
    void ClearMonitor();
    void Notify(unsigned code);

    // Receive thread: queues one message unless the queue is full.
    void AddToIncomingData(const CUdpMessage& message);
    // Messages dropped for a full queue since the start.
    size_t GetCountDropped() const;

    // Public so that a test or a fuzz target can hand in a datagram.
    void HandleIncomming(UDPpacket* packet) override;

private:
    void AddToMonitor(std::deque<CUdpMessage>& list, const CUdpMessage& message, TCmdCommand added, TCmdCommand count);
    void HandleMessage(const CUdpMessage& message);
    void LogDrops();

    const SNetworkContext* m_context;
    CEventSink* m_actions = nullptr;
    COptions* m_options = nullptr;
    // Wakes the root.
    CIncomingQueue<CUdpMessage> m_incoming;
};
