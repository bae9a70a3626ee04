#include "engine/action/ActionTaskPattern.h"

CActionTaskPattern::CActionTaskPattern(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attPattern) {
    SetupParameters();
}

void CActionTaskPattern::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskPattern::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
