/*
 * Turns four consecutive button features into presses and releases on the selection dashboard. The
 * dashboard comes from the context at construction, and without one events are dropped.
 */
#include "engine/action/ActionTaskDashboardSelection.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionTaskDashboardPlayback.h"
#include "engine/dashboard/DashboardSelection.h"

CActionTaskDashboardSelection::CActionTaskDashboardSelection(CAction* action, const SActionContext* context,
                                                             TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attDashboardSelection),
      m_dashboard(context != nullptr ? context->dashboard_selection : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardSelection::OnEvent(const CArg& value, unsigned /*depth*/) {
    const TActionTaskFeature feature = GetFeature();
    // The range test must come before the subtraction, which would otherwise number a button from
    // an unrelated feature. ButtonPrimair becomes button 0, so the features and
    // TDashSelectionButton have to keep the same order.
    if (m_dashboard != nullptr && feature >= atfeButtonPrimair && feature <= atfeButtonQuadruple) {
        m_dashboard->SetDown(static_cast<TDashSelectionButton>(feature - atfeButtonPrimair),
                             CActionTaskDashboardPlayback::EventState(value));
    }
}

void CActionTaskDashboardSelection::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
