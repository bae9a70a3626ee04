/*
 * Operates one keypad key per task: the feature names the key, the function decides whether
 * parameter 1, the event or the key's present state gives the new position, and SetDown applies
 * it. Without a dashboard, events do nothing.
 */
#include "engine/action/ActionTaskDashboardCommand.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionTaskDashboardPlayback.h"
#include "engine/dashboard/DashboardCommand.h"

CActionTaskDashboardCommand::CActionTaskDashboardCommand(CAction* action, const SActionContext* context,
                                                         TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attDashboardCommand),
      m_dashboard(context != nullptr ? context->dashboard_command : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardCommand::OnEvent(const CArg& value, unsigned /*depth*/) {
    if (m_dashboard == nullptr) {
        return;
    }
    // The key is the feature's distance from atfeKey0, so both enumerations must list the keys in
    // the same order.
    const auto key = static_cast<TDashCommandButton>(static_cast<int>(GetFeature()) - static_cast<int>(atfeKey0));
    bool down = CActionTaskDashboardPlayback::EventState(value);
    if (GetFunction() == atfuSet) {
        down = static_cast<bool>(m_parameter1);
    } else if (GetFunction() == atfuToggle) {
        down = !m_dashboard->GetDown(key);
    }
    m_dashboard->SetDown(key, down);
}

// The keys take no parameters of their own.
void CActionTaskDashboardCommand::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
