#include "engine/action/ActionTaskProgrammer.h"

#include "engine/core/Engine.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/programmer/Programmer.h"

CActionTaskProgrammer::CActionTaskProgrammer(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attProgrammer),
      m_programmer(engine != nullptr ? engine->GetProgrammer() : nullptr),
      m_playbacks(engine != nullptr ? engine->GetPlaybackManager() : nullptr) {
    SetupParameters();
}

void CActionTaskProgrammer::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {
    switch (GetFeature()) {
    case atfeClear:
        if (m_programmer != nullptr) {
            m_programmer->Clear();
        }
        break;
    case atfeClearSelection:
        if (m_programmer != nullptr) {
            m_programmer->ClearSelection();
        }
        break;
    case atfeReleaseAll:
        if (m_playbacks != nullptr) {
            m_playbacks->StopAll();
        }
        break;
    default:
        break;
    }
}

void CActionTaskProgrammer::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
