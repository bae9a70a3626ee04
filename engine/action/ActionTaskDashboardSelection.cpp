#include "engine/action/ActionTaskDashboardSelection.h"

CActionTaskDashboardSelection::CActionTaskDashboardSelection(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardSelection) {
    SetupParameters();
}

void CActionTaskDashboardSelection::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardSelection::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
