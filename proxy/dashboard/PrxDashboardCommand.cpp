/*
 * Sends key presses to the engine and screens incoming items before the table-driven code in
 * CPrxMirrored stores flags or asks for them.
 */
#include "proxy/dashboard/PrxDashboardCommand.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyCue.h"

CPrxDashboardCommand::CPrxDashboardCommand(CProxyCue* root) : m_root(root) {}

// True ends the handling, false passes the item on. The recipient is tested first, so an item for
// another recipient never reaches the check that is given the counters.
bool CPrxDashboardCommand::TakeOwn(const CCmdItem& item) {
    // A code past the last key asks nothing.
    return item.GetRecepient() != TCmdRecepient::DashboardCommand ||
           MirrorReportBeyondSet(MirrorTable(), item, m_counters);
}

void CPrxDashboardCommand::SetDown(TDashCommandButton key, bool down) {
    CCmdItem item(TCmdRecepient::DashboardCommand, TCmdCommand::ccSetDown);
    item.SetArgument1(CArg(static_cast<unsigned>(key)));
    item.SetArgument2(CArg(down));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxDashboardCommand::Send(const CCmdMacro& macro) {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}
