#include "engine/action/ActionTaskDashboardPlaybackFaderGrid.h"

CActionTaskDashboardPlaybackFaderGrid::CActionTaskDashboardPlaybackFaderGrid(CAction* action, CEngine* engine,
                                                                             TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardPlaybackFaderGrid) {
    SetupParameters();
}

void CActionTaskDashboardPlaybackFaderGrid::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardPlaybackFaderGrid::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
