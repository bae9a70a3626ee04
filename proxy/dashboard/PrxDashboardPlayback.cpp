#include "proxy/dashboard/PrxDashboardPlayback.h"

#include "app/CmdMacro.h"
#include "engine/cue/BasePlaybackBank.h"
#include "proxy/ProxyCue.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardRequests.h"

CPrxDashboardPlayback::CPrxDashboardPlayback(CPrxDashboardBank* bank, CProxyCue* root, TPlaybackType type)
    : CBaseDashboardPlayback(type), m_bank(bank), m_root(root) {}

int CPrxDashboardPlayback::GetIndex() const {
    return m_bank != nullptr ? m_bank->IndexOf(this) : -1;
}

unsigned CPrxDashboardPlayback::GetIndexPlayback() const {
    const int index = GetIndex();
    const unsigned page = m_bank != nullptr ? m_bank->GetPage() : 0;
    return page * CBasePlaybackBank::c_number_of_playbacks + static_cast<unsigned>(index >= 0 ? index : 0);
}

TCmdRecepient CPrxDashboardPlayback::GetRecipient() const {
    return m_type == ptFader ? TCmdRecepient::DashboardPlaybackFader : TCmdRecepient::DashboardPlaybackButton;
}

void CPrxDashboardPlayback::SetLevel(TDashPlaybackLevel level, float value) {
    PrxDashboardSend(m_root, GetRecipient(), TCmdCommand::SetLevel, CArg(static_cast<unsigned>(level)), CArg(value),
                     GetIndex());
}

void CPrxDashboardPlayback::SetDown(TDashPlaybackButton button, bool down) {
    PrxDashboardSend(m_root, GetRecipient(), TCmdCommand::ccSetDown, CArg(static_cast<unsigned>(button)), CArg(down),
                     GetIndex());
}

void CPrxDashboardPlayback::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != GetRecipient()) {
        return;
    }
    const CArg& value = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        Ask(item);
        break;
    case TCmdCommand::GetCount:
        PrxDashboardStore(*this, m_cue_count, value.GetUnsigned(), static_cast<unsigned>(ncList));
        break;
    case TCmdCommand::GetLabel:
        PrxDashboardStore(*this, m_label, value.GetString(), static_cast<unsigned>(ncLabel));
        break;
    case TCmdCommand::GetState:
        PrxDashboardStore(*this, m_state, static_cast<TPlayState>(value), static_cast<unsigned>(ncState));
        break;
    case TCmdCommand::GetLevel:
        StoreLevel(item);
        break;
    case TCmdCommand::ccGetIndex:
        PrxDashboardStore(*this, m_cue_index, value.GetUnsigned(), static_cast<unsigned>(ncIndex));
        break;
    case TCmdCommand::ccGetNumber:
        PrxDashboardStore(*this, m_cue_number, static_cast<CCueNumber>(value), static_cast<unsigned>(ncCueNumber));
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

void CPrxDashboardPlayback::StoreLevel(const CCmdItem& reply) {
    const unsigned level = PrxDashboardNumber(reply, c_levels);
    if (level < c_levels) {
        PrxDashboardStoreLevel(*this, m_levels[level], static_cast<float>(reply.GetArgument2()), ncMasterBase + level);
    }
}

void CPrxDashboardPlayback::Ask(const CCmdItem& report) {
    const unsigned code = report.GetArgument1().GetUnsigned();
    CCmdItem request(report);
    CCmdMacro requests;
    if (code == ncAll) {
        PrxDashboardAsk(requests, request, TCmdCommand::GetLabel);
        for (unsigned button = 0; button < c_buttons; ++button) {
            PrxDashboardAskFor(requests, request, TCmdCommand::ccGetOn, button);
            PrxDashboardAskFor(requests, request, TCmdCommand::ccGetDown, button);
        }
        PrxDashboardAsk(requests, request, TCmdCommand::GetState);
    } else if (code == ncState) {
        PrxDashboardAsk(requests, request, TCmdCommand::GetState);
    } else if (code == ncLabel) {
        PrxDashboardAsk(requests, request, TCmdCommand::GetLabel);
    } else if (code >= ncMasterBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::GetLevel, code - ncMasterBase);
    } else if (code >= ncButtonPressedBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetDown, code - ncButtonPressedBase);
    } else if (code >= ncButtonOnBase) {
        PrxDashboardAskFor(requests, request, TCmdCommand::ccGetOn, code - ncButtonOnBase);
    }
    Send(requests);
}

void CPrxDashboardPlayback::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
