/*
 * Mirrors one strip whose address is worked out afresh at each use instead of being stored. The
 * playback type picks the recipient and the bank supplies the position, so SetLevel and SetDown
 * reach the engine strip standing at the same place. Incoming play states are stored here, and the
 * remaining commands for this recipient are left to the CPrxMirrored table.
 */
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

// On page 2, position 3 gives 2 * 8 + 3 = 19. Without a bank the result is 0, and a strip the bank
// does not find counts as position 0, so the -1 never enters the unsigned sum.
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

bool CPrxDashboardPlayback::TakeOwn(const CCmdItem& item) {
    if (item.GetRecepient() != GetRecipient()) {
        return true;
    }
    if (item.GetCommand() != TCmdCommand::GetState) {
        return false;
    }
    // An argument of another kind is counted and leaves m_state as it was. The item still ends
    // here, since the table is not meant to see a play state.
    const CArg& value = item.GetArgument1();
    if (value.GetType() != arUnsigned && value.GetType() != arPlayState) {
        ++m_counters.wrong_kind;
    } else {
        PrxDashboardStore(*this, m_state, static_cast<TPlayState>(value.GetUnsigned()), static_cast<unsigned>(ncState));
    }
    return true;
}

void CPrxDashboardPlayback::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
