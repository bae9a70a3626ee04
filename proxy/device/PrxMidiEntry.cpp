#include "proxy/device/PrxMidiEntry.h"

#include "app/CmdMacro.h"
#include "proxy/PrxMirrored.h"
#include "proxy/device/PrxMidiManager.h"

void CPrxMidiEntry::Receive(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetCommand() == TCmdCommand::Notify) {
        if (item.GetArgument1().GetType() != arUnsigned) {
            ++m_counters.wrong_kind;
        } else if (!PrxIsReportOf(item, {ncModified, ncRelease})) {
            CCmdItem request(item);
            request.ClearArguments();
            request.SetCommand(TCmdCommand::GetLabel);
            requests.Add(request);
        }
        return;
    }
    if (item.GetCommand() != TCmdCommand::GetLabel) {
        ++m_counters.unknown;
        return;
    }
    if (item.GetArgument1().GetType() != arString) {
        ++m_counters.wrong_kind;
        return;
    }
    // Told even when equal: the screens redraw their choice lists on it.
    m_label = item.GetArgument1().GetString();
    Notify(ncAll);
}

void CPrxMidiEntry::Receive(const CCmdItem& item) {
    CCmdMacro requests;
    Receive(item, requests);
    if (m_manager != nullptr) {
        m_manager->Send(requests);
    }
}
