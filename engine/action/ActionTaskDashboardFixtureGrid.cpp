#include "engine/action/ActionTaskDashboardFixtureGrid.h"

CActionTaskDashboardFixtureGrid::CActionTaskDashboardFixtureGrid(CAction* action, CEngine* engine,
                                                                 TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardFixtureGrid) {
    SetupParameters();
}

void CActionTaskDashboardFixtureGrid::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardFixtureGrid::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
