/*
 * Passes an event on as a press or release of one button in the playback button grid. The
 * constructor takes the grid pointer from the context, and without a context or a grid each event
 * is dropped. The identifier picks the button anew at every event, while the pressed state comes
 * from the rule the dashboard tasks share.
 */
#include "engine/action/ActionTaskDashboardPlaybackButtonGrid.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionTaskDashboardPlayback.h"
#include "engine/dashboard/DashboardPlaybackButtonGrid.h"

CActionTaskDashboardPlaybackButtonGrid::CActionTaskDashboardPlaybackButtonGrid(CAction* action,
                                                                               const SActionContext* context,
                                                                               TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attDashboardPlaybackButtonGrid),
      m_grid(context != nullptr ? context->dashboard_playback_button_grid : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardPlaybackButtonGrid::OnEvent(const CArg& value, unsigned /*depth*/) {
    if (m_grid != nullptr) {
        m_grid->SetDown(static_cast<TDashPlaybackButtonGrid>(m_identifier.GetUnsigned()),
                        CActionTaskDashboardPlayback::EventState(value));
    }
}

// The identifier and the event say everything OnEvent needs, so neither parameter gets a usable
// type.
void CActionTaskDashboardPlaybackButtonGrid::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
