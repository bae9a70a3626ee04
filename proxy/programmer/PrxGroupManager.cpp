/*
 * Holds a fixed set of group mirrors and stands between them and the root. Items come in through
 * Receive and go to the group at their index; macros from the groups and their members go out
 * through Send. The slots are made in the constructor and kept until destruction, so an index
 * names the same mirror throughout.
 */
#include "proxy/programmer/PrxGroupManager.h"

#include "app/CmdMacro.h"
#include "base/Tvar.h"
#include "proxy/Proxy.h"
#include "proxy/clipboard/PrxClipGroup.h"

#include <memory>

CPrxGroupManager::CPrxGroupManager(CProxy* root) : m_root(root) {
    m_groups.reserve(c_max_groups);
    for (int i = 0; i < c_max_groups; ++i) {
        m_groups.Add(std::make_unique<CPrxGroup>(this));
    }
}

CPrxGroupManager::~CPrxGroupManager() {
    m_groups.ClearReverse();
}

CPrxGroup* CPrxGroupManager::GetItem(const std::string& label) const {
    const std::string wanted = tvar::ToUpperAscii(label);
    for (CPrxGroup* group : m_groups) {
        const std::string own = group->GetLabel();
        // ASCII upper-casing keeps the length, so labels of another length are ruled out without
        // converting them. An empty text finds the lowest slot without a label.
        if (own.size() == wanted.size() && tvar::ToUpperAscii(own) == wanted) {
            return group;
        }
    }
    return nullptr;
}

void CPrxGroupManager::Receive(const CCmdItem& item) {
    const TCmdRecepient recipient = item.GetRecepient();
    if ((recipient != CPrxGroup::c_recipient && recipient != CPrxGroupMember::c_recipient) || item.GetIndex() < 0) {
        return;
    }
    if (CPrxGroup* group = GetItem(static_cast<unsigned>(item.GetIndex()))) {
        group->Receive(item);
    }
}

void CPrxGroupManager::Add(const std::vector<CPrxClipGroup>& snapshots) const {
    CCmdMacro macro;
    // Counts up by one per snapshot: with 256 groups, two snapshots use 256 and 257, and their
    // undo items name the same numbers.
    unsigned slot = GetCount();
    for (const CPrxClipGroup& snapshot : snapshots) {
        CCmdItem add(c_recipient, TCmdCommand::Add);
        add.SetArgument1(CArg(snapshot.GetLabel()));
        macro.Add(add);
        snapshot.SetCommands(macro, slot);
        CCmdItem undo(c_recipient, TCmdCommand::Remove);
        undo.SetArgument1(CArg(slot));
        macro.AddUndo(undo);
        ++slot;
    }
    Send(macro);
}

void CPrxGroupManager::Send(const CCmdMacro& macro) const {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}
