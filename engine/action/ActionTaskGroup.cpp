/*
 * Turns an event into a change of the fixture selection by way of the group in the identifier's
 * slot. The group is looked up at each event, so a group put in the slot later is picked up; an
 * empty slot or a missing selection makes the event do nothing.
 */
#include "engine/action/ActionTaskGroup.h"

#include "engine/action/ActionContext.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/SelectionFixture.h"

#include <vector>

CActionTaskGroup::CActionTaskGroup(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attGroup),
      m_groups(context != nullptr ? context->group_manager : nullptr),
      m_selection(context != nullptr ? context->selection_fixture : nullptr) {
    SetupParameters();
}

CGroup* CActionTaskGroup::GetGroup() const {
    return m_groups != nullptr ? m_groups->GetItem(m_identifier.GetUnsigned()) : nullptr;
}

void CActionTaskGroup::OnEvent(const CArg& value, unsigned /*depth*/) {
    const CGroup* group = GetGroup();
    if (group == nullptr || m_selection == nullptr) {
        return;
    }
    const bool on = static_cast<bool>(GetFunction() == atfuControl ? value : m_parameter1);
    const std::vector<CFixtureSub*> members = group->GetList();
    // Off takes the members out before the feature is looked at: with 2 and 3 selected and a group
    // of 1 and 2, off leaves 3 under Select as well.
    if (!on) {
        m_selection->Remove(members);
    } else if (GetFeature() == atfeSelect) {
        m_selection->Set(members);
    } else if (GetFeature() == atfeActivate) {
        m_selection->Add(members);
    }
}

void CActionTaskGroup::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    static_cast<void>(parameter1.SetType(GetFunction() == atfuSet ? arBool : arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
