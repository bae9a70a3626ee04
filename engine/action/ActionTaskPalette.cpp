#include "engine/action/ActionTaskPalette.h"

CActionTaskPalette::CActionTaskPalette(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attPalette) {
    SetupParameters();
}

void CActionTaskPalette::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskPalette::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
