#include "engine/action/ActionTaskDashboardPlaybackButtonGrid.h"

CActionTaskDashboardPlaybackButtonGrid::CActionTaskDashboardPlaybackButtonGrid(CAction* action, CEngine* engine,
                                                                               TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardPlaybackButtonGrid) {
    SetupParameters();
}

void CActionTaskDashboardPlaybackButtonGrid::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardPlaybackButtonGrid::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
