#include "proxy/action/PrxAction.h"

#include "app/CmdMacro.h"
#include "proxy/cue/PrxCue.h"

CPrxAction::~CPrxAction() {
    Notify(ncRelease);
}

void CPrxAction::Receive(const CCmdItem& /*item*/) {}

void CPrxAction::SetLabel(const std::string& label) {
    if (m_cue == nullptr || label == m_label) {
        return;
    }
    // The cue's address, with the cue's action as recipient.
    CCmdItem item(TCmdRecepient::Cue, TCmdCommand::SetLabel);
    m_cue->InitializeCommand(item);
    item.SetRecepient(TCmdRecepient::CueAction);
    CCmdItem undo = item;
    item.SetArgument1(CArg(label));
    undo.SetArgument1(CArg(m_label));
    CCmdMacro macro;
    macro.Add(item);
    macro.AddUndo(undo);
    m_cue->Send(macro);
}
