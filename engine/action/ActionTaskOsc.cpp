#include "engine/action/ActionTaskOsc.h"
#include "base/IpAddress.h"

CActionTaskOsc::CActionTaskOsc(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attOsc) {
    // No receiver: the service's forwarding list.
    CArg anyone{CIpAddress()};
    CBaseActionTask::SetIdentifier(anyone);
    SetupParameters();
}

void CActionTaskOsc::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskOsc::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
