#include "proxy/dashboard/PrxDashboardSelection.h"

#include "app/CmdMacro.h"
#include "proxy/dashboard/PrxDashboardRequests.h"

CPrxDashboardSelection::CPrxDashboardSelection(CProxy* root) : m_root(root) {}

void CPrxDashboardSelection::SetDown(TDashSelectionButton button, bool down) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardSelection, TCmdCommand::ccSetDown,
                     CArg(static_cast<unsigned>(button)), CArg(down));
}

void CPrxDashboardSelection::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::DashboardSelection) {
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        Ask(item);
        break;
    case TCmdCommand::ccGetOn:
        PrxDashboardStoreBit(*this, m_on, item, ncButtonOnBase);
        break;
    case TCmdCommand::ccGetDown:
        PrxDashboardStoreBit(*this, m_down, item, ncButtonPressedBase);
        break;
    default:
        break;
    }
}

void CPrxDashboardSelection::Ask(const CCmdItem& report) {
    const unsigned code = report.GetArgument1().GetUnsigned();
    CCmdItem request(report);
    CCmdMacro requests;
    if (code == ncAll) {
        for (unsigned button = 0; button < c_buttons; ++button) {
            PrxDashboardAskFor(requests, request, TCmdCommand::ccGetOn, button);
            PrxDashboardAskFor(requests, request, TCmdCommand::ccGetDown, button);
        }
    } else if (code >= ncButtonPressedBase) {
        // The selection has no levels: 900 and up still name held states.
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetDown, code - ncButtonPressedBase);
    } else if (code >= ncButtonOnBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetOn, code - ncButtonOnBase);
    }
    Send(requests);
}

void CPrxDashboardSelection::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
