#include "shell/PlatformLinux.h"

#include "shell/CommandRunner.h"

#include <boost/regex.hpp>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

const char* const c_opener = "xdg-open";
const char* const c_elevate = "sudo";
const char* const c_ifconfig = "ifconfig";

// Walks the interface list and hands each entry to `visit` until it returns true.
template <typename Visit> void ForEachInterface(Visit visit) {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr != nullptr && entry->ifa_name != nullptr && visit(*entry)) {
            break;
        }
    }
    ::freeifaddrs(list);
}

} // namespace

CPlatformLinux::CPlatformLinux(const std::string& programPath, TApplication application)
    : CPlatformLinux(programPath, application, FindHomeFolder()) {}

CPlatformLinux::CPlatformLinux(const std::string& programPath, TApplication application, const std::string& home)
    : CPlatform(osLinux), m_runner(std::make_unique<CCommandRunner>()) {
    DeterminePaths(home, programPath, CApp::ApplicationToString(application));
}

CPlatformLinux::~CPlatformLinux() = default;

void CPlatformLinux::SetCommandRunner(std::unique_ptr<CCommandRunner> runner) {
    if (runner) {
        m_runner = std::move(runner);
    }
}

std::string CPlatformLinux::FindHomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return home;
    }
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384u);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr || found->pw_dir == nullptr) {
            return std::string();
        }
        return found->pw_dir;
    }
}

std::string CPlatformLinux::FindInterface(const CIpAddress& address) {
    std::string name;
    ForEachInterface([&](const ifaddrs& entry) {
        if (entry.ifa_addr->sa_family != AF_INET) {
            return false;
        }
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(entry.ifa_addr);
        if (ntohl(ipv4->sin_addr.s_addr) != address.GetIp()) {
            return false;
        }
        name = entry.ifa_name;
        return true;
    });
    return name;
}

void CPlatformLinux::OpenUrl(const std::string& url) {
    if (!url.empty()) {
        m_runner->Start({c_opener, url});
    }
}

void CPlatformLinux::RunInShell(const std::filesystem::path& commandLine) {
    if (!commandLine.empty()) {
        m_runner->Start({commandLine.string()});
    }
}

void CPlatformLinux::Open(std::filesystem::path folder, const std::string& name) {
    if (!name.empty()) {
        folder /= name;
    }
    if (!folder.empty()) {
        m_runner->Start({c_opener, folder.string()});
    }
}

void CPlatformLinux::OpenFolder(const std::string& name) {
    Open(GetPathApplicationData(), name);
}

void CPlatformLinux::OpenFolderCommon(const std::string& name) {
    Open(GetPathCommonData(), name);
}

void CPlatformLinux::OpenFolderResources(const std::string& name) {
    Open(GetPathResourcesShared(), name);
}

void CPlatformLinux::SetIpAddress(const std::string& address) {
    static const boost::regex pattern(CIpAddress::c_regex_pattern);
    if (!boost::regex_match(address, pattern)) {
        return;
    }
    const std::string interface = FindInterface(CApp::GetItemIpAddress(0));
    if (interface.empty()) {
        return;
    }
    // Written afresh, so that a leading zero cannot be read as octal by the tool.
    m_runner->Start({c_elevate, c_ifconfig, interface, CIpAddress(address).GetV4()});
}

std::vector<unsigned char> CPlatformLinux::GetMacAddress() {
    const std::string interface = FindInterface(CApp::GetItemIpAddress(0));
    std::vector<unsigned char> bytes;
    if (interface.empty()) {
        return bytes;
    }
    ForEachInterface([&](const ifaddrs& entry) {
        if (entry.ifa_addr->sa_family != AF_PACKET || interface != entry.ifa_name) {
            return false;
        }
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
        if (link->sll_halen == 6) {
            bytes.assign(link->sll_addr, link->sll_addr + 6);
        }
        return true;
    });
    return bytes;
}
