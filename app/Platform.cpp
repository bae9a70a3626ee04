#include "app/Platform.h"

#include "base/Tvar.h"

#include <SDL_net.h>

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int c_max_local_addresses = 16;

void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

void CPlatform::RetrieveIpAddress(std::vector<CIpAddress>& list) const {
    list.clear();
    IPaddress found[c_max_local_addresses];
    const int count = SDLNet_GetLocalAddresses(found, c_max_local_addresses);
    for (int i = 0; i < count && i < c_max_local_addresses; ++i) {
        // The host arrives in network order: its bytes are the octets in order.
        const auto* octets = reinterpret_cast<const uint8_t*>(&found[i].host);
        CIpAddress address;
        address.SetIp((static_cast<uint32_t>(octets[0]) << 24) | (static_cast<uint32_t>(octets[1]) << 16) |
                      (static_cast<uint32_t>(octets[2]) << 8) | static_cast<uint32_t>(octets[3]));
        address.SetPort(SDLNet_Read16(&found[i].port));
        if (address != CIpAddress::c_local_host) {
            list.push_back(address);
        }
    }
}

void CPlatform::DeterminePaths(const std::string& home, const std::string& programPath,
                               const std::string& applicationName) {
    try {
        if (!home.empty()) {
            const fs::path data = fs::path(home) / CApp::GetMyDocumentsSubFolder();
            m_path_common_data = data / "Common";
            m_path_application_data = data / applicationName;
            if (!tvar::EnsureFolder(data)) {
                Print("Could not create Data directory\n");
            }
            if (!tvar::EnsureFolder(m_path_application_data)) {
                Print("Could not create Application Data directory\n");
            }
            if (!tvar::EnsureFolder(m_path_common_data)) {
                Print("Could not create Common directory\n");
            }
        }
        m_path_binary = fs::path(programPath).parent_path();
        m_path_resources_specific = m_path_binary;
        m_path_resources_shared = m_path_binary;
    } catch (...) {
    }
}

bool CPlatform::NewIpRange(const std::vector<CIpAddress>&, const CIpAddress&) const {
    return true;
}

void CPlatform::CreateDirectoryIfItDoesNotAlreadyExist(const fs::path& folder) {
    try {
        if (!tvar::EnsureFolder(folder)) {
            Print("Could not create directory: " + folder.string() + "\n");
        }
    } catch (...) {
    }
}
