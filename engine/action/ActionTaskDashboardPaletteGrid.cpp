/*
 * Lets actions work the palette grid by forwarding to the static methods of the fixture grid task,
 * so a change to how those read events or set parameter kinds changes this task too.
 */
#include "engine/action/ActionTaskDashboardPaletteGrid.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionTaskDashboardFixtureGrid.h"
#include "engine/dashboard/DashboardPalette.h"

CActionTaskDashboardPaletteGrid::CActionTaskDashboardPaletteGrid(CAction* action, const SActionContext* context,
                                                                 TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attDashboardPaletteGrid),
      m_grid(context != nullptr ? context->dashboard_palette : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardPaletteGrid::OnEvent(const CArg& value, unsigned /*depth*/) {
    // The root serves only "Select"; a null one leaves button presses working.
    CActionTaskDashboardFixtureGrid::OnGridEvent(*this, m_grid, GetContext() != nullptr ? GetContext()->root : nullptr,
                                                 value);
}

void CActionTaskDashboardPaletteGrid::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    CActionTaskDashboardFixtureGrid::InitializeGridParameters(*this, parameter1, parameter2);
}
