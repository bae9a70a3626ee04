/*
 * Shows groups in the grid's blocks and uses presses to select, record, knock out, edit or rename
 * them. A press passes through the base class's ChangeDown to Press, which picks the action from
 * the programmer's modes. Recording into a group with members takes two steps: Record notes the
 * group in the group selection and opens the question, and ReplyQueryRecord later fetches it from
 * there and changes it.
 */
#include "engine/dashboard/DashboardGroup.h"

#include "engine/dashboard/DashboardContext.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/programmer/SelectionGroup.h"

#include "base/ActionTypes.h"

// Page buttons from c_group_pages upwards report presses but choose no page.
CDashboardGroup::CDashboardGroup(const SDashboardContext& context)
    : CDashboardGrid(context, TCmdRecepient::DashboardGroup, c_group_pages) {}

CDashboardGroup::~CDashboardGroup() = default;

void CDashboardGroup::SetManagers() {
    m_groups = m_context->groups;
    m_group_selection = m_context->selection_group;
    m_selection = m_context->selection;
    // Called after the managers are cached, because it redraws the blocks and UpdateBlock needs
    // m_groups.
    CDashboardGrid::SetManagers();
}

void CDashboardGroup::ClearManagers() {
    m_groups = nullptr;
    m_group_selection = nullptr;
    m_selection = nullptr;
    CDashboardGrid::ClearManagers();
}

CGroup* CDashboardGroup::GetObject(uint64_t index) const {
    return m_groups != nullptr && index < m_groups->GetCount() ? m_groups->GetItem(static_cast<unsigned>(index))
                                                               : nullptr;
}

void CDashboardGroup::UpdateBlock(unsigned int block) {
    if (block >= c_blocks) {
        return;
    }
    const TDashGridButton button = static_cast<TDashGridButton>(block);
    const CGroup* group = GetObject(GetGridIndex(button));
    // A group without members keeps its own label but is drawn inactive, and unlit even if it is
    // selected; a missing group shows "Group".
    const bool members = group != nullptr && group->GetCount() != 0;
    SetActive(button, members);
    SetLabel(button, group != nullptr ? group->GetLabel() : std::string("Group"));
    SetOn(button, members && group->GetSelected());
}

void CDashboardGroup::SetDown(TDashGridButton button, bool down) {
    if (ChangeDown(button, down)) {
        Press(button);
    }
}

// The first mode that is on wins, in the order Record, Knockout, Edit, Rename. A block without a
// group returns before any of them, so the mode stays on for the next press. With no mode on, a
// group with members is toggled, while an empty one clears the fixture selection.
void CDashboardGroup::Press(TDashGridButton block) {
    CGroup* group = GetObject(GetGridIndex(block));
    if (group == nullptr) {
        return;
    }
    if (IsOn(dpbRecord)) {
        // Record switches its own mode off, and does so at once only for an empty group.
        Record(group);
    } else if (IsOn(dpbKnockout)) {
        if (m_selection != nullptr) {
            group->Remove(m_selection->GetList());
        }
        SwitchOff(dpbKnockout);
    } else if (IsOn(dpbEdit)) {
        if (m_group_selection != nullptr) {
            m_group_selection->Set(group);
        }
        if (m_display != nullptr) {
            m_display->AddWindow(ddwGroup);
        }
        SwitchOff(dpbEdit);
    } else if (IsOn(dpbRename)) {
        if (m_display != nullptr) {
            m_display->Rename("group", group->GetIndex(), -1);
        }
        SwitchOff(dpbRename);
    } else if (group->GetCount() != 0) {
        group->ToggleSelected();
    } else if (m_selection != nullptr) {
        m_selection->Clear();
    }
}

// Over members the user is asked first; Record stays on until the answer.
void CDashboardGroup::Record(CGroup* group) {
    if (group->GetCount() != 0) {
        if (m_group_selection != nullptr) {
            // Marks the group that the answer will apply to. If the question is already open,
            // pressing another group with members moves the target, though SetQueryRecord then
            // reports nothing new.
            m_group_selection->Set(group);
        }
        SetQueryRecord(true);
        return;
    }
    if (m_selection != nullptr) {
        group->Set(m_selection->GetList());
    }
    BeepSuccess();
    SwitchOff(dpbRecord);
}

void CDashboardGroup::ReplyQueryRecord(TQueryReply reply, int index) {
    // Takes whatever group is first in the group selection now, so a selection changed while the
    // dialog was open redirects the answer.
    CGroup* group = m_group_selection != nullptr ? m_group_selection->GetItem(0) : nullptr;
    if (GetQueryRecord() && group != nullptr && m_selection != nullptr) {
        switch (reply) {
        case qrReplace:
            group->Set(m_selection->GetList());
            BeepSuccess();
            break;
        case qrMerge:
            group->Add(m_selection->GetList());
            BeepSuccess();
            break;
        case qrKnockout:
            group->Remove(m_selection->GetList());
            break;
        default:
            // Append and insert have no meaning for a group.
            break;
        }
    }
    // Runs for every answer, including a cancel or a lost group, and must follow the switch
    // because it clears the flag tested above.
    CDashboardGrid::ReplyQueryRecord(reply, index);
}

// Gives the base class's event the group source, which tells it apart from the same button in
// another grid.
void CDashboardGroup::TriggerActionOn(TDashGridButton button) {
    RaiseOn(asDashboardGroup, button);
}

void CDashboardGroup::TriggerActionLabel(TDashGridButton button) {
    RaiseLabel(asDashboardGroup, button);
}
