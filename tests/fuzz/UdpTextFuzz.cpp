// Hands arbitrary bytes as one datagram to the UDP text server, then runs its
// clock step, which raises the action event, forwards and fills the monitor,
// on an engine without its thread. No socket is opened.

#include "engine/action/ActionManager.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/network/UdpManager.h"

#include "tests/fuzz/FuzzActionTasks.h"
#include "tests/fuzz/FuzzEngine.h"
#include "tests/fuzz/FuzzPlaybackShow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

CFuzzEngine* g_udp_engine = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzWithoutLeakChecksPerInput(argc, argv);
    FuzzPrepareProcess();
    g_udp_engine = new CFuzzEngine;
    // Forwarding on, so that its path runs too (without a socket it sends nothing).
    COptions* options = g_udp_engine->GetOptions();
    options->AddForwardUdp();
    options->SetOutputIpUdp(0, CIpAddress("127.0.0.1:9"));
    options->SetForwardUdp(true);
    // A list whose actions match the seeds' texts, so that inputs run
    // actions too, and the playback tasks of the end to end's show on live
    // playbacks, so that fuzzed values reach their levels, rates and jumps.
    CActionlist* list = g_udp_engine->GetActionManager()->Add(asUdp);
    for (const char* text : {"Go", "name"}) {
        FuzzAddAction(list, text, {});
    }
    FuzzAddShowObjectList(g_udp_engine, asUdp, "");
    FuzzAddTaskActions(g_udp_engine->GetActionManager(), list, "");
    FuzzDashboardActions(*g_udp_engine->GetActionManager(), asUdp, "dash");
    FuzzFillPlaybacks(*g_udp_engine);
    FuzzAddPlaybackActions(list, "go", "fader", "jump", "speed", "attack", "rate");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<Uint8> bytes;
    UDPpacket packet = FuzzDatagram(bytes, data, size, 7000);
    CUdpManager* udp = g_udp_engine->GetUdpManager();
    udp->HandleIncomming(&packet);
    udp->OnClock(0.025f);
    // The clock step has handled the whole queue and the mirror's queue is
    // emptied here, so nothing of this input is handled again. What stays
    // is bounded and read by no later input: the event record and the
    // monitors.
    g_udp_engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
