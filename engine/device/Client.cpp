#include "engine/device/Client.h"

#include "app/App.h"
#include "base/Version.h"
#include "engine/device/TcpConnection.h"
#include "engine/device/TcpSocket.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// One step of the attempt pacing, and where it wraps to the next attempt.
constexpr float kClientConnectStep = 25.0f;
constexpr float kClientConnectWrap = 1000.0f;
constexpr TLogLevel kClientLogError = 1;

} // namespace

void CClient::SetCommunicationSocket(std::unique_ptr<CTcpSocket> socket) {
    m_communication = std::move(socket);
    if (m_communication) {
        m_communication->SetAccept(
            [this](std::unique_ptr<CTcpConnection> connection) { ExpectConnection(std::move(connection)); });
    }
}

void CClient::ExpectConnection(std::unique_ptr<CTcpConnection> connection) {
    if (!connection) {
        return;
    }
    if (connection->GetPearIp().GetIp() != m_peer.GetIp()) {
        CApp::Log("Client", "Link refused from " + connection->GetPearIp().GetV4() + ", expecting " + m_peer.GetV4(),
                  kClientLogError);
        return;
    }
    std::printf("connection made!\n");
    std::lock_guard<std::mutex> lock(m_connection_lock);
    m_connection = std::move(connection);
}

void CClient::Connect() {
    std::lock_guard<std::mutex> lock(m_connection_lock);
    if (m_connection && m_connection->IsConnected()) {
        return;
    }
    if (m_connect_counter == 0.0f) {
        m_connection.reset();
        m_connection = std::make_unique<CTcpConnection>(m_peer);
    }
    m_connect_counter += kClientConnectStep;
    if (m_connect_counter >= kClientConnectWrap) {
        m_connect_counter = 0.0f;
    }
}

bool CClient::IsConnected() const {
    std::lock_guard<std::mutex> lock(m_connection_lock);
    return m_connection && m_connection->IsConnected();
}

bool CClient::IsTransmiting() const {
    std::lock_guard<std::mutex> lock(m_connection_lock);
    return m_connection && m_connection->IsTransmiting();
}

std::string CClient::CreateXMLResponse(const CIpAddress& local) const {
    const CVersion version = CApp::GetVersion();
    char number[40];
    std::snprintf(number, sizeof number, "%u.%u.%u", version.GetMajor(), version.GetMinor(), version.GetBuild());
    std::string text = "<?xml version=\"1.0\" ?><orvel_identify label=\"mManager\">";
    text += "<version>" + std::string(number) + "</version>";
    text += "<os>" + CApp::OperatingSystemToString(CApp::GetOperatingSystem()) + "</os>";
    text += "<ip>" + local.GetV4() + "</ip>";
    text += "<port>" + std::to_string(static_cast<int>(local.GetPort())) + "</port>";
    text += "</orvel_identify>";
    return text;
}

std::size_t CClient::GetFirmwareSize(const std::string& path) {
    m_firmware = LoadFirmware(path);
    return m_firmware.size();
}

std::string CClient::LoadFirmware(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        CApp::Log("Client", "Could not read the firmware file " + path, kClientLogError);
        return {};
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        CApp::Log("Client", "Could not read the firmware file " + path, kClientLogError);
        return {};
    }
    return bytes;
}

bool CClient::Upgrade() {
    std::lock_guard<std::mutex> lock(m_connection_lock);
    // A connect under way takes the packet too: it goes out once it opens.
    if (m_firmware.empty() || !m_connection || !(m_connection->IsConnected() || m_connection->IsConnecting())) {
        return false;
    }
    const std::vector<char> packet = CDnLink::Compose(m_firmware);
    m_connection->Send(std::string(packet.begin(), packet.end()));
    return true;
}
