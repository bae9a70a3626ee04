// The "Serial" action events of a Bramble's serial lines. Beside the actions
// because the events are theirs.
#include "engine/device/Bramble.h"

#include "engine/action/ActionManager.h"
#include "engine/common/ActionTrigger.h"

void CBramble::RaiseSerialEvent(const std::string& line) {
    CActionTrigger trigger(attString, afChange);
    trigger.SetIdentifier(CArg(m_ip));
    trigger.SetValue(CArg(line));
    static_cast<CActionManager*>(m_action_manager)->OnEvent(asSerial, trigger, CArg(line), 0);
}
