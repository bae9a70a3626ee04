#include "engine/action/ActionTaskSpecial.h"
#include "app/App.h"
#include "engine/core/Engine.h"

CActionTaskSpecial::CActionTaskSpecial(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attSpecial),
      m_groups(engine != nullptr ? engine->GetGroupManager() : nullptr),
      m_beat(engine != nullptr ? engine->GetBeatSynthesiser() : nullptr),
      m_options(engine != nullptr ? engine->GetOptions() : nullptr),
      m_programmer(engine != nullptr ? engine->GetProgrammer() : nullptr),
      m_devices(engine != nullptr ? engine->GetCoreManager() : nullptr) {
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
