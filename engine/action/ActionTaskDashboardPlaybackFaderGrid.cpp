/*
 * Passes an event on as a press or release of one button in the playback fader grid. The grid
 * pointer is fetched from the context at construction and may be null, in which case events have
 * no effect. OnEvent reads the identifier afresh each time and leaves the pressed state to the
 * rule shared by the dashboard tasks.
 */
#include "engine/action/ActionTaskDashboardPlaybackFaderGrid.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionTaskDashboardPlayback.h"
#include "engine/dashboard/DashboardPlaybackFaderGrid.h"

CActionTaskDashboardPlaybackFaderGrid::CActionTaskDashboardPlaybackFaderGrid(CAction* action,
                                                                             const SActionContext* context,
                                                                             TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attDashboardPlaybackFaderGrid),
      m_grid(context != nullptr ? context->dashboard_playback_fader_grid : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardPlaybackFaderGrid::OnEvent(const CArg& value, unsigned /*depth*/) {
    if (m_grid != nullptr) {
        m_grid->SetDown(static_cast<TDashPlaybackFaderGrid>(m_identifier.GetUnsigned()),
                        CActionTaskDashboardPlayback::EventState(value));
    }
}

// OnEvent reads no parameter, only the identifier and the event, so both are typed as unknown.
void CActionTaskDashboardPlaybackFaderGrid::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
