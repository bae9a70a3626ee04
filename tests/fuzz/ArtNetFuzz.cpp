// Feeds arbitrary bytes to the Art-Net node as one received datagram each,
// straight into HandleIncomming of a node whose server never opened (poll
// replies go nowhere), then runs the node's engine step with an action
// manager and a timecode manager, so that new data raises its events. The
// datagram is handed in twice: in a packet of exactly its size, so that any
// read past it is caught, and in a packet of the receive size, in which a
// poll reply can be built.

#include "app/App.h"
#include "app/CmdMacro.h"
#include "app/Platform.h"
#include "base/Clock.h"
#include "engine/core/Engine.h"
#include "engine/input/TimecodeManager.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/BaseUdpServer.h"

#include <SDL_net.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class CArtFuzzPlatform : public CPlatform {
public:
    CArtFuzzPlatform() : CPlatform(osLinux) {}
    void OpenUrl(const std::string&) override {}
    void RunInShell(const std::filesystem::path&) override {}
    void RetrieveIpAddress(std::vector<CIpAddress>& list) const override { list.clear(); }
};

class CArtFuzzEngine : public CEngine {
public:
    CArtFuzzEngine() = default;
};

CArtFuzzEngine* g_art_engine = nullptr;
// A second per input: five inputs of silence end a universe's reception.
uint64_t g_art_ticks = 0;

uint64_t ArtFuzzTicks() {
    return g_art_ticks;
}

void ArtFuzzHand(CArtNetManager& node, const uint8_t* data, size_t size, int capacity) {
    UDPpacket* packet = SDLNet_AllocPacket(capacity);
    if (packet == nullptr) {
        std::abort();
    }
    if (size > 0) {
        std::memcpy(packet->data, data, size);
    }
    packet->len = static_cast<int>(size);
    packet->address.host = 0x0100007Fu;
    packet->address.port = 0x3619u;
    node.HandleIncomming(packet);
    SDLNet_FreePacket(packet);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CApp::PrepareProcess();
    // The node's server must never open: the input goes in by hand.
    CBaseUdpServer::i_servers_allowed = false;
    const char* home = std::getenv("HOME");
    std::string pattern = std::string(home != nullptr ? home : "/tmp") + "/fuzz-artnet-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    auto platform = std::make_unique<CArtFuzzPlatform>();
    platform->DeterminePaths(pattern, pattern + "/bin/LantaraPro", "LantaraPro");
    CApp::i_platform = std::move(platform);
    CApp::i_clock = std::make_unique<CClock>();
    CApp::i_clock->SetTime(CTime(12, 0, 0));

    g_art_engine = new CArtFuzzEngine;
    // The source whose timecode the node feeds.
    g_art_engine->GetTimecodeManager()->SetSource(tsOsc);
    g_art_engine->GetArtNetManager()->SetTickSource(&ArtFuzzTicks);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Datagrams longer than the receive packet are cut to it by the server.
    if (size > CBaseUdpServer::c_max_packet_size) {
        size = CBaseUdpServer::c_max_packet_size;
    }
    CArtNetManager& node = *g_art_engine->GetArtNetManager();
    ArtFuzzHand(node, data, size, size > 0 ? static_cast<int>(size) : 1);
    ArtFuzzHand(node, data, size, CBaseUdpServer::c_max_packet_size);
    g_art_ticks += 1000;
    node.OnClock(0.025f);
    g_art_engine->DrainToGui([](const CCmdMacro&) {});
    CTimecode fed;
    g_art_engine->GetTimecodeManager()->TakeFed(fed);
    return 0;
}
