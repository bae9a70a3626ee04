#pragma once

#include "app/App.h"
#include "base/IpAddress.h"

#include <filesystem>
#include <string>
#include <vector>

// Base of the operating-system layer: the program's folders, the local
// addresses and the desktop services, which a platform layer supplies.
class CPlatform {
public:
    explicit CPlatform(TOperatingSystem os) : m_operating_system(os) {}
    CPlatform(const CPlatform&) = delete;
    CPlatform& operator=(const CPlatform&) = delete;
    virtual ~CPlatform() = default;

    virtual void OpenUrl(const std::string& url) = 0;
    // Replaces the list with the local IPv4 addresses, loopback left out.
    virtual void RetrieveIpAddress(std::vector<CIpAddress>& list) const;
    virtual void RunInShell(const std::filesystem::path& commandLine) = 0;
    virtual void OpenFolder(const std::string&) {}
    virtual void OpenFolderCommon(const std::string&) {}
    virtual void OpenFolderResources(const std::string&) {}
    virtual void ImportFile(const std::string&) {}
    virtual void ExportFile(const std::string&) {}
    virtual void SetIpAddress(const std::string&) {}
    virtual std::vector<unsigned char> GetMacAddress() { return {}; }

    // Works out the folders and creates the data folders; failures are
    // printed, as the logger does not exist yet.
    void DeterminePaths(const std::string& home, const std::string& programPath, const std::string& applicationName);
    bool NewIpRange(const std::vector<CIpAddress>& list, const CIpAddress& address) const;
    static void CreateDirectoryIfItDoesNotAlreadyExist(const std::filesystem::path& folder);

    TOperatingSystem GetOperatingSystem() const { return m_operating_system; }
    const std::filesystem::path& GetPathBinary() const { return m_path_binary; }
    const std::filesystem::path& GetPathResourcesSpecific() const { return m_path_resources_specific; }
    const std::filesystem::path& GetPathResourcesShared() const { return m_path_resources_shared; }
    const std::filesystem::path& GetPathCommonData() const { return m_path_common_data; }
    const std::filesystem::path& GetPathApplicationData() const { return m_path_application_data; }

protected:
    // For a platform layer whose folders follow another layout.
    void SetPaths(const std::filesystem::path& binary, const std::filesystem::path& resourcesSpecific,
                  const std::filesystem::path& resourcesShared, const std::filesystem::path& commonData,
                  const std::filesystem::path& applicationData) {
        m_path_binary = binary;
        m_path_resources_specific = resourcesSpecific;
        m_path_resources_shared = resourcesShared;
        m_path_common_data = commonData;
        m_path_application_data = applicationData;
    }

private:
    TOperatingSystem m_operating_system;
    std::filesystem::path m_path_binary;
    std::filesystem::path m_path_resources_specific;
    std::filesystem::path m_path_resources_shared;
    std::filesystem::path m_path_common_data;
    std::filesystem::path m_path_application_data;
};
