#include "engine/action/ActionTaskDmx.h"

CActionTaskDmx::CActionTaskDmx(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDmx) {
    SetupParameters();
}

void CActionTaskDmx::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDmx::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
