#include "engine/action/ActionTaskGroup.h"

CActionTaskGroup::CActionTaskGroup(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attGroup) {
    SetupParameters();
}

void CActionTaskGroup::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskGroup::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
