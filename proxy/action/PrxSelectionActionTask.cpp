#include "proxy/action/PrxSelectionActionTask.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyCue.h"
#include "proxy/action/PrxActionTask.h"

CPrxSelectionActionTask::CPrxSelectionActionTask(CProxyCue* root) : m_root(root) {}

void CPrxSelectionActionTask::Receive(const CCmdItem& /*item*/) {}

void CPrxSelectionActionTask::Clear() {
    if (m_root != nullptr) {
        CCmdMacro macro;
        macro.Add(CCmdItem(TCmdRecepient::SelectionActionTask, TCmdCommand::Clear));
        m_root->SendToEngine(macro);
    }
}

void CPrxSelectionActionTask::Remove(const CPrxActionTask* item) {
    if (item == nullptr || m_root == nullptr) {
        return;
    }
    CCmdItem remove(TCmdRecepient::SelectionActionTask, TCmdCommand::Remove);
    remove.SetIndex(item->GetIndex());
    CCmdMacro macro;
    macro.Add(remove);
    m_root->SendToEngine(macro);
}
