#include "engine/action/ActionTaskDashboardPaletteGrid.h"

CActionTaskDashboardPaletteGrid::CActionTaskDashboardPaletteGrid(CAction* action, CEngine* engine,
                                                                 TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardPaletteGrid) {
    SetupParameters();
}

void CActionTaskDashboardPaletteGrid::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardPaletteGrid::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
