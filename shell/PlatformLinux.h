#pragma once

#include "app/Platform.h"

#include <memory>
#include <string>
#include <vector>

class CCommandRunner;

// The Linux platform layer: folders below the user's home folder, the
// desktop's opener for addresses and folders, and the network interface that
// carries the first local address.
class CPlatformLinux : public CPlatform {
public:
    // Takes the home folder from HOME, or from the user database when HOME is unset or empty.
    CPlatformLinux(const std::string& programPath, TApplication application);
    CPlatformLinux(const std::string& programPath, TApplication application, const std::string& home);
    ~CPlatformLinux() override;

    void OpenUrl(const std::string& url) override;
    // Starts the program at that path directly, with no arguments, and does not wait for it.
    void RunInShell(const std::filesystem::path& commandLine) override;
    void OpenFolder(const std::string& name) override;
    void OpenFolderCommon(const std::string& name) override;
    void OpenFolderResources(const std::string& name) override;
    // Only a dotted IPv4 address without a port; it goes to the interface of
    // the first local address through the privileged configuration tool.
    void SetIpAddress(const std::string& address) override;
    // Six bytes, or empty when no interface carries the first local address.
    std::vector<unsigned char> GetMacAddress() override;

    void SetCommandRunner(std::unique_ptr<CCommandRunner> runner);
    static std::string FindHomeFolder();
    // The name of the interface that carries the address; empty when none does.
    static std::string FindInterface(const CIpAddress& address);

private:
    void Open(std::filesystem::path folder, const std::string& name);

    std::unique_ptr<CCommandRunner> m_runner;
};
