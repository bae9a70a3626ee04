#pragma once

#include "app/EnginePart.h"
#include "base/IpAddress.h"
#include "engine/network/BaseTouchManager.h"
#include "engine/network/BaseUdpServer.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

class CActionlist;
class CEventSink;
class CTouchPanelLists;
struct SNetworkContext;

// Serves the touch-panel remote application: one plain-text request per
// datagram, one plain-text answer back to the sender. The panels read the
// actionlists of source "Pennant", their pages and actions, and perform the
// actions by queueing values at them.
//
// A request is worked on while the server holds the touch-panel lists'
// lock, which the engine thread also takes while it changes lists, actions
// or pages; the engine thread never waits longer than one request.
class CTouchManager : public CBaseTouchManager, public CBaseUdpServer, public CEnginePart {
public:
    // Clients beyond this push out the oldest: any sender may become one.
    static constexpr size_t c_max_clients = 64;

    explicit CTouchManager(const SNetworkContext& context, unsigned short port = c_default_port);
    ~CTouchManager() override;
    CTouchManager(const CTouchManager&) = delete;
    CTouchManager& operator=(const CTouchManager&) = delete;

    // Takes nothing: the panels speak to the server only.
    void Receive(const CCmdItem&) override {}
    // Takes the touch-panel lists, the event sink and the bind address, then
    // starts the server.
    void SetManagers();
    // Stops the server, then forgets the lists and the sink.
    void ClearManagers();

    // Where the page count goes while no client is known; 255.255.255.255
    // port 16945 at first.
    void SetPushAddress(const CIpAddress& address);
    // Engine thread: tells every client, or the push address, the page count
    // of a touch-panel actionlist.
    void RefreshPageLabels(const CActionlist* actionlist);
    // The touch-panel lists: label, then per action its touch type, colour
    // and label. Call with the list lock held, or on the engine thread.
    CDigest CalculateDigest() const override;
    // Engine thread: a "String" event of source "UDP" with the text.
    void TriggerAction(const CIpAddress& sender, const std::string& text);

    std::vector<CIpAddress> GetClients() const;
    void AddClient(const CIpAddress& client);

    // Public so that a test or a fuzz target can hand in a datagram.
    void HandleIncomming(UDPpacket* packet) override;
    // The answer to one request text; empty for none. Fills `client` when
    // the sender becomes a client.
    std::string Answer(const std::string& request, bool& client);

protected:
    void AfterInitialize() override;

    // True when the text at the cursor begins with the word; the cursor then
    // moves past the word and the one separator after it, or to the end.
    bool CompareCommand(const char** cursor, const std::string& word) const;
    std::string HandleTouch(const char* text);
    std::string HandleActionListTouch(const char* text);
    std::string HandleTouchAction(const char* text);

private:
    void SendText(const std::string& text, const CIpAddress& to);

    const SNetworkContext* m_context;
    CTouchPanelLists* m_lists = nullptr;
    CEventSink* m_events = nullptr;
    // Guards the clients, the identify text and the push address.
    mutable std::mutex m_client_lock;
    std::vector<CIpAddress> m_clients;
    std::string m_identify;
    CIpAddress m_push;
};
