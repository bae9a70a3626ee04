#include "engine/action/ActionTask.h"
#include "engine/action/Action.h"
#include "engine/core/Engine.h"
#include "engine/programmer/SelectionActionTask.h"

CActionTask::CActionTask(CAction* action, CEngine* engine) : m_action(action), m_engine(engine) {}

CActionTask::~CActionTask() {
    if (CSelectionActionTask* selection = m_engine != nullptr ? m_engine->GetSelectionActionTask() : nullptr) {
        selection->Remove(this);
    }
}

int CActionTask::GetIndex() const {
    return m_action != nullptr ? m_action->IndexOf(this) : -1;
}

void CActionTask::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {}

void CActionTask::OnClock(float /*delta*/) {}
