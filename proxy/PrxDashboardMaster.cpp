#include "proxy/PrxDashboardMaster.h"

#include "app/CmdMacro.h"
#include "proxy/PrxDashboardRequests.h"

#include <bitset>

CPrxDashboardMaster::CPrxDashboardMaster(CProxy* root) : m_root(root) {}

void CPrxDashboardMaster::SetDown(TDashMasterButton button, bool down) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardMaster, TCmdCommand::ccSetDown,
                     CArg(static_cast<unsigned>(button)), CArg(down));
}

void CPrxDashboardMaster::SetLevel(TDashMasterLevel level, float value) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardMaster, TCmdCommand::SetLevel,
                     CArg(static_cast<unsigned>(level)), CArg(value));
}

void CPrxDashboardMaster::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::DashboardMaster) {
        return;
    }
    // One button: the shared bit helpers work on a bit set of one.
    std::bitset<1> on(m_on ? 1 : 0);
    std::bitset<1> down(m_down ? 1 : 0);
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        Ask(item);
        break;
    case TCmdCommand::ccGetOn:
        PrxDashboardStoreBit(*this, on, item, ncButtonOnBase);
        m_on = on[0];
        break;
    case TCmdCommand::ccGetDown:
        PrxDashboardStoreBit(*this, down, item, ncButtonPressedBase);
        m_down = down[0];
        break;
    case TCmdCommand::GetLevel:
        if (PrxDashboardNumber(item, 1) == dmlIntensity) {
            PrxDashboardStoreLevel(*this, m_level, static_cast<float>(item.GetArgument2()), ncMasterBase);
        }
        break;
    default:
        break;
    }
}

void CPrxDashboardMaster::Ask(const CCmdItem& report) {
    const unsigned code = report.GetArgument1().GetUnsigned();
    CCmdItem request(report);
    CCmdMacro requests;
    if (code == ncAll) {
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetOn, dmbBlackout);
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetDown, dmbBlackout);
    } else if (code >= ncMasterBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::GetLevel, code - ncMasterBase);
    } else if (code >= ncButtonPressedBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetDown, code - ncButtonPressedBase);
    } else if (code >= ncButtonOnBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetOn, code - ncButtonOnBase);
    }
    Send(requests);
}

void CPrxDashboardMaster::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
