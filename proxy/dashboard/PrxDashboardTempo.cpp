/*
 * Sends tempo operations as one-item macros and passes incoming tempo items on to the CPrxMirrored
 * table, so a new tempo shows once the engine has reported it.
 */
#include "proxy/dashboard/PrxDashboardTempo.h"

#include "app/CmdMacro.h"
#include "proxy/dashboard/PrxDashboardRequests.h"

CPrxDashboardTempo::CPrxDashboardTempo(CProxy* root) : m_root(root) {}

void CPrxDashboardTempo::SetDown(TDashTempoButton button, bool down) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardTempo, TCmdCommand::ccSetDown, CArg(static_cast<unsigned>(button)),
                     CArg(down));
}

void CPrxDashboardTempo::SetLevel(TDashTempoLevel level, float value) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardTempo, TCmdCommand::SetLevel, CArg(static_cast<unsigned>(level)),
                     CArg(value));
}

// The tempo is the sole argument, while buttons and levels send their number first and the value
// second.
void CPrxDashboardTempo::SetBpm(unsigned bpm) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardTempo, TCmdCommand::ccSetBpm, CArg(bpm));
}

bool CPrxDashboardTempo::TakeOwn(const CCmdItem& item) {
    return item.GetRecepient() != TCmdRecepient::DashboardTempo;
}

void CPrxDashboardTempo::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
