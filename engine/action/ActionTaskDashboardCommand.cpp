#include "engine/action/ActionTaskDashboardCommand.h"

CActionTaskDashboardCommand::CActionTaskDashboardCommand(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardCommand) {
    SetupParameters();
}

void CActionTaskDashboardCommand::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardCommand::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
