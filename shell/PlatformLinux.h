#pragma once

#include "app/Platform.h"
#include "shell/LinuxSystem.h"

#include <memory>
#include <string>
#include <vector>

class CCommandRunner;

// The Linux platform layer: folders below the user's home folder (or the
// sandboxed layout), the desktop's opener for web addresses and folders, and
// the record of the network interface that carries the first local address.
// Nothing it starts is waited for.
class CPlatformLinux : public CPlatform {
public:
    // Takes the home folder from HOME, or from the user database when HOME is unset or empty.
    CPlatformLinux(const std::string& programPath, TApplication application);
    CPlatformLinux(const std::string& programPath, TApplication application, const std::string& home);
    ~CPlatformLinux() override;

    // Only an "http://" or "https://" address without blanks or control
    // characters reaches the opener; anything else is logged and dropped,
    // as the opener would take a leading "-" as an option and open any scheme.
    void OpenUrl(const std::string& url) override;
    // Starts the file at that path directly, with no arguments, and does not
    // wait for it; a bare name is a file of the working folder, never one of
    // PATH. A name holding a zero byte starts nothing.
    void RunInShell(const std::filesystem::path& commandLine) override;
    void OpenFolder(const std::string& name) override;
    // "Backups" opens the common folder itself: the backups lie there.
    void OpenFolderCommon(const std::string& name) override;
    void OpenFolderResources(const std::string& name) override;
    // Forwarded to the interface record.
    void SetIpAddress(const std::string& address) override;
    std::vector<unsigned char> GetMacAddress() override;

    // The sandboxed layout: data below home/snap/NAME/common, the program
    // and its resources below /snap/NAME/current. An empty home, program
    // path or program name leaves every folder empty.
    void DetermineSandboxedPaths(const std::string& home, const std::string& programPath);
    const CLinuxSystem& GetSystem() const { return m_system; }

    void SetCommandRunner(std::unique_ptr<CCommandRunner> runner);
    static std::string FindHomeFolder();
    // The name of the interface that carries the address; empty when none does.
    static std::string FindInterface(const CIpAddress& address);

private:
    void Open(std::filesystem::path folder, const std::string& name);

    std::unique_ptr<CCommandRunner> m_runner;
    CLinuxSystem m_system;
};
