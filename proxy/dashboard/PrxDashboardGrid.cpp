/*
 * Turns the operations on one grid into one-item macros and sorts out incoming items by recipient.
 * The operations leave the mirrored page untouched, so the same new page asked for twice before
 * the engine answers goes out twice.
 */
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

// The index travels as unsigned, so -1 would leave here as the largest unsigned value, not as a
// negative number.
void CPrxDashboardGrid::ReplyQueryRecord(TQueryReply reply, int index) {
    PrxDashboardSend(m_root, m_recipient, TCmdCommand::ccReplyQueryRecord, CArg(static_cast<unsigned>(reply)),
                     CArg(static_cast<unsigned>(index)));
}

void CPrxDashboardGrid::ReplyQueryLoad(TQueryReply reply, int index) {
    PrxDashboardSend(m_root, m_recipient, TCmdCommand::ccReplyQueryLoad, CArg(static_cast<unsigned>(reply)),
                     CArg(static_cast<unsigned>(index)));
}

// True ends the handling of an item; false leaves it to the CPrxMirrored table.
bool CPrxDashboardGrid::TakeOwn(const CCmdItem& item) {
    return item.GetRecepient() != m_recipient;
}

void CPrxDashboardGrid::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
