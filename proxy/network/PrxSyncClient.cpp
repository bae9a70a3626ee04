#include "proxy/network/PrxSyncClient.h"

#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "proxy/Proxy.h"

#include <memory>
#include <vector>

CPrxSyncClient::CPrxSyncClient(CProxy* root) : m_root(root) {}

CPrxSyncClient::~CPrxSyncClient() {
    // Told once, before the children go: the base finds nobody left to tell.
    NotifyObservers(ncRelease);
    for (CObserver* observer : std::vector<CObserver*>(m_observers)) {
        observer->RemoveSubjectWithoutDetach(this);
    }
    m_observers.clear();
    m_changes.ClearReverse();
}

void CPrxSyncClient::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::SyncClient) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::SyncChange && item.GetIndex() >= 0) {
        if (CPrxSyncChange* change = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            change->Receive(item);
        }
    }
}

void CPrxSyncClient::Process(const CCmdItem& item) {
    const CArg& value = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        const unsigned code = value.GetUnsigned();
        CCmdItem request(item);
        request.ClearArguments();
        CCmdMacro requests;
        if (code != ncSyncStatus) {
            request.SetCommand(TCmdCommand::GetCount);
            requests.Add(request);
        }
        if (code != ncList) {
            request.SetCommand(TCmdCommand::ccGetStatus);
            requests.Add(request);
        }
        Send(requests);
        break;
    }
    case TCmdCommand::GetCount:
        Resize(value.GetUnsigned());
        break;
    case TCmdCommand::ccGetStatus:
        if (value.GetUnsigned() != m_status) {
            m_status = value.GetUnsigned();
            Notify(ncSyncStatus);
        }
        break;
    default:
        break;
    }
}

void CPrxSyncClient::Resize(unsigned count) {
    const bool changed = count != m_changes.GetCount();
    while (m_changes.GetCount() > count) {
        m_changes.RemoveAt(0);
    }
    while (m_changes.GetCount() < count) {
        m_changes.Add(std::make_unique<CPrxSyncChange>(this));
    }
    CCmdItem refresh(TCmdRecepient::SyncChange, TCmdCommand::Notify);
    refresh.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    for (unsigned i = 0; i < m_changes.GetCount(); ++i) {
        refresh.SetIndex(static_cast<int>(i));
        m_changes[i]->Receive(refresh);
    }
    if (changed) {
        Notify(ncAll);
    }
}

void CPrxSyncClient::Send(const CCmdMacro& macro) {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}
