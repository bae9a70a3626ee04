#include "engine/action/ActionTaskUdp.h"
#include "base/IpAddress.h"

CActionTaskUdp::CActionTaskUdp(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attUdp) {
    // No receiver: the service's forwarding list.
    CArg anyone{CIpAddress()};
    CBaseActionTask::SetIdentifier(anyone);
    SetupParameters();
}

void CActionTaskUdp::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskUdp::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
