#include "engine/action/ActionTaskSelection.h"
#include "engine/core/Engine.h"

CActionTaskSelection::CActionTaskSelection(CAction* action, CEngine* engine, TCmdRecepient recipient)
    : CActionTask(action, engine, recipient, attSelection),
      m_selection(engine != nullptr ? engine->GetSelectionFixture() : nullptr),
      m_fixtures(engine != nullptr ? engine->GetFixtureManager() : nullptr) {
    SetupParameters();
}

CActionTaskSelection& CActionTaskSelection::operator=(const CActionTaskSelection& other) {
    CActionTask::operator=(other);
    m_fixture = other.m_fixture;
    m_sub_fixture = other.m_sub_fixture;
    return *this;
}

void CActionTaskSelection::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTaskSelection::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
