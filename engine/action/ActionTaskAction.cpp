/*
 * Links one action to another: OnEvent hands the event straight on to the action that parameter 1
 * refers to, and the setters bind that reference after storing it.
 */
#include "engine/action/ActionTaskAction.h"

#include "engine/action/Action.h"

CActionTaskAction::CActionTaskAction(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attAction) {
    SetupParameters();
}

void CActionTaskAction::SetParameter1(const CArg& parameter) {
    CActionTask::SetParameter1(parameter);
    RefreshReferences();
}

void CActionTaskAction::SetParameter2(const CArg& parameter) {
    CActionTask::SetParameter2(parameter);
    RefreshReferences();
}

void CActionTaskAction::OnEvent(const CArg& value, unsigned depth) {
    if (m_parameter1.GetType() != arAction) {
        return;
    }
    if (CAction* linked = m_parameter1.GetAction()) {
        linked->Execute(value, depth);
    }
}

void CActionTaskAction::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    // Assigning a new reference drops the link held before, so the parameter starts out empty each
    // time.
    parameter1 = CArg(static_cast<CAction*>(nullptr));
    static_cast<void>(parameter2.SetType(arUnknown));
}
