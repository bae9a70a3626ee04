#pragma once

// The start of a fuzz target that builds engine roots: the process set-up
// every program makes, no network servers, data folders of its own below
// HOME, a platform that reaches nothing of the computer and a fixed clock.

#include "app/App.h"
#include "app/Platform.h"
#include "base/Clock.h"
#include "base/Date.h"
#include "engine/network/BaseUdpServer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CFuzzPlatform : public CPlatform {
public:
    CFuzzPlatform() : CPlatform(osLinux) {}
    void OpenUrl(const std::string&) override {}
    void RunInShell(const std::filesystem::path&) override {}
    void RetrieveIpAddress(std::vector<CIpAddress>& list) const override { list.clear(); }
};

// `name` makes the data folder's name; aborts when it cannot be made.
inline void FuzzPrepareEngineProcess(const char* name) {
    CApp::PrepareProcess();
    CBaseUdpServer::i_servers_allowed = false;
    const char* home = std::getenv("HOME");
    std::string pattern = std::string(home != nullptr ? home : "/tmp") + "/" + name + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    auto platform = std::make_unique<CFuzzPlatform>();
    platform->DeterminePaths(pattern, pattern + "/bin/LantaraPro", "LantaraPro");
    CApp::i_platform = std::move(platform);
    CApp::i_clock = std::make_unique<CClock>();
    CApp::i_clock->SetDate(CDate(2024, 6, 1));
    CApp::i_clock->SetTime(CTime(12, 0, 0));
}
