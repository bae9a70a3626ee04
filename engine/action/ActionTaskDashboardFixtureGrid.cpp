/*
 * Turns action events into button presses on a dashboard grid or into a change of the universal
 * selection. The work sits in two static methods that take what they act on as arguments, so the
 * group and palette tasks can call them for their own grid. GridState first reduces parameter 1 or
 * the event to on or off, and the feature then decides what that state acts on.
 */
#include "engine/action/ActionTaskDashboardFixtureGrid.h"

#include "engine/action/ActionContext.h"
#include "engine/common/EngineRoot.h"
#include "engine/dashboard/DashboardFixture.h"

namespace {

// "Control" reads the event: an Unsigned not 0, a Bool, a Float above 0.5.
bool GridState(const CActionTask& task, const CArg& value) {
    // Only "Set" ignores the event; otherwise a Float of exactly 0.5 counts as off.
    if (task.GetFunction() == atfuSet) {
        return static_cast<bool>(task.GetParameter1());
    }
    switch (value.GetType()) {
    case arUnsigned:
        return value.GetUnsigned() != 0;
    case arBool:
        return static_cast<bool>(value);
    case arFloat:
        return static_cast<float>(value) > 0.5f;
    default:
        return false;
    }
}

} // namespace

CActionTaskDashboardFixtureGrid::CActionTaskDashboardFixtureGrid(CAction* action, const SActionContext* context,
                                                                 TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attDashboardFixtureGrid),
      m_grid(context != nullptr ? context->dashboard_fixture : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardFixtureGrid::OnEvent(const CArg& value, unsigned /*depth*/) {
    OnGridEvent(*this, m_grid, GetContext() != nullptr ? GetContext()->root : nullptr, value);
}

void CActionTaskDashboardFixtureGrid::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    InitializeGridParameters(*this, parameter1, parameter2);
}

void CActionTaskDashboardFixtureGrid::OnGridEvent(const CActionTask& task, CDashboardGrid* grid, CEngineRoot* root,
                                                  const CArg& value) {
    if (grid == nullptr) {
        return;
    }
    const bool state = GridState(task, value);
    switch (task.GetFeature()) {
    case atfeButtonPrimair:
        // The identifier is passed on as it is, with no shift to a count from 1.
        grid->SetDown(static_cast<TDashGridButton>(task.GetIdentifier().GetUnsigned()), state);
        break;
    case atfeSelect:
        if (root != nullptr) {
            // Off clears the selection without asking which grid holds it.
            root->SetUniversalGrid(state ? grid->GetRecipient() : TCmdRecepient::Unset);
        }
        break;
    default:
        break;
    }
}

void CActionTaskDashboardFixtureGrid::InitializeGridParameters(const CActionTask& task, CArg& parameter1,
                                                               CArg& parameter2) {
    // Both features read the same on or off state, so the function alone decides the kind.
    static_cast<void>(parameter1.SetType(task.GetFunction() == atfuSet ? arBool : arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
