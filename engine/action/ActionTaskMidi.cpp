#include "engine/action/ActionTaskMidi.h"
#include "engine/core/Engine.h"

CActionTaskMidi::CActionTaskMidi(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attMidi), m_midi(engine != nullptr ? engine->GetMidiManager() : nullptr) {
    SetupParameters();
}

void CActionTaskMidi::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskMidi::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
