/*
 * Reduces a group to label strings and turns its members back into macro items. Members A and B
 * pasted at slot 3 give two Adds that share index 3 and differ only in argument 1.
 */
#include "proxy/clipboard/PrxClipGroup.h"

#include "app/CmdMacro.h"
#include "proxy/programmer/PrxGroup.h"

CPrxClipGroup& CPrxClipGroup::operator=(const CPrxGroup& group) {
    m_members.clear();
    m_members.reserve(group.GetCount());
    for (unsigned i = 0; i < group.GetCount(); ++i) {
        m_members.push_back(group.GetItem(i)->GetLabel());
    }
    m_label = group.GetLabel();
    return *this;
}

void CPrxClipGroup::SetCommands(CCmdMacro& macro, unsigned index) const {
    CCmdItem item(TCmdRecepient::Group, TCmdCommand::Add);
    item.SetIndex(static_cast<int>(index));
    for (const std::string& member : m_members) {
        item.SetArgument1(CArg(member));
        macro.Add(item);
    }
}
