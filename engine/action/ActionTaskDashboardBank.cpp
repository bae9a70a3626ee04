#include "engine/action/ActionTaskDashboardBank.h"
#include "engine/core/Engine.h"

CActionTaskDashboardBank::CActionTaskDashboardBank(CAction* action, CEngine* engine, TCmdRecepient recipient,
                                                   TActionTaskType type)
    : CActionTask(action, engine, recipient, type),
      m_fader_bank(engine != nullptr ? engine->GetDashboardBankFader() : nullptr),
      m_button_bank(engine != nullptr ? engine->GetDashboardBankButton() : nullptr) {
    SetupParameters();
}

CActionTaskDashboardBank& CActionTaskDashboardBank::operator=(const CActionTaskDashboardBank& other) {
    CActionTask::operator=(other);
    m_fader_bank = other.m_fader_bank;
    m_button_bank = other.m_button_bank;
    return *this;
}

void CActionTaskDashboardBank::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskDashboardBank::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
