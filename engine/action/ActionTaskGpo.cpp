#include "engine/action/ActionTaskGpo.h"

CActionTaskGpo::CActionTaskGpo(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attGpo) {
    SetupParameters();
}

void CActionTaskGpo::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskGpo::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
