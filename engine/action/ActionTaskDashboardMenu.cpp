/*
 * Presses or releases a display dashboard button when the action runs. The feature selects the
 * button, the event gives the state by default, and "Set" or "Toggle" replaces it with parameter 1
 * or the opposite of the present state.
 */
#include "engine/action/ActionTaskDashboardMenu.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionTaskDashboardPlayback.h"
#include "engine/dashboard/DashboardDisplay.h"

CActionTaskDashboardMenu::CActionTaskDashboardMenu(CAction* action, const SActionContext* context,
                                                   TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attDashboardMenu),
      m_dashboard(context != nullptr ? context->dashboard_display : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardMenu::OnEvent(const CArg& value, unsigned /*depth*/) {
    if (m_dashboard == nullptr) {
        return;
    }
    // Counting from atfeTab1 ties the order of the features to that of TDashDisplayButton; an
    // insertion in just one of them shifts the buttons after it.
    const auto key = static_cast<TDashDisplayButton>(static_cast<int>(GetFeature()) - static_cast<int>(atfeTab1));
    bool down = CActionTaskDashboardPlayback::EventState(value);
    if (GetFunction() == atfuSet) {
        down = static_cast<bool>(m_parameter1);
    } else if (GetFunction() == atfuToggle) {
        down = !m_dashboard->GetDown(key);
    }
    m_dashboard->SetDown(key, down);
}

// The buttons take no parameters of their own.
void CActionTaskDashboardMenu::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
