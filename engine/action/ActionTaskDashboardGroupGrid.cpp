/*
 * Applies the shared grid behaviour to the group grid: events and parameter kinds are both handed
 * to the fixture grid task's static methods, with this task supplying its own feature, function
 * and identifier.
 */
#include "engine/action/ActionTaskDashboardGroupGrid.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionTaskDashboardFixtureGrid.h"
#include "engine/dashboard/DashboardGroup.h"

CActionTaskDashboardGroupGrid::CActionTaskDashboardGroupGrid(CAction* action, const SActionContext* context,
                                                             TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attDashboardGroupGrid),
      m_grid(context != nullptr ? context->dashboard_group : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardGroupGrid::OnEvent(const CArg& value, unsigned /*depth*/) {
    // Passing m_grid as a CDashboardGrid needs the full class from DashboardGroup.h, which the
    // header only declares ahead.
    CActionTaskDashboardFixtureGrid::OnGridEvent(*this, m_grid, GetContext() != nullptr ? GetContext()->root : nullptr,
                                                 value);
}

void CActionTaskDashboardGroupGrid::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    CActionTaskDashboardFixtureGrid::InitializeGridParameters(*this, parameter1, parameter2);
}
