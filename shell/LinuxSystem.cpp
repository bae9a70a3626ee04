#include "shell/LinuxSystem.h"

#include "app/App.h"
#include "shell/CommandRunner.h"

#include <boost/regex.hpp>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

const std::string CLinuxSystem::i_ifconfig = "ifconfig";

namespace {

const char* const c_linux_system_elevate = "sudo";

// The interface's six hardware-address bytes; false when the kernel does not tell.
bool LinuxSystemHardwareAddress(const std::string& name, std::vector<unsigned char>& bytes) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    ifreq request{};
    std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    const bool found = ::ioctl(socket, SIOCGIFHWADDR, &request) == 0;
    ::close(socket);
    if (found) {
        const auto* data = reinterpret_cast<const unsigned char*>(request.ifr_hwaddr.sa_data);
        bytes.assign(data, data + 6);
    }
    return found;
}

} // namespace

CLinuxSystem::CLinuxSystem(const std::string& ipAddress) {
    UpdateNetworkInterface(ipAddress);
}

void CLinuxSystem::UpdateNetworkInterface(const std::string& ipAddress) {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_name == nullptr || entry->ifa_addr->sa_family != AF_INET) {
            continue;
        }
        char text[INET_ADDRSTRLEN] = {};
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (::inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof(text)) == nullptr || ipAddress != text) {
            continue;
        }
        m_ip_address = text;
        m_interface_name = entry->ifa_name;
        std::vector<unsigned char> bytes;
        if (LinuxSystemHardwareAddress(m_interface_name, bytes)) {
            m_hardware_address = bytes;
        }
    }
    ::freeifaddrs(list);
}

std::string CLinuxSystem::GetIpAddress() {
    Refresh();
    return m_ip_address;
}

std::string CLinuxSystem::GetInterfaceName() {
    Refresh();
    return m_interface_name;
}

std::vector<unsigned char> CLinuxSystem::GetMacAddress() {
    Refresh();
    return m_hardware_address;
}

void CLinuxSystem::SetIpAddress(const std::string& address, CCommandRunner& runner) {
    static const boost::regex pattern(CIpAddress::c_regex_pattern);
    if (!boost::regex_match(address, pattern)) {
        return;
    }
    // An interface that no longer carries the application's address is
    // not the one the user means: a stale record changes nothing.
    const CLinuxSystem current(FirstAddressText());
    if (current.m_interface_name.empty()) {
        return;
    }
    *this = current;
    // Written afresh, so that a leading zero cannot be read as octal by the tool.
    runner.Start({c_linux_system_elevate, i_ifconfig, m_interface_name, CIpAddress(address).GetV4()});
}

std::string CLinuxSystem::FirstAddressText() {
    const uint32_t ip = CApp::GetItemIpAddress(0).GetIp();
    char text[16];
    std::snprintf(text, sizeof(text), "%u.%u.%u.%u", ip >> 24 & 0xff, ip >> 16 & 0xff, ip >> 8 & 0xff, ip & 0xff);
    return text;
}
