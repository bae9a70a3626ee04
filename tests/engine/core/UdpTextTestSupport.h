#pragma once

#include "engine/action/ActionManager.h"
#include "engine/common/Options.h"
#include "engine/core/UniverseTestSupport.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/TouchManager.h"
#include "engine/network/UdpManager.h"

#include <SDL_net.h>

#include <string>
#include <vector>

// An engine without its thread whose text servers take datagrams by hand or,
// with the servers switched on, from sockets on loopback.
class UdpTextTestBase : public UniverseTestBase {
protected:
    CUdpManager& Udp() { return *m_engine.GetUdpManager(); }
    CTouchManager& Touch() { return *m_engine.GetTouchManager(); }
    CActionManager& Actions() { return *m_engine.GetActionManager(); }
    COptions& Options() { return *m_engine.GetOptions(); }

    // One datagram handed to the server as its thread would.
    template <class TServer> static void Feed(TServer& server, const std::string& bytes, uint16_t port = 5000) {
        std::vector<Uint8> data(bytes.begin(), bytes.end());
        data.push_back(0xEE); // beyond the length: must never be read as text
        UDPpacket packet{};
        packet.data = data.data();
        packet.len = static_cast<int>(bytes.size());
        packet.maxlen = static_cast<int>(data.size());
        packet.address.host = htonl(INADDR_LOOPBACK);
        packet.address.port = htons(port);
        server.HandleIncomming(&packet);
    }

    // Starts a server on a free port and waits until it runs.
    static bool Start(CBaseUdpServer& server) {
        server.SetPort(FreeUdpPort());
        server.SetEnabled(true);
        return WaitUntil([&server] { return server.GetState() == udpRunning; });
    }

    static std::string Text(const std::vector<unsigned char>& data) { return std::string(data.begin(), data.end()); }

    // After the engine, which is built while servers are shut, so that none
    // opens on its default port.
    CServersOn m_on;
};
