#include "engine/action/ActionTaskSpecial.h"
#include "app/App.h"
#include "engine/action/ActionContext.h"

CActionTaskSpecial::CActionTaskSpecial(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attSpecial),
      m_groups(context != nullptr ? context->group_manager : nullptr),
      m_beat(context != nullptr ? context->beat_synthesiser : nullptr),
      m_options(context != nullptr ? context->options : nullptr),
      m_programmer(context != nullptr ? context->programmer : nullptr),
      m_devices(context != nullptr ? context->core_manager : nullptr) {
    SetupParameters();
}

CActionTaskSpecial& CActionTaskSpecial::operator=(const CActionTaskSpecial& other) {
    CActionTask::operator=(other);
    m_groups = other.m_groups;
    m_beat = other.m_beat;
    m_options = other.m_options;
    m_programmer = other.m_programmer;
    m_devices = other.m_devices;
    return *this;
}

void CActionTaskSpecial::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {
    if (GetFeature() == atfeRunProgram && !m_parameter1.GetPath().empty()) {
        CApp::RunInShell(m_parameter1.GetPath());
    }
}

void CActionTaskSpecial::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    const bool program = GetFeature() == atfeRunProgram && GetFunction() == atfuSet;
    static_cast<void>(parameter1.SetType(program ? arPath : arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
