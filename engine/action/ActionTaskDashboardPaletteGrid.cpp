#include "engine/action/ActionTaskDashboardPaletteGrid.h"

#include "engine/action/ActionTaskDashboardFixtureGrid.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/DashboardPalette.h"

CActionTaskDashboardPaletteGrid::CActionTaskDashboardPaletteGrid(CAction* action, CEngine* engine,
                                                                 TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardPaletteGrid),
      m_grid(engine != nullptr ? engine->GetDashboardPalette() : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardPaletteGrid::OnEvent(const CArg& value, unsigned /*depth*/) {
    CActionTaskDashboardFixtureGrid::OnGridEvent(*this, m_grid, GetEngine(), value);
}

void CActionTaskDashboardPaletteGrid::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    CActionTaskDashboardFixtureGrid::InitializeGridParameters(*this, parameter1, parameter2);
}
