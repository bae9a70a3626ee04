/*
 * Mirrors one group slot and turns edits into macros for the engine. Incoming items reach TakeOwn,
 * which passes member items on, lets Resize fit the list to a count reply and gathers the
 * follow-up requests. The edits leave the mirrored label, flag and members untouched; they build
 * items with MakeItem and, where they can be undone, add undo items drawn from the mirror's
 * present state. Everything leaves through Send and the manager.
 */
#include "proxy/programmer/PrxGroup.h"

#include "app/CmdMacro.h"
#include "proxy/cue/PrxCueTree.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/programmer/PrxGroupManager.h"

#include <algorithm>
#include <memory>
#include <utility>

CPrxGroup::CPrxGroup(CPrxGroupManager* manager) : CBaseGroup(std::string()), m_manager(manager) {}

CPrxGroup::~CPrxGroup() {
    m_members.ClearReverse();
}

int CPrxGroup::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

void CPrxGroup::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    item.SetIndex(GetIndex());
}

void CPrxGroup::Send(const CCmdMacro& macro) const {
    if (m_manager != nullptr) {
        m_manager->Send(macro);
    }
}

// True means the item is finished with, even when it was dropped; false is left for this group's
// commands that are neither a report nor a count.
bool CPrxGroup::TakeOwn(const CCmdItem& item) {
    if (item.GetRecepient() != c_recipient) {
        // The sub-index is tested before the cast, as a negative one would turn into a huge
        // unsigned position.
        if (item.GetRecepient() == CPrxGroupMember::c_recipient && item.GetIndexSub() >= 0) {
            if (CPrxGroupMember* member = GetItem(static_cast<unsigned>(item.GetIndexSub()))) {
                member->Receive(item);
            }
        }
        return true;
    }
    CCmdMacro requests;
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        // A report without a code asks for everything, as code 0 does.
        const unsigned code = PrxCueCode(item);
        if (code != ncModified && code != ncRelease) {
            MirrorTable().AddRequests(code, item, requests);
        }
        break;
    }
    case TCmdCommand::GetCount:
        Resize(item, requests);
        break;
    default:
        return false;
    }
    // Sent once after the switch, so the label requests that a count reply raises for 20 members
    // leave in one macro.
    if (requests.GetCount() != 0) {
        Send(requests);
    }
    return true;
}

// Runs to the end even when the count is unchanged: the members are all asked again, and only the
// list notification depends on a change.
void CPrxGroup::Resize(const CCmdItem& item, CCmdMacro& requests) {
    const unsigned count = PrxCueCount(item);
    const bool changed = count != m_members.GetCount();
    // From the front: the members left move up and are asked again below
    // under their new positions.
    while (m_members.GetCount() > count) {
        // Going from 5 members to 3 drops the first two, and the former member 2 becomes member 0.
        m_members.RemoveAt(0);
    }
    m_members.reserve(count);
    while (m_members.GetCount() < count) {
        m_members.Add(std::make_unique<CPrxGroupMember>(this));
    }
    // A change report made up here, as if the engine had sent it; each member turns it into the
    // request for its label.
    CCmdItem report(CPrxGroupMember::c_recipient, TCmdCommand::Notify);
    report.SetIndex(GetIndex());
    report.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    for (unsigned i = 0; i < count; ++i) {
        report.SetIndexSub(static_cast<int>(i));
        m_members[i]->Receive(report, requests);
    }
    // Told last, when the list has its new length, so that an observer reading it finds every
    // position filled.
    if (changed) {
        Notify(ncList);
    }
}

CCmdItem CPrxGroup::MakeItem(TCmdCommand command, const CArg& argument, int position) const {
    CCmdItem item(c_recipient, command);
    InitializeCommand(item);
    item.SetIndexSub(position);
    item.SetArgument1(argument);
    return item;
}

// Needs the member still in the list, as both the position and the label are read from the mirror
// now.
void CPrxGroup::AddMemberUndo(CCmdMacro& macro, const CPrxGroupMember* member) const {
    macro.AddUndo(MakeItem(TCmdCommand::Add, CArg(member->GetLabel()), IndexOf(member)));
}

void CPrxGroup::SetLabel(const std::string& label) {
    Send(PrxCueSetMacro(MakeItem(TCmdCommand::SetLabel, CArg()), CArg(label), CArg(m_label)));
}

void CPrxGroup::SetSelected(bool selected) {
    // Compares with the mirrored flag, which the call does not change; it follows when the engine
    // reports.
    if (selected == m_selected) {
        return;
    }
    CCmdMacro macro;
    macro.Add(MakeItem(TCmdCommand::Set, CArg(selected)));
    Send(macro);
}

void CPrxGroup::ToggleSelected() {
    CCmdMacro macro;
    macro.Add(MakeItem(TCmdCommand::ccToggleSelected, CArg()));
    Send(macro);
}

void CPrxGroup::Add(TFixtureClass fixture_class) {
    CCmdMacro macro;
    macro.Add(MakeItem(TCmdCommand::ccAddClass, CArg(static_cast<unsigned>(fixture_class))));
    Send(macro);
}

void CPrxGroup::Add(const std::vector<std::string>& labels) {
    if (labels.empty()) {
        return;
    }
    CCmdMacro macro;
    for (const std::string& label : labels) {
        macro.Add(MakeItem(TCmdCommand::Add, CArg(label)));
        macro.AddUndo(MakeItem(TCmdCommand::Remove, CArg(label)));
    }
    Send(macro);
}

void CPrxGroup::Add(const std::vector<CPrxFixtureSub*>& subs) {
    CCmdMacro macro;
    for (const CPrxFixtureSub* sub : subs) {
        if (sub != nullptr) {
            const CArg label(sub->GetLabel());
            macro.Add(MakeItem(TCmdCommand::Add, label));
            macro.AddUndo(MakeItem(TCmdCommand::Remove, label));
        }
    }
    // A list of nothing but null cells leaves the macro empty, and the manager's Send drops an
    // empty macro.
    Send(macro);
}

void CPrxGroup::Remove(const std::vector<CPrxGroupMember*>& members) {
    std::vector<const CPrxGroupMember*> going;
    going.reserve(members.size());
    for (const CPrxGroupMember* member : members) {
        // A member of another group, or one listed twice, is no member here.
        if (IndexOf(member) >= 0 && std::find(going.begin(), going.end(), member) == going.end()) {
            going.push_back(member);
        }
    }
    if (going.empty()) {
        return;
    }
    // The removals name labels, not positions, so they can stay in the order given; only the undo
    // items need sorting.
    CCmdMacro macro;
    for (const CPrxGroupMember* member : going) {
        macro.Add(MakeItem(TCmdCommand::Remove, CArg(member->GetLabel())));
    }
    // Re-added lowest position first, each lands where it was.
    std::sort(going.begin(), going.end(),
              [this](const CPrxGroupMember* a, const CPrxGroupMember* b) { return IndexOf(a) < IndexOf(b); });
    // With members 1 and 4 of five removed, three are left: adding 1 first makes four, and 4 is
    // then the next free position. The other way round, 4 would lie beyond the end of the list.
    for (const CPrxGroupMember* member : going) {
        AddMemberUndo(macro, member);
    }
    Send(macro);
}

void CPrxGroup::Clear() {
    CCmdMacro macro;
    macro.Add(MakeItem(TCmdCommand::Clear, CArg()));
    // The walk in list order gives the undo items rising positions, the same order that Remove has
    // to sort for.
    for (const CPrxGroupMember* member : m_members) {
        AddMemberUndo(macro, member);
    }
    Send(macro);
}

// Only appends undo items and sends nothing; the caller supplies the command that they undo and
// sends the macro.
void CPrxGroup::AddUndos(CCmdMacro& macro) const {
    macro.AddUndo(MakeItem(TCmdCommand::SetLabel, CArg(m_label)));
    for (const CPrxGroupMember* member : m_members) {
        AddMemberUndo(macro, member);
    }
}
