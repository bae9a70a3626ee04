#include "engine/action/ActionTaskTempo.h"

CActionTaskTempo::CActionTaskTempo(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attTempo) {
    SetupParameters();
}

void CActionTaskTempo::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskTempo::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
