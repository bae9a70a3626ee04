#include "engine/action/ActionTaskDashboardPlayback.h"

CActionTaskDashboardPlayback::CActionTaskDashboardPlayback(CAction* action, CEngine* engine, TCmdRecepient recipient,
                                                           TActionTaskType type)
    : CActionTask(action, engine, recipient, type) {
    CArg first{std::string("1")};
    CBaseActionTask::SetIdentifier(first);
    SetupParameters();
}

void CActionTaskDashboardPlayback::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardPlayback::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
