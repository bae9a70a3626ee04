#include "engine/action/ActionTaskDashboardMenu.h"

#include "engine/action/ActionTaskDashboardPlayback.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/DashboardDisplay.h"

CActionTaskDashboardMenu::CActionTaskDashboardMenu(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardMenu),
      m_dashboard(engine != nullptr ? engine->GetDashboardDisplay() : nullptr) {
    SetupParameters();
}

void CActionTaskDashboardMenu::OnEvent(const CArg& value, unsigned /*depth*/) {
    if (m_dashboard == nullptr) {
        return;
    }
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
