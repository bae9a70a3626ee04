#include "engine/action/ActionTaskUniverse.h"

CActionTaskUniverse::CActionTaskUniverse(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attUniverse) {
    SetupParameters();
}

void CActionTaskUniverse::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskUniverse::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
