#include "engine/action/ActionTaskProgrammer.h"

CActionTaskProgrammer::CActionTaskProgrammer(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attProgrammer) {
    SetupParameters();
}

void CActionTaskProgrammer::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskProgrammer::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
