/*
 * Resolves a group by its label in a round trip: a change report makes TakeOwn send a label
 * request through the root, and the reply reaches the row in MirrorTable, which looks the label up
 * in the manager mirror.
 */
#include "proxy/programmer/PrxSelectionGroupItem.h"

#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "proxy/ProxyCue.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxSelectionGroup.h"

CPrxSelectionGroupItem::CPrxSelectionGroupItem(CProxyCue* root)
    : m_manager(root != nullptr ? root->GetGroupManager() : nullptr), m_root(root),
      m_selection(root != nullptr ? root->GetSelectionGroup() : nullptr) {}

const CMirrorTable<CPrxSelectionGroupItem>& CPrxSelectionGroupItem::MirrorTable() {
    using P = CPrxSelectionGroupItem;
    // The entry tells itself, so that the selection hears after it.
    static constexpr SMirrorField<P> c_fields[] = {
        {{ncLabel, TCmdCommand::GetLabel, SMirrorRow::c_no_set, arString},
         nullptr,
         [](P& entry, const CArg& label) {
             // Without a manager the result is null, so a reply then drops a group stored earlier.
             const CPrxGroup* found =
                 entry.m_manager != nullptr ? entry.m_manager->GetItem(label.GetString()) : nullptr;
             if (found != entry.m_group) {
                 // Stored before either Notify, so that an observer calling GetGroup from its
                 // notification already reads the new group.
                 entry.m_group = found;
                 entry.Notify(ncAll);
                 if (entry.m_selection != nullptr) {
                     entry.m_selection->Notify(ncAll);
                 }
             }
             return false;
         }},
    };
    static constexpr CMirrorTable<P> c_table(c_fields);
    return c_table;
}

bool CPrxSelectionGroupItem::TakeOwn(const CCmdItem& item) {
    if (item.GetCommand() != TCmdCommand::Notify) {
        return false;
    }
    const CArg& code = item.GetArgument1();
    // The type is tested before the value is read; a code of another type falls through to the
    // label request.
    if (code.GetType() == arUnsigned && code.GetUnsigned() == ncRelease) {
        Notify(ncRelease);
        return true;
    }
    CCmdItem request(item);
    request.SetCommand(TCmdCommand::GetLabel);
    CCmdMacro macro;
    macro.Add(request);
    Send(macro);
    return true;
}

// Without a root the request is dropped, yet TakeOwn still returns true for the report.
void CPrxSelectionGroupItem::Send(const CCmdMacro& macro) const {
    if (m_root != nullptr) {
        m_root->SendToEngine(macro);
    }
}
