#include "proxy/programmer/PrxSelectionGroupItem.h"

#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "proxy/ProxyCue.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxSelectionGroup.h"

CPrxSelectionGroupItem::CPrxSelectionGroupItem(CProxyCue* root)
    : m_manager(root != nullptr ? root->GetGroupManager() : nullptr), m_root(root),
      m_selection(root != nullptr ? root->GetSelectionGroup() : nullptr) {}

void CPrxSelectionGroupItem::Receive(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        const CArg& code = item.GetArgument1();
        if (code.GetType() == arUnsigned && code.GetUnsigned() == ncRelease) {
            Notify(ncRelease);
            return;
        }
        if (m_root == nullptr) {
            return;
        }
        CCmdItem request(item);
        request.SetCommand(TCmdCommand::GetLabel);
        CCmdMacro macro;
        macro.Add(request);
        m_root->SendToEngine(macro);
        return;
    }
    case TCmdCommand::GetLabel: {
        const CArg& label = item.GetArgument1();
        if (label.GetType() != arString) {
            return;
        }
        const CPrxGroup* found = m_manager != nullptr ? m_manager->GetItem(label.GetString()) : nullptr;
        if (found == m_group) {
            return;
        }
        m_group = found;
        Notify(ncAll);
        if (m_selection != nullptr) {
            m_selection->Notify(ncAll);
        }
        return;
    }
    default:
        return;
    }
}
