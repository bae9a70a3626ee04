/*
 * Packs button and level operations of the master dashboard into one-item macros, the number first
 * and the new state second, and leaves the held values alone until the engine's items come in.
 */
#include "proxy/dashboard/PrxDashboardMaster.h"

#include "app/CmdMacro.h"
#include "proxy/dashboard/PrxDashboardRequests.h"

CPrxDashboardMaster::CPrxDashboardMaster(CProxy* root) : m_root(root) {}

void CPrxDashboardMaster::SetDown(TDashMasterButton button, bool down) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardMaster, TCmdCommand::ccSetDown,
                     CArg(static_cast<unsigned>(button)), CArg(down));
}

void CPrxDashboardMaster::SetLevel(TDashMasterLevel level, float value) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardMaster, TCmdCommand::SetLevel, CArg(static_cast<unsigned>(level)),
                     CArg(value));
}

// False is the answer for this dashboard's own items, which the CPrxMirrored table then handles.
bool CPrxDashboardMaster::TakeOwn(const CCmdItem& item) {
    return item.GetRecepient() != TCmdRecepient::DashboardMaster;
}

void CPrxDashboardMaster::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
