/*
 * Sends presses of the selection buttons to the engine and lets in the items addressed to the
 * selection dashboard.
 */
#include "proxy/dashboard/PrxDashboardSelection.h"

#include "app/CmdMacro.h"
#include "proxy/dashboard/PrxDashboardRequests.h"

CPrxDashboardSelection::CPrxDashboardSelection(CProxy* root) : m_root(root) {}

void CPrxDashboardSelection::SetDown(TDashSelectionButton button, bool down) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardSelection, TCmdCommand::ccSetDown,
                     CArg(static_cast<unsigned>(button)), CArg(down));
}

// True stops an item here; false hands it to the CPrxMirrored table, which stores button states.
bool CPrxDashboardSelection::TakeOwn(const CCmdItem& item) {
    return item.GetRecepient() != TCmdRecepient::DashboardSelection;
}

void CPrxDashboardSelection::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
