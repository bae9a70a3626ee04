#include "proxy/action/PrxSelectionAction.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyCue.h"
#include "proxy/action/PrxAction.h"

CPrxSelectionAction::CPrxSelectionAction(CProxyCue* root) : m_root(root) {}

void CPrxSelectionAction::Receive(const CCmdItem& /*item*/) {}

void CPrxSelectionAction::Clear() {
    if (m_root != nullptr) {
        CCmdMacro macro;
        macro.Add(CCmdItem(TCmdRecepient::SelectionAction, TCmdCommand::Clear));
        m_root->SendToEngine(macro);
    }
}

void CPrxSelectionAction::Remove(const CPrxAction* item) {
    if (item == nullptr || m_root == nullptr) {
        return;
    }
    CCmdItem remove(TCmdRecepient::SelectionAction, TCmdCommand::Remove);
    remove.SetIndex(item->GetIndex());
    CCmdMacro macro;
    macro.Add(remove);
    m_root->SendToEngine(macro);
}
