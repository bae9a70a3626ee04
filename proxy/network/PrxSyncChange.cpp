#include "proxy/network/PrxSyncChange.h"

#include "app/CmdMacro.h"
#include "proxy/network/PrxSyncClient.h"

namespace {

using C = TCmdCommand;

// A change code and the property it names; code 0 and every code missing
// here ask for all of them, in this order.
struct SPrxSyncChangeAsk {
    unsigned code;
    TCmdCommand get;
};

constexpr SPrxSyncChangeAsk c_prx_sync_change_asks[] = {
    {ncLabel, C::GetLabel},         {ncSyncCategory, C::ccGetCategory},
    {ncSyncAction, C::ccGetAction}, {ncSyncRevision, C::ccGetRevision},
    {ncSyncCheck, C::ccGetCheck},
};

template <class T> void PrxSyncChangeStore(CSubject& mirror, T& field, const T& value, unsigned code) {
    if (field != value) {
        field = value;
        mirror.Notify(code);
    }
}

} // namespace

CPrxSyncChange::CPrxSyncChange(CPrxSyncClient* client) : m_client(client) {}

// The base tells the observers 6.
CPrxSyncChange::~CPrxSyncChange() = default;

int CPrxSyncChange::GetIndex() const {
    return m_client != nullptr ? m_client->IndexOf(this) : -1;
}

void CPrxSyncChange::Send(const CCmdMacro& macro) {
    if (m_client != nullptr) {
        m_client->Send(macro);
    }
}

void CPrxSyncChange::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::SyncChange) {
        return;
    }
    const CArg& value = item.GetArgument1();
    switch (item.GetCommand()) {
    case C::Notify:
        AskFor(item);
        break;
    case C::GetLabel:
        PrxSyncChangeStore(*this, m_label, value.GetString(), ncLabel);
        break;
    case C::ccGetCategory:
        PrxSyncChangeStore(*this, m_category, value.GetUnsigned(), ncSyncCategory);
        break;
    case C::ccGetAction:
        PrxSyncChangeStore(*this, m_action, value.GetUnsigned(), ncSyncAction);
        break;
    case C::ccGetRevision:
        PrxSyncChangeStore(*this, m_revision, value.GetUnsigned(), ncSyncRevision);
        break;
    case C::ccGetCheck:
        PrxSyncChangeStore(*this, m_check, static_cast<bool>(value), ncSyncCheck);
        break;
    default:
        break;
    }
}

void CPrxSyncChange::AskFor(const CCmdItem& report) {
    const unsigned code = report.GetArgument1().GetUnsigned();
    if (code == ncRelease) {
        Notify(ncRelease);
        return;
    }
    bool known = false;
    for (const SPrxSyncChangeAsk& ask : c_prx_sync_change_asks) {
        known = known || ask.code == code;
    }
    CCmdItem request(report);
    request.ClearArguments();
    CCmdMacro requests;
    for (const SPrxSyncChangeAsk& ask : c_prx_sync_change_asks) {
        if (!known || ask.code == code) {
            request.SetCommand(ask.get);
            requests.Add(request);
        }
    }
    Send(requests);
}
