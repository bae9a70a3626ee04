#include "engine/action/ActionTaskProgrammer.h"

#include "engine/action/ActionContext.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/programmer/Programmer.h"

CActionTaskProgrammer::CActionTaskProgrammer(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attProgrammer),
      m_programmer(context != nullptr ? context->programmer : nullptr),
      m_playbacks(context != nullptr ? context->playback_manager : nullptr) {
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
