/*
 * Holds one bank's page and its eight strips, and shares out the items that arrive for either. The
 * bank type fixes two recipients, one for the bank itself and one for its strips, and TakeOwn
 * tells the two kinds apart by them. Strip items go on to the strip at the item's index, while
 * presses go straight to the engine and leave the stored state alone.
 */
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
    // Emptied by hand because the vector's own destructor promises no order. It also lets the
    // strips go while the bank they were given a pointer to still has its members.
    while (!m_strips.empty()) {
        m_strips.pop_back();
    }
}

TCmdRecepient CPrxDashboardBank::GetRecipient() const {
    // Any type other than ptFader counts as buttons, here and in GetRecipientStrip; the two must
    // choose alike.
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

bool CPrxDashboardBank::TakeOwn(const CCmdItem& item) {
    // A negative index fails this test and is then dropped by the recipient check below, as a
    // strip recipient is not the bank's own. Index 8 passes, finds no strip and ends here as
    // handled.
    if (item.GetRecepient() == GetRecipientStrip() && item.GetIndex() >= 0) {
        if (CPrxDashboardPlayback* strip = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            strip->Receive(item);
        }
        return true;
    }
    if (item.GetRecepient() != GetRecipient()) {
        return true;
    }
    if (item.GetCommand() != TCmdCommand::ccGetPage) {
        return false;
    }
    // A page of another kind is counted and the old page stays; the item still counts as handled.
    if (item.GetArgument1().GetType() != arUnsigned) {
        ++m_counters.wrong_kind;
    } else {
        PrxDashboardStore(*this, m_page, item.GetArgument1().GetUnsigned(), ncPage);
    }
    return true;
}

void CPrxDashboardBank::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
