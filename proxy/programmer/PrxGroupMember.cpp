/*
 * Mirrors one member of a group. It stores no position: the index is looked up in the group on
 * each call, so it stays right when members before it are removed. Requests go into the macro the
 * caller passes, and its own macros leave through the group.
 */
#include "proxy/programmer/PrxGroupMember.h"

#include "proxy/cue/PrxCueTree.h"
#include "proxy/programmer/PrxGroup.h"

CPrxGroupMember::CPrxGroupMember(CPrxGroup* group) : m_group(group) {}

int CPrxGroupMember::GetIndex() const {
    return m_group != nullptr ? m_group->IndexOf(this) : -1;
}

void CPrxGroupMember::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    item.SetIndex(m_group != nullptr ? m_group->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
}

void CPrxGroupMember::Send(const CCmdMacro& macro) const {
    if (m_group != nullptr) {
        m_group->Send(macro);
    }
}

bool CPrxGroupMember::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() != c_recipient) {
        return true;
    }
    // Caught before the rows are asked, so that no label is requested for a member about to go.
    if (item.GetCommand() == TCmdCommand::Notify && PrxCueCode(item) == ncRelease) {
        // The engine's member is going: screens let go before the count
        // reply deletes this mirror.
        Notify(ncRelease);
        return true;
    }
    return PrxCueAskRows(MirrorTable(), item, requests);
}
