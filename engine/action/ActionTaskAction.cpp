#include "engine/action/ActionTaskAction.h"

CActionTaskAction::CActionTaskAction(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attAction) {
    SetupParameters();
}

void CActionTaskAction::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskAction::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
