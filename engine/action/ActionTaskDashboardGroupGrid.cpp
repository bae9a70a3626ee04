#include "engine/action/ActionTaskDashboardGroupGrid.h"

#include "engine/action/ActionTaskDashboardFixtureGrid.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/DashboardGroup.h"

CActionTaskDashboardGroupGrid::CActionTaskDashboardGroupGrid(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardGroupGrid),
      m_grid(engine != nullptr ? engine->GetDashboardGroup() : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardGroupGrid::OnEvent(const CArg& value, unsigned /*depth*/) {
    CActionTaskDashboardFixtureGrid::OnGridEvent(*this, m_grid, GetEngine(), value);
}

void CActionTaskDashboardGroupGrid::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    CActionTaskDashboardFixtureGrid::InitializeGridParameters(*this, parameter1, parameter2);
}
