/*
 * Turns two button features into presses and releases on the tempo dashboard. The dashboard comes
 * from the context at construction, and without one events are dropped.
 */
#include "engine/action/ActionTaskDashboardTempo.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionTaskDashboardPlayback.h"
#include "engine/dashboard/DashboardTempo.h"

CActionTaskDashboardTempo::CActionTaskDashboardTempo(CAction* action, const SActionContext* context,
                                                     TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attDashboardTempo),
      m_dashboard(context != nullptr ? context->dashboard_tempo : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardTempo::OnEvent(const CArg& value, unsigned /*depth*/) {
    const TActionTaskFeature feature = GetFeature();
    // Features outside the two are left alone, as their difference from ButtonPrimair would not be
    // a tempo button. ButtonPrimair gives button 0, so TDashTempoButton must follow the order of
    // the features.
    if (m_dashboard != nullptr && feature >= atfeButtonPrimair && feature <= atfeButtonSecundair) {
        m_dashboard->SetDown(static_cast<TDashTempoButton>(feature - atfeButtonPrimair),
                             CActionTaskDashboardPlayback::EventState(value));
    }
}

void CActionTaskDashboardTempo::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
