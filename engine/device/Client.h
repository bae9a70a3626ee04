#pragma once

#include "base/IpAddress.h"
#include "engine/device/DnLink.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

class CSocket;
class CTcpConnection;
class CTcpSocket;

// The device side of the link: lets this program present itself to a
// controlling computer the way the maker's devices do. It announces its
// identity as XML over UDP, keeps a TCP connection to the controller and
// sends a firmware file over it in one framed packet. Nothing in the program
// builds one yet.
class CClient {
public:
    // The discovery socket's UDP port and the controller's TCP link port.
    static constexpr unsigned short c_discovery_port = 16945;
    static constexpr unsigned short c_link_port = 16945;
    // Where the controller takes identity documents.
    static constexpr unsigned short c_identity_port = 16946;

    // Opens the discovery socket (no callback: what arrives is dropped); the
    // peer's port becomes the link port. Defined beside the socket, in
    // engine/network/ClientDiscovery.cpp, as are the destructor,
    // SetDiscoverSocket and SendIdentity.
    explicit CClient(const CIpAddress& peer, unsigned short discoveryPort = c_discovery_port,
                     unsigned short linkPort = c_link_port, unsigned short identityPort = c_identity_port);
    // Asks the connection to close, then lets go of the listener, the
    // discovery socket and the connection, in that order.
    ~CClient();
    CClient(const CClient&) = delete;
    CClient& operator=(const CClient&) = delete;

    void SetDiscoverSocket(std::unique_ptr<CSocket> socket);
    // Replaces the listener for incoming links; it hands them to
    // ExpectConnection.
    void SetCommunicationSocket(std::unique_ptr<CTcpSocket> socket);
    // Keeps a connection from the configured peer's IPv4 address (any port)
    // as the link, replacing the previous one; any other is closed and
    // logged, so that no other host takes the link over.
    void ExpectConnection(std::unique_ptr<CTcpConnection> connection);

    // Called at the caller's pace while not connected: a new connection to
    // the peer on the first call and then on every 40th.
    void Connect();
    bool IsConnected() const;
    bool IsTransmiting() const;

    // Sends one identity document per local IPv4 address to the peer's
    // identity port; false only without a discovery socket.
    bool SendIdentity();
    // The identity document for one local address, on one line.
    std::string CreateXMLResponse(const CIpAddress& local) const;

    // Keeps the file's bytes as the firmware (none when it cannot be read)
    // and returns their number.
    std::size_t GetFirmwareSize(const std::string& path);
    // The whole file; empty when it cannot be read.
    std::string LoadFirmware(const std::string& path) const;
    // Queues the firmware as one text packet on a connected link or one
    // still connecting; false, and nothing sent, without firmware or
    // connection.
    bool Upgrade();

    const CIpAddress& GetPeer() const { return m_peer; }

private:
    // Guards the connection, which Connect on the caller's thread and
    // ExpectConnection on the listener's both replace.
    mutable std::mutex m_connection_lock;
    std::unique_ptr<CTcpConnection> m_connection;
    std::unique_ptr<CSocket> m_discovery;
    std::unique_ptr<CTcpSocket> m_communication;
    CIpAddress m_peer;
    unsigned short m_identity_port;
    std::string m_firmware;
    // Reassembly state of received link data; nothing feeds it yet.
    CDnLink m_link;
    // Paces the attempts: steps of 25, back to 0 at 1000.
    float m_connect_counter = 0.0f;
};
