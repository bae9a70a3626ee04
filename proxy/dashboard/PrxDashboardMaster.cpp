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

void CPrxDashboardMaster::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::DashboardMaster) {
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        Ask(item);
        break;
    case TCmdCommand::ccGetOn:
    case TCmdCommand::ccGetDown: {
        // Stored before it is told, so that observers read the new state.
        const bool on = item.GetCommand() == TCmdCommand::ccGetOn;
        bool& flag = on ? m_on : m_down;
        const bool value = static_cast<bool>(item.GetArgument2());
        if (PrxDashboardNumber(item, 1) == dmbBlackout && flag != value) {
            flag = value;
            Notify((on ? ncButtonOnBase : ncButtonPressedBase) + static_cast<unsigned>(dmbBlackout));
        }
        break;
    }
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
