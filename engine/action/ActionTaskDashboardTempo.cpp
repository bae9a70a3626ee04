#include "engine/action/ActionTaskDashboardTempo.h"

CActionTaskDashboardTempo::CActionTaskDashboardTempo(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardTempo) {
    SetupParameters();
}

void CActionTaskDashboardTempo::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardTempo::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
