// Hands arbitrary bytes as one datagram to the OSC server, then runs its clock
// step, which reports, raises the action event and forwards every decoded
// value encoded anew, on an engine without its thread. The engine root builds
// the OSC remote, so every message also runs through its actions and the
// dashboards their tasks drive. No socket is opened, so nothing goes out.

#include "engine/action/ActionManager.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/network/OscManager.h"

#include "tests/fuzz/FuzzActionTasks.h"
#include "tests/fuzz/FuzzEngine.h"
#include "tests/fuzz/FuzzPlaybackShow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

CFuzzEngine* g_osc_engine = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzWithoutLeakChecksPerInput(argc, argv);
    FuzzPrepareProcess("fuzz-osc");
    g_osc_engine = new CFuzzEngine;
    COptions* options = g_osc_engine->GetOptions();
    options->AddForwardOsc();
    options->SetOutputIpOsc(0, CIpAddress("127.0.0.1:9"));
    options->SetForwardOsc(true);
    // A list whose actions match the seeds' texts, so that inputs run
    // actions too.
    CActionlist* list = g_osc_engine->GetActionManager()->Add(asOsc);
    for (const char* text : {"/fader/1", "/cue/go", "/pad", "/rgb", "/b", "/c"}) {
        FuzzAddAction(list, text, {});
    }
    FuzzAddShowObjectList(g_osc_engine, asOsc, "/");
    FuzzAddTaskActions(g_osc_engine->GetActionManager(), list, "/");
    FuzzDashboardActions(*g_osc_engine->GetActionManager(), asOsc, "/dash");
    // The playback tasks of the end to end's show on live playbacks, so that
    // fuzzed values reach their levels, rates and jumps.
    FuzzFillPlaybacks(*g_osc_engine);
    FuzzAddPlaybackActions(list, "/go", "/fader", "/jump", "/speed", "/attack", "/rate");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<Uint8> bytes;
    UDPpacket packet = FuzzDatagram(bytes, data, size, 8000);
    COscManager* osc = g_osc_engine->GetOscManager();
    osc->HandleIncomming(&packet);
    osc->OnClock(0.025f);
    // The clock step has handled the whole queue and the mirror's queue is
    // emptied here, so nothing of this input is handled again. What stays
    // is bounded and read by no later input: the event record and the
    // dashboards' state.
    g_osc_engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
