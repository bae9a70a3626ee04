#include "engine/action/ActionTaskActionlist.h"

CActionTaskActionlist::CActionTaskActionlist(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attActionlist) {
    SetupParameters();
}

void CActionTaskActionlist::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskActionlist::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
