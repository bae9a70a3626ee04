#include "engine/action/ActionTaskDashboardMenu.h"

CActionTaskDashboardMenu::CActionTaskDashboardMenu(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardMenu) {
    SetupParameters();
}

void CActionTaskDashboardMenu::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardMenu::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
