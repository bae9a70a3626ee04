#include "engine/action/ActionTaskDashboardProgrammer.h"

CActionTaskDashboardProgrammer::CActionTaskDashboardProgrammer(CAction* action, CEngine* engine,
                                                               TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attDashboardProgrammer) {
    SetupParameters();
}

void CActionTaskDashboardProgrammer::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardProgrammer::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
