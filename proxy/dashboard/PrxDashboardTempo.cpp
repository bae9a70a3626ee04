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

void CPrxDashboardTempo::SetBpm(unsigned bpm) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardTempo, TCmdCommand::ccSetBpm, CArg(bpm));
}

void CPrxDashboardTempo::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::DashboardTempo) {
        return;
    }
    const CArg& value = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        Ask(item);
        break;
    case TCmdCommand::ccGetOn:
        PrxDashboardStoreBit(*this, m_on, item, ncButtonOnBase);
        break;
    case TCmdCommand::ccGetDown:
        PrxDashboardStoreBit(*this, m_down, item, ncButtonPressedBase);
        break;
    case TCmdCommand::GetLevel:
        if (PrxDashboardNumber(item, 1) == dtlLevel) {
            PrxDashboardStoreLevel(*this, m_level, static_cast<float>(item.GetArgument2()), ncMasterBase);
        }
        break;
    case TCmdCommand::GetBpm:
        PrxDashboardStore(*this, m_bpm, value.GetUnsigned(), static_cast<unsigned>(ncBeatDuration));
        break;
    case TCmdCommand::ccGetMidi:
        PrxDashboardStore(*this, m_midi, static_cast<bool>(value), ncMidiClock);
        break;
    case TCmdCommand::ccGetIndex:
        PrxDashboardStore(*this, m_beat_number, value.GetUnsigned(), static_cast<unsigned>(ncIndex));
        break;
    default:
        break;
    }
}

void CPrxDashboardTempo::Ask(const CCmdItem& report) {
    const unsigned code = report.GetArgument1().GetUnsigned();
    CCmdItem request(report);
    CCmdMacro requests;
    if (code == ncAll) {
        PrxDashboardAsk(requests, request, TCmdCommand::GetBpm);
        PrxDashboardAsk(requests, request, TCmdCommand::ccGetMidi);
        PrxDashboardAsk(requests, request, TCmdCommand::ccGetIndex);
        for (unsigned button = 0; button < c_buttons; ++button) {
            PrxDashboardAskFor(requests, request, TCmdCommand::ccGetOn, button);
            PrxDashboardAskFor(requests, request, TCmdCommand::ccGetDown, button);
        }
    } else if (code == ncMidiClock) {
        PrxDashboardAsk(requests, request, TCmdCommand::ccGetMidi);
    } else if (code == ncIndex) {
        PrxDashboardAsk(requests, request, TCmdCommand::ccGetIndex);
    } else if (code == ncBeatDuration) {
        PrxDashboardAsk(requests, request, TCmdCommand::GetBpm);
    } else if (code >= ncMasterBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::GetLevel, code - ncMasterBase);
    } else if (code >= ncButtonPressedBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetDown, code - ncButtonPressedBase);
    } else if (code >= ncButtonOnBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetOn, code - ncButtonOnBase);
    }
    Send(requests);
}

void CPrxDashboardTempo::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
