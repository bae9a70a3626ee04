#include "engine/action/ActionTaskDashboardGroupGrid.h"

CActionTaskDashboardGroupGrid::CActionTaskDashboardGroupGrid(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardGroupGrid) {
    SetupParameters();
}

void CActionTaskDashboardGroupGrid::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardGroupGrid::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
