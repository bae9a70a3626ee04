#include "engine/action/ActionTaskLed.h"

CActionTaskLed::CActionTaskLed(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attLed) {
    SetupParameters();
}

void CActionTaskLed::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskLed::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
