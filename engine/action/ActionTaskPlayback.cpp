#include "engine/action/ActionTaskPlayback.h"

CActionTaskPlayback::CActionTaskPlayback(CAction* action, CEngine* engine, TCmdRecepient recipient,
                                         TActionTaskType type)
    : CActionTask(action, engine, recipient, type) {
    // The first playback of the first bank.
    CArg first{std::string("1.1")};
    CBaseActionTask::SetIdentifier(first);
    SetupParameters();
}

void CActionTaskPlayback::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskPlayback::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
