#include "proxy/dashboard/PrxDashboardBank.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyCue.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/dashboard/PrxDashboardRequests.h"

CPrxDashboardBank::CPrxDashboardBank(CProxyCue* root, TPlaybackType type) : CBaseDashboardBank(type), m_root(root) {
    m_strips.reserve(c_strips);
    for (unsigned i = 0; i < c_strips; ++i) {
        m_strips.push_back(std::make_unique<CPrxDashboardPlayback>(this, root, type));
    }
}

CPrxDashboardBank::~CPrxDashboardBank() {
    while (!m_strips.empty()) {
        m_strips.pop_back();
    }
}

TCmdRecepient CPrxDashboardBank::GetRecipient() const {
    return m_type == ptFader ? TCmdRecepient::DashboardBankFader : TCmdRecepient::DashboardBankButton;
}

TCmdRecepient CPrxDashboardBank::GetRecipientStrip() const {
    return m_type == ptFader ? TCmdRecepient::DashboardPlaybackFader : TCmdRecepient::DashboardPlaybackButton;
}

CPrxDashboardPlayback* CPrxDashboardBank::GetItem(unsigned index) const {
    return index < m_strips.size() ? m_strips[index].get() : nullptr;
}

int CPrxDashboardBank::IndexOf(const CPrxDashboardPlayback* strip) const {
    for (size_t i = 0; i < m_strips.size(); ++i) {
        if (m_strips[i].get() == strip) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CPrxDashboardBank::SetDown(TDashBankButton button, bool down) {
    PrxDashboardSend(m_root, GetRecipient(), TCmdCommand::ccSetDown, CArg(static_cast<unsigned>(button)), CArg(down));
}

void CPrxDashboardBank::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == GetRecipient()) {
        Process(item);
    } else if (item.GetRecepient() == GetRecipientStrip() && item.GetIndex() >= 0) {
        if (CPrxDashboardPlayback* strip = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            strip->Receive(item);
        }
    }
}

void CPrxDashboardBank::Process(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        Ask(item);
        break;
    case TCmdCommand::GetLabel:
        PrxDashboardStore(*this, m_label, item.GetArgument1().GetString(), ncLabel);
        break;
    case TCmdCommand::ccGetPage:
        PrxDashboardStore(*this, m_page, item.GetArgument1().GetUnsigned(), ncPage);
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

void CPrxDashboardBank::Ask(const CCmdItem& report) {
    const unsigned code = report.GetArgument1().GetUnsigned();
    CCmdItem request(report);
    CCmdMacro requests;
    if (code == ncAll) {
        for (unsigned button = 0; button < c_buttons; ++button) {
            PrxDashboardAskFor(requests, request, TCmdCommand::ccGetOn, button);
            PrxDashboardAskFor(requests, request, TCmdCommand::ccGetDown, button);
        }
    } else if (code == ncPage) {
        PrxDashboardAsk(requests, request, TCmdCommand::ccGetPage);
    } else if (code == ncLabel) {
        PrxDashboardAsk(requests, request, TCmdCommand::GetLabel);
    } else if (code >= ncButtonPressedBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetDown, code - ncButtonPressedBase);
    } else if (code >= ncButtonOnBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetOn, code - ncButtonOnBase);
    }
    Send(requests);
}

void CPrxDashboardBank::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
