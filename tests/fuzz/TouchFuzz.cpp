// Hands arbitrary bytes as one request datagram to the touch-panel server of
// an engine without its thread, whose action manager holds two touch-panel
// actionlists of three actions and pages; then runs the queued events. No
// socket is opened, so answers go nowhere.

#include "engine/action/ActionManager.h"
#include "engine/core/Engine.h"
#include "engine/network/TouchManager.h"

#include "tests/fuzz/FuzzEngine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

CFuzzEngine* g_touch_engine = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzPrepareProcess();
    g_touch_engine = new CFuzzEngine;
    CActionManager* actions = g_touch_engine->GetActionManager();
    for (int l = 0; l < 2; ++l) {
        CActionlist* list = actions->Add(asPennant);
        list->SetLabel("List" + std::to_string(l));
        list->AddPage("Front");
        list->AddPage("Back");
        for (int a = 0; a < 3; ++a) {
            CAction* action = list->Add();
            action->SetLabel("Action" + std::to_string(a));
            action->SetType(static_cast<TActionTouchScreenType>(a * 4));
            action->SetColour(CColour8(static_cast<unsigned char>(a * 80), uint8_t{10}, uint8_t{200}));
            action->SetConfirm(a == 1);
            action->SetTrigger(CActionTrigger(attUnsigned, a == 2 ? afDown : afChange));
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<Uint8> bytes;
    UDPpacket packet = FuzzDatagram(bytes, data, size, 40000);
    g_touch_engine->GetTouchManager()->HandleIncomming(&packet);
    // The engine thread's part: the queued values run and are let go.
    g_touch_engine->GetActionManager()->OnClock(0.025f);
    g_touch_engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
