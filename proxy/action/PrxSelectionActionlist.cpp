#include "proxy/action/PrxSelectionActionlist.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyCue.h"
#include "proxy/action/PrxActionlist.h"

CPrxSelectionActionlist::CPrxSelectionActionlist(CProxyCue* root) : m_root(root) {}

void CPrxSelectionActionlist::Receive(const CCmdItem& /*item*/) {}

void CPrxSelectionActionlist::Clear() {
    if (m_root != nullptr) {
        CCmdMacro macro;
        macro.Add(CCmdItem(TCmdRecepient::SelectionActionlist, TCmdCommand::Clear));
        m_root->SendToEngine(macro);
    }
}

void CPrxSelectionActionlist::Remove(const CPrxActionlist* item) {
    if (item == nullptr || m_root == nullptr) {
        return;
    }
    CCmdItem remove(TCmdRecepient::SelectionActionlist, TCmdCommand::Remove);
    remove.SetIndex(item->GetIndex());
    CCmdMacro macro;
    macro.Add(remove);
    m_root->SendToEngine(macro);
}
