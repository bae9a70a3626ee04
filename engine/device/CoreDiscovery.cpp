// Discovery of the device manager: the identify sweeps of
// "CoreManagerThread", the replies, the suspects file and the broadcast list.
#include "engine/device/CoreManager.h"

#include "app/App.h"
#include "base/DateAndTime.h"
#include "base/XmlDepthScan.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/device/TcpConnection.h"

#include <SDL.h>
#include <SDL_net.h>
#include <boost/lexical_cast/try_lexical_convert.hpp>
#include <tinyxml.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A reply's "port" text as a 32-bit unsigned number, signed or not, whose low
// 16 bits are the port; false for text that is no such number.
bool CoreDiscoveryReadPort(const char* text, uint16_t& port) {
    uint32_t value = 0;
    if (text == nullptr || !boost::conversion::try_lexical_convert(std::string(text), value)) {
        return false;
    }
    port = static_cast<uint16_t>(value & 0xFFFFu);
    return true;
}

} // namespace

int CCoreManager::ThreadHandler(void* manager) {
    if (manager != nullptr) {
        static_cast<CCoreManager*>(manager)->Execute();
    }
    return 0;
}

void CCoreManager::StopDiscovery() {
    m_stop = true;
    if (const uint16_t port = m_wake_port.load(); port != 0) {
        const int wake = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (wake >= 0) {
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            to.sin_port = htons(port);
            const char byte = 0;
            [[maybe_unused]] const ssize_t sent =
                ::sendto(wake, &byte, sizeof byte, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
            ::close(wake);
        }
    }
    if (m_thread != nullptr) {
        SDL_WaitThread(m_thread, nullptr);
        m_thread = nullptr;
    }
}

void CCoreManager::Execute() {
    CTcpConnection::StartNet();
    UDPsocket socket = SDLNet_UDP_Open(0);
    UDPpacket* packet = SDLNet_AllocPacket(static_cast<int>(c_reply_size));
    SDLNet_SocketSet set = SDLNet_AllocSocketSet(1);
    // Without any of them there is no discovery for the rest of the run.
    if (socket == nullptr || packet == nullptr || set == nullptr || SDLNet_UDP_AddSocket(set, socket) < 0) {
        if (set != nullptr) {
            SDLNet_FreeSocketSet(set);
        }
        SDLNet_FreePacket(packet);
        if (socket != nullptr) {
            SDLNet_UDP_Close(socket);
        }
        return;
    }
    // Before the stop flag is read: a stop either finds the port or is seen
    // by the loop before its first wait.
    if (const IPaddress* own = SDLNet_UDP_GetPeerAddress(socket, -1); own != nullptr) {
        m_wake_port = SDLNet_Read16(&own->port);
    }
    bool swept = false;
    CTime last;
    unsigned wait = 0;
    while (!m_stop) {
        if (SDLNet_CheckSockets(set, wait) > 0 && SDLNet_UDP_Recv(socket, packet) > 0) {
            CIpAddress sender;
            sender.SetIp(SDLNet_Read32(&packet->address.host));
            sender.SetPort(SDLNet_Read16(&packet->address.port));
            Interpret(std::string(reinterpret_cast<const char*>(packet->data), static_cast<size_t>(packet->len)),
                      sender);
        }
        CDateAndTime now;
        const bool clock = CApp::ReadClock(now);
        if (!swept || (clock && IsSweepDue(last, now.GetTime()))) {
            Refresh(socket);
            last = now.GetTime();
            swept = true;
        }
        wait = clock ? SweepWaitMs(last, now.GetTime()) : static_cast<unsigned>(c_sweep_period_ms);
    }
    m_wake_port = 0;
    SDLNet_UDP_DelSocket(set, socket);
    SDLNet_FreeSocketSet(set);
    SDLNet_FreePacket(packet);
    SDLNet_UDP_Close(socket);
}

void CCoreManager::Refresh(_UDPsocket*& socket) {
    for (const CIpAddress& destination : m_broadcasts) {
        SendIdentify(socket, destination);
    }
    RefreshToUnusualSuspects(socket);
    RefreshToCoreTargets(socket);
}

void CCoreManager::RefreshToUnusualSuspects(_UDPsocket*& socket) {
    for (const CIpAddress& suspect : m_suspects) {
        SendIdentify(socket, suspect);
    }
}

void CCoreManager::RefreshToCoreTargets(_UDPsocket*& socket) {
    std::lock_guard<std::mutex> lock(m_target_lock);
    for (const CIpAddress& target : m_core_targets) {
        SendIdentify(socket, target);
    }
}

// The destination's own port is never used: requests go to the discovery port.
void CCoreManager::SendIdentify(_UDPsocket*& socket, const CIpAddress& destination) {
    IPaddress to{};
    if (SDLNet_ResolveHost(&to, destination.GetV4().c_str(), m_discovery_port) != 0) {
        return;
    }
    const size_t length = std::strlen(c_identify);
    UDPpacket* packet = SDLNet_AllocPacket(static_cast<int>(length));
    if (packet == nullptr) {
        return;
    }
    std::memcpy(packet->data, c_identify, length);
    packet->len = static_cast<int>(length);
    packet->address = to;
    SDLNet_UDP_Send(socket, -1, packet);
    SDLNet_FreePacket(packet);
}

bool CCoreManager::ParseReply(const std::string& reply, CDevice& device) {
    device = CDevice{};
    std::string text = reply;
    CXmlDepthScan::Prepare(text);
    if (!CXmlDepthScan::WithinDepth(text, CXmlDepthScan::c_max_nesting)) {
        return false;
    }
    TiXmlDocument document;
    document.Parse(text.c_str());
    if (document.Error()) {
        return false;
    }
    const TiXmlElement* root = document.FirstChildElement(c_identify);
    if (root == nullptr) {
        return false;
    }
    const char* label = root->Attribute("label");
    device.type = label != nullptr ? label : "";
    if (!IsKnownType(device.type)) {
        return false;
    }
    for (const TiXmlElement* child = root->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const std::string name = child->Value();
        const char* value = child->GetText();
        if (name == "port") {
            // A port that is no number drops the reply rather than guess.
            uint16_t port = 0;
            if (!CoreDiscoveryReadPort(value, port)) {
                return false;
            }
            device.address.SetPort(port);
        } else if (value == nullptr) {
            continue;
        } else if (name == "ip") {
            CIpAddress address;
            if (address.Parse(value)) {
                device.address = address;
            }
        } else if (name == "version") {
            device.version = CVersion(value);
        }
    }
    // 0.0.0.0 is this computer and port 0 no port: such a device would be
    // found and lost again every sweep.
    return device.address.GetIp() != 0 && device.address.GetPort() != 0;
}

bool CCoreManager::Interpret(const std::string& reply, const CIpAddress& sender) {
    CDevice device;
    if (!ParseReply(reply, device) || !CIpAddress::EqualsIgnoringPort(device.address, sender)) {
        return false;
    }
    QueueFoundDevice(device);
    return true;
}

void CCoreManager::LoadUnusualSuspects() {
    m_suspects = ReadSuspects(CApp::GetPathApplicationData() / c_suspects_file);
}

std::vector<CIpAddress> CCoreManager::ReadSuspects(const std::filesystem::path& file) {
    std::vector<CIpAddress> suspects;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return suspects;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return suspects;
    }
    std::string line;
    // Only the line feed ends a line: a carriage return stays in it.
    while (std::getline(in, line, '\n')) {
        CIpAddress address;
        if (!line.empty() && address.Parse(line)) {
            suspects.push_back(address);
        }
    }
    return suspects;
}

void CCoreManager::GenerateBroadcastIpAddresses() {
    const CCoreNetSettings& net = CCoreNetSettings::i_settings;
    m_discovery_port = net.discovery_port;
    m_broadcasts.clear();
    auto append = [this](const CIpAddress& address) {
        if (std::find(m_broadcasts.begin(), m_broadcasts.end(), address) == m_broadcasts.end()) {
            m_broadcasts.push_back(address);
        }
    };
    for (const CIpAddress& destination : net.discovery_destinations) {
        append(destination);
    }
    if (net.discovery_local_broadcasts) {
        for (unsigned i = 0; i < CApp::GetCountIpAddress(); ++i) {
            const CIpAddress local = CApp::GetItemIpAddress(i);
            CIpAddress broadcast = CIpAddress::GetMaskedBroadcast(local, CIpAddress::CreateMask(local));
            broadcast.SetPort(0);
            append(broadcast);
        }
    }
    CApp::Log("CoreManager", "Broadcasting to:", 1);
    for (const CIpAddress& address : m_broadcasts) {
        CApp::Log("CoreManager", "- " + address.GetV4(), 1);
    }
}

void CCoreManager::AddCoreTarget(const CIpAddress& address) {
    std::lock_guard<std::mutex> lock(m_target_lock);
    m_core_targets.insert(address);
}

void CCoreManager::RemoveCoreTarget(const CIpAddress& address) {
    std::lock_guard<std::mutex> lock(m_target_lock);
    m_core_targets.erase(address);
}
