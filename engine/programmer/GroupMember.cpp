/*
 * Ties a label in a group to the fixture sub that carries it, and reports changes upwards under
 * the slot and the member's position. Refresh looks up or follows the fixture sub, while Release
 * drops the pointer so that a later Refresh can search by the kept label.
 */
#include "engine/programmer/GroupMember.h"

#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/programmer/Group.h"

CGroupMember::CGroupMember(CGroup* group, CFixtureManager* fixtures)
    : CEnginePart(group, TCmdRecepient::GroupMember), m_group(group), m_fixtures(fixtures) {}

CGroupMember::~CGroupMember() {
    // The report asks the group for its slot, so the group must still exist here.
    Notify(ncRelease);
}

void CGroupMember::SetLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    // The group files members by label and needs the old one to find the entry to move.
    const std::string previous = m_label;
    m_label = label;
    if (m_group != nullptr) {
        m_group->Rekey(this, previous);
    }
    Notify(ncLabel);
}

void CGroupMember::Refresh() {
    if (m_sub != nullptr) {
        SetLabel(m_sub->GetLabel());
    } else if (m_fixtures != nullptr) {
        // Stays null when the label is not patched, and the next Refresh tries again.
        m_sub = m_fixtures->GetItemAll(m_label);
    }
    Notify(ncAll);
}

void CGroupMember::Release() {
    m_sub = nullptr;
}

void CGroupMember::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::GroupMember, TCmdCommand::Notify);
    item.SetIndex(m_group != nullptr ? m_group->GetIndex() : -1);
    item.SetIndexSub(m_position);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CGroupMember::Receive(const CCmdItem& item) {
    // The second argument travels back as it came.
    CCmdItem reply(item);
    if (MirrorTable().Answer(*this, item, reply)) {
        reply.SetArgument2(item.GetArgument2());
        SendItem(reply);
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::SetLabel:
        SetLabel(item.GetArgument1().GetString());
        return;
    case TCmdCommand::ccDigest:
        reply.SetArgument1(CArg(GetDigest()));
        break;
    default:
        return;
    }
    SendItem(reply);
}
