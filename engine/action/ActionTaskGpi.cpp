#include "engine/action/ActionTaskGpi.h"

CActionTaskGpi::CActionTaskGpi(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attGpi) {
    SetupParameters();
}

void CActionTaskGpi::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskGpi::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
