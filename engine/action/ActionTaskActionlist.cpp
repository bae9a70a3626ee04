/*
 * Switches an actionlist on or off when the owning action runs; the function picks where the new
 * state comes from, and an event without a bound list ends early.
 */
#include "engine/action/ActionTaskActionlist.h"

#include "engine/action/Actionlist.h"

CActionTaskActionlist::CActionTaskActionlist(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attActionlist) {
    SetupParameters();
}

void CActionTaskActionlist::SetParameter1(const CArg& parameter) {
    CActionTask::SetParameter1(parameter);
    RefreshReferences();
}

void CActionTaskActionlist::SetParameter2(const CArg& parameter) {
    CActionTask::SetParameter2(parameter);
    RefreshReferences();
}

void CActionTaskActionlist::OnEvent(const CArg& value, unsigned /*depth*/) {
    // The kind is checked before the pointer is read; both a different kind and an unbound
    // reference end as null.
    CActionlist* list = m_parameter1.GetType() == arActionlist ? m_parameter1.GetActionlist() : nullptr;
    if (list == nullptr) {
        return;
    }
    switch (GetFunction()) {
    case atfuSet:
        list->SetEnabled(static_cast<bool>(m_parameter2));
        break;
    case atfuControl:
        list->SetEnabled(static_cast<bool>(value));
        break;
    case atfuToggle:
        list->ToggleEnabled();
        break;
    default:
        break;
    }
}

void CActionTaskActionlist::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(arActionlist));
    // Only "Set" takes its state from parameter 2, as "Control" reads the event and "Toggle" the
    // list itself.
    static_cast<void>(parameter2.SetType(GetFunction() == atfuSet ? arBool : arUnknown));
}
