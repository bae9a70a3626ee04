#include "proxy/action/PrxActionlist.h"

#include "app/CmdMacro.h"
#include "proxy/action/PrxActionManager.h"

CPrxActionlist::~CPrxActionlist() {
    Notify(ncRelease);
}

void CPrxActionlist::SetLabel(const std::string& label) {
    if (m_manager == nullptr || label == m_label) {
        return;
    }
    CCmdItem item(TCmdRecepient::Actionlist, TCmdCommand::SetLabel);
    item.SetIndex(GetIndex());
    CCmdItem undo = item;
    item.SetArgument1(CArg(label));
    undo.SetArgument1(CArg(m_label));
    CCmdMacro macro;
    macro.Add(item);
    macro.AddUndo(undo);
    m_manager->Send(macro);
}
