// Hands arbitrary bytes as one datagram to the UDP text server, then runs its
// clock step, which raises the action event, forwards and fills the monitor,
// on an engine without its thread. No socket is opened.

#include "app/App.h"
#include "app/Platform.h"
#include "base/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Options.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/network/UdpManager.h"

#include <SDL_net.h>
#include <arpa/inet.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class CUdpFuzzPlatform : public CPlatform {
public:
    CUdpFuzzPlatform() : CPlatform(osLinux) {}
    void OpenUrl(const std::string&) override {}
    void RunInShell(const std::filesystem::path&) override {}
    void RetrieveIpAddress(std::vector<CIpAddress>& list) const override { list.clear(); }
};

class CUdpFuzzEngine : public CEngine {
public:
    CUdpFuzzEngine() = default;
};

CUdpFuzzEngine* g_udp_engine = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CApp::PrepareProcess();
    CBaseUdpServer::i_servers_allowed = false;
    const char* home = std::getenv("HOME");
    std::string pattern = std::string(home != nullptr ? home : "/tmp") + "/fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    auto platform = std::make_unique<CUdpFuzzPlatform>();
    platform->DeterminePaths(pattern, pattern + "/bin/LantaraPro", "LantaraPro");
    CApp::i_platform = std::move(platform);
    CApp::i_clock = std::make_unique<CClock>();
    CApp::i_clock->FetchLocalTime();
    g_udp_engine = new CUdpFuzzEngine;
    // Forwarding on, so that its path runs too (without a socket it sends nothing).
    COptions* options = g_udp_engine->GetOptions();
    options->AddForwardUdp();
    options->SetOutputIpUdp(0, CIpAddress("127.0.0.1:9"));
    options->SetForwardUdp(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exactly the input's bytes, so that reading beyond them is caught.
    std::vector<Uint8> bytes(data, data + size);
    UDPpacket packet{};
    packet.data = bytes.data();
    packet.len = static_cast<int>(size);
    packet.maxlen = static_cast<int>(size);
    packet.address.host = htonl(0x7F000001u);
    packet.address.port = htons(7000);
    CUdpManager* udp = g_udp_engine->GetUdpManager();
    udp->HandleIncomming(&packet);
    udp->OnClock(0.025f);
    g_udp_engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
