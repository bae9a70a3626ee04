#include "proxy/dashboard/PrxDashboardGrid.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyCue.h"
#include "proxy/dashboard/PrxDashboardRequests.h"

CPrxDashboardGrid::CPrxDashboardGrid(CProxyCue* root, TCmdRecepient recipient) : m_root(root), m_recipient(recipient) {}

void CPrxDashboardGrid::SetDown(TDashGridButton button, bool down) {
    PrxDashboardSend(m_root, m_recipient, TCmdCommand::ccSetDown, CArg(static_cast<unsigned>(button)), CArg(down));
}

void CPrxDashboardGrid::SetPage(unsigned page) {
    if (page != m_page) {
        PrxDashboardSend(m_root, m_recipient, TCmdCommand::ccSetPage, CArg(page));
    }
}

void CPrxDashboardGrid::ReplyQueryRecord(TQueryReply reply, int index) {
    PrxDashboardSend(m_root, m_recipient, TCmdCommand::ccReplyQueryRecord, CArg(static_cast<unsigned>(reply)),
                     CArg(static_cast<unsigned>(index)));
}

void CPrxDashboardGrid::ReplyQueryLoad(TQueryReply reply, int index) {
    PrxDashboardSend(m_root, m_recipient, TCmdCommand::ccReplyQueryLoad, CArg(static_cast<unsigned>(reply)),
                     CArg(static_cast<unsigned>(index)));
}

void CPrxDashboardGrid::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != m_recipient) {
        return;
    }
    const bool flag = static_cast<bool>(item.GetArgument1());
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        Ask(item);
        break;
    case TCmdCommand::GetLabel:
        StoreLabel(item);
        break;
    case TCmdCommand::GetActive:
        PrxDashboardStoreBit(*this, m_active, item, ncGridActiveBase);
        break;
    case TCmdCommand::ccGetSelection:
        PrxDashboardStore(*this, m_universal_selection, flag, static_cast<unsigned>(ncSelection));
        break;
    case TCmdCommand::ccGetPage:
        PrxDashboardStore(*this, m_page, item.GetArgument1().GetUnsigned(), static_cast<unsigned>(ncPage));
        break;
    case TCmdCommand::ccGetOn:
        PrxDashboardStoreBit(*this, m_on, item, ncButtonOnBase);
        break;
    case TCmdCommand::ccGetDown:
        PrxDashboardStoreBit(*this, m_down, item, ncButtonPressedBase);
        break;
    case TCmdCommand::ccGetQueryRecord:
        PrxDashboardStore(*this, m_query_record, flag, ncQuery);
        break;
    case TCmdCommand::ccGetQueryLoad:
        PrxDashboardStore(*this, m_query_load, flag, ncQuery);
        break;
    default:
        break;
    }
}

void CPrxDashboardGrid::StoreLabel(const CCmdItem& reply) {
    const unsigned button = PrxDashboardNumber(reply, c_buttons);
    if (button < c_buttons) {
        PrxDashboardStore(*this, m_labels[button], reply.GetArgument2().GetString(), ncLabel + button);
    }
}

void CPrxDashboardGrid::Ask(const CCmdItem& report) {
    const unsigned code = report.GetArgument1().GetUnsigned();
    CCmdItem request(report);
    CCmdMacro requests;
    if (code == ncAll) {
        for (unsigned button = 0; button < c_buttons; ++button) {
            PrxDashboardAskFor(requests, request, TCmdCommand::ccGetOn, button);
            PrxDashboardAskFor(requests, request, TCmdCommand::ccGetDown, button);
            PrxDashboardAskFor(requests, request, TCmdCommand::GetActive, button);
        }
        PrxDashboardAsk(requests, request, TCmdCommand::ccGetPage);
        PrxDashboardAsk(requests, request, TCmdCommand::ccGetQueryRecord);
        PrxDashboardAsk(requests, request, TCmdCommand::ccGetQueryLoad);
    } else if (code == ncPage) {
        PrxDashboardAsk(requests, request, TCmdCommand::ccGetPage);
    } else if (code >= ncLabel) {
        PrxDashboardAskFor(requests, request, TCmdCommand::GetLabel, code - ncLabel);
    } else if (code >= ncGridActiveBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::GetActive, code - ncGridActiveBase);
    } else if (code >= ncButtonPressedBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetDown, code - ncButtonPressedBase);
    } else if (code >= ncButtonOnBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetOn, code - ncButtonOnBase);
    }
    Send(requests);
}

void CPrxDashboardGrid::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
