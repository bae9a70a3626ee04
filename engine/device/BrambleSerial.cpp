// The "Serial" action events of a Bramble's serial lines.
#include "engine/device/Bramble.h"

#include "engine/common/ActionTrigger.h"
#include "engine/common/EventSink.h"

void CBramble::RaiseSerialEvent(const std::string& line) {
    CActionTrigger trigger(attString, afChange);
    trigger.SetIdentifier(CArg(m_ip));
    trigger.SetValue(CArg(line));
    m_action_manager->OnEvent(asSerial, trigger, CArg(line), 0);
}
