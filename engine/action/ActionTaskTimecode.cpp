#include "engine/action/ActionTaskTimecode.h"

CActionTaskTimecode::CActionTaskTimecode(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attTimecode) {
    SetupParameters();
}

void CActionTaskTimecode::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskTimecode::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
