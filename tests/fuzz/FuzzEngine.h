#pragma once

// What every fuzz target that builds an engine root shares: a platform
// without a network or a desktop, data folders of its own in a scratch
// folder, a fixed process clock and no servers.

#include "app/App.h"
#include "app/Platform.h"
#include "base/Clock.h"
#include "engine/core/Engine.h"
#include "engine/network/BaseUdpServer.h"
#include "tests/fuzz/FuzzProcess.h"

#include <SDL_net.h>
#include <arpa/inet.h>

#include <cstdint>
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

// The engine root without its thread.
class CFuzzEngine : public CEngine {
public:
    CFuzzEngine() = default;
};

// `name` makes the data folder's name; aborts when it cannot be made.
inline void FuzzPrepareProcess(const char* name = "fuzz") {
    CApp::PrepareProcess();
    // The engine roots built here open no network servers.
    CBaseUdpServer::i_servers_allowed = false;
    const std::string pattern = FuzzScratchFolder(name).string();
    auto platform = std::make_unique<CFuzzPlatform>();
    platform->DeterminePaths(pattern, pattern + "/bin/LantaraPro", "LantaraPro");
    CApp::i_platform = std::move(platform);
    CApp::i_clock = std::make_unique<CClock>();
    CApp::i_clock->SetDate(CDate(2024, 6, 1));
    CApp::i_clock->SetTime(CTime(12, 0, 0));
}

// A datagram from 127.0.0.1 of exactly the input's bytes, kept in `bytes`, so
// that reading beyond them is caught.
inline UDPpacket FuzzDatagram(std::vector<Uint8>& bytes, const uint8_t* data, size_t size, uint16_t port) {
    bytes.assign(data, data + size);
    UDPpacket packet{};
    packet.data = bytes.data();
    packet.len = static_cast<int>(size);
    packet.maxlen = static_cast<int>(size);
    packet.address.host = htonl(0x7F000001u);
    packet.address.port = htons(port);
    return packet;
}
