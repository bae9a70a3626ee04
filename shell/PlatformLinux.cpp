#include "shell/PlatformLinux.h"

#include "shell/CommandRunner.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

const char* const c_opener = "xdg-open";
const char* const c_backups = "Backups";

// A web address that the opener takes as one: a web scheme, then no blank
// and no control character.
bool PlatformLinuxWebAddress(const std::string& url) {
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    return web && std::none_of(url.begin(), url.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte <= ' ' || byte == 0x7f;
           });
}

// Made when nothing is there; a failure is for the user to see in the
// folders that stay missing, and never ends the program.
void PlatformLinuxCreate(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        std::filesystem::create_directory(folder, error);
    }
}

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
    if (CApp::IsSandbox()) {
        DetermineSandboxedPaths(home, programPath);
    } else {
        DeterminePaths(home, programPath, CApp::ApplicationToString(application));
    }
    m_system = CLinuxSystem(CLinuxSystem::FirstAddressText());
}

void CPlatformLinux::DetermineSandboxedPaths(const std::string& home, const std::string& programPath) {
    const std::filesystem::path name = std::filesystem::path(programPath).filename();
    if (home.empty() || name.empty()) {
        return;
    }
    std::filesystem::path data;
    if (CApp::IsSandbox()) {
        data = std::filesystem::path(home) / "snap" / name;
        PlatformLinuxCreate(data);
        data /= "common";
        PlatformLinuxCreate(data);
        PlatformLinuxCreate(data.string() + "/" + c_backups);
    }
    const std::filesystem::path snap = std::filesystem::path("/snap") / name;
    const std::filesystem::path binary = snap / "current/bin";
    SetPaths(binary, binary, snap / "current/resources", data, data);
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
    if (!PlatformLinuxWebAddress(url)) {
        CApp::Log("Platform", "Not a web address, not opened: \"" + url + "\"", 1);
        return;
    }
    m_runner->Start({c_opener, url});
}

void CPlatformLinux::RunInShell(const std::filesystem::path& commandLine) {
    std::string file = commandLine.string();
    // The system would end the name at a zero byte and start another file.
    if (file.empty() || file.find('\0') != std::string::npos) {
        return;
    }
    // The runner looks a bare name up in PATH; the show names a file.
    if (file.find('/') == std::string::npos) {
        file = "./" + file;
    }
    m_runner->Start({file});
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
    Open(GetPathCommonData(), name == c_backups ? std::string() : name);
}

void CPlatformLinux::OpenFolderResources(const std::string& name) {
    Open(GetPathResourcesShared(), name);
}

void CPlatformLinux::SetIpAddress(const std::string& address) {
    m_system.SetIpAddress(address, *m_runner);
}

std::vector<unsigned char> CPlatformLinux::GetMacAddress() {
    return m_system.GetMacAddress();
}
