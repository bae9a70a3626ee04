// Reads arbitrary bytes as the XML form of an action into an action of a
// kind of list that reads it differently (touch panel, GPI, UDP, scheduler,
// timecode, dashboard strip) or of a cue, picked by the input's size, so
// that the fuzzer meets every kind as it grows or shrinks an input (reading
// into all seven each time took a seventh of the rate); then saves it and
// offers it an event of its own trigger and one timecode event.

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"

#include "tests/fuzz/FuzzEngine.h"

#include <tinyxml.h>

#include <cstdint>
#include <iterator>
#include <string>

namespace {

CActionManager* g_manager = nullptr;

const TActionSource c_sources[] = {asPennant, asGpi, asUdp, asScheduler, asTimecode, asDashboardPlaybackButton};

void ReadInto(CAction& action, TiXmlElement* element) {
    action.Load(element, 0);
    TiXmlElement saved("action");
    action.Save(&saved);
    CActionTrigger event(action.GetTrigger());
    action.OnEvent(event, CArg(1.0f), 0);
    CActionTrigger timecode(attTimecodeTime, action.GetTrigger().GetFlank());
    timecode.SetValue(CArg(CTimecode()));
    action.OnEvent(timecode, CArg(1.0f), 0);
    action.OnClock(0.025f);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzPrepareProcess();
    g_manager = new CActionManager();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TiXmlDocument document;
    document.Parse(std::string(reinterpret_cast<const char*>(data), size).c_str());
    TiXmlElement* element = document.RootElement();
    if (element == nullptr) {
        return 0;
    }
    const size_t kind = size % (std::size(c_sources) + 1);
    if (kind < std::size(c_sources)) {
        CActionlist list(g_manager, nullptr, c_sources[kind]);
        CAction action(&list);
        ReadInto(action, element);
    } else {
        CAction cue(static_cast<CCue*>(nullptr), nullptr);
        ReadInto(cue, element);
    }
    return 0;
}
