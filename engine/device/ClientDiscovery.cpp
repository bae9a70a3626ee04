// The parts of the device-side link client that own its UDP socket, which is
// a server of this folder.
#include "engine/device/Client.h"

#include "app/App.h"
#include "engine/device/TcpConnection.h"
#include "engine/device/TcpSocket.h"
#include "engine/network/Socket.h"

#include <cstdio>

CClient::CClient(const CIpAddress& peer, unsigned short discoveryPort, unsigned short linkPort,
                 unsigned short identityPort)
    : m_discovery(std::make_unique<CSocket>(discoveryPort)), m_peer(peer), m_identity_port(identityPort) {
    m_peer.SetPort(linkPort);
}

CClient::~CClient() {
    {
        std::lock_guard<std::mutex> lock(m_connection_lock);
        if (m_connection) {
            m_connection->Close();
        }
    }
    // The listener goes first, so that no link arrives while the rest goes.
    m_communication.reset();
    m_discovery.reset();
    std::lock_guard<std::mutex> lock(m_connection_lock);
    m_connection.reset();
}

void CClient::SetDiscoverSocket(std::unique_ptr<CSocket> socket) {
    m_discovery = std::move(socket);
}

bool CClient::SendIdentity() {
    if (!m_discovery) {
        return false;
    }
    CIpAddress destination = m_peer;
    destination.SetPort(m_identity_port);
    std::printf("%u\n", static_cast<unsigned>(m_identity_port));
    for (const CIpAddress& local : CApp::GetIpAddressList()) {
        m_discovery->Transmit(destination, CreateXMLResponse(local));
    }
    return true;
}
