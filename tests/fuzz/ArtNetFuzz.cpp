// Feeds arbitrary bytes to the Art-Net node as one received datagram each,
// straight into HandleIncomming of a node whose server never opened (poll
// replies go nowhere), then runs the node's engine step with an action
// manager and a timecode manager, so that new data raises its events. The
// datagram is handed in twice: in a packet of exactly its size, so that any
// read past it is caught, and in a packet of the receive size, in which a
// poll reply can be built.

#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/input/TimecodeManager.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/BaseUdpServer.h"
#include "tests/fuzz/FuzzEngine.h"

#include <SDL_net.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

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
    // The node's server never opens: the input goes in by hand.
    FuzzPrepareProcess("fuzz-artnet");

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
    // Fuzzed timecodes and rates reach the publication and its events.
    g_art_engine->GetTimecodeManager()->OnClock(0.025f);
    g_art_engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
