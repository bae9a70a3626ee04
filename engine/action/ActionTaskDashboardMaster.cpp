#include "engine/action/ActionTaskDashboardMaster.h"

CActionTaskDashboardMaster::CActionTaskDashboardMaster(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardMaster) {
    SetupParameters();
}

void CActionTaskDashboardMaster::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardMaster::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
