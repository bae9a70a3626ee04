/*
 * Keeps a list of change mirrors as long as the engine's count says and passes each incoming item
 * to the entry it addresses. A count reply runs through Resize, which makes every entry ask for
 * its values again; those requests come back through Send to the root. The status has no special
 * handling and is left to the table.
 */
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
    // Walks a copy, so the loop stays valid even if a call alters m_observers.
    for (CObserver* observer : std::vector<CObserver*>(m_observers)) {
        observer->RemoveSubjectWithoutDetach(this);
    }
    m_observers.clear();
    m_changes.ClearReverse();
}

const CMirrorTable<CPrxSyncClient>& CPrxSyncClient::MirrorTable() {
    using P = CPrxSyncClient;
    using C = TCmdCommand;
    // The count's row names no member, since the list's own size holds the count; TakeOwn takes
    // that reply before the table could.
    static constexpr SMirrorField<P> c_fields[] = {
        {{ncList, C::GetCount, SMirrorRow::c_no_set, arUnsigned}},
        MirrorMember<&P::m_status>(ncSyncStatus, C::ccGetStatus),
    };
    static constexpr CMirrorTable<P> c_table(c_fields, CMirrorTable<P>::TUnknownCode::AsksEverything);
    return c_table;
}

bool CPrxSyncClient::TakeOwn(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::SyncChange) {
        CPrxSyncChange* change = item.GetIndex() >= 0 ? GetItem(static_cast<unsigned>(item.GetIndex())) : nullptr;
        if (change != nullptr) {
            change->Receive(item);
        }
        return true;
    }
    if (item.GetRecepient() != TCmdRecepient::SyncClient) {
        return true;
    }
    if (item.GetCommand() == TCmdCommand::GetCount) {
        Resize(item.GetArgument1().GetUnsigned());
        return true;
    }
    return false;
}

void CPrxSyncClient::Resize(unsigned count) {
    const bool changed = count != m_changes.GetCount();
    // With five entries and a count of 3, the first two go and the old entry 2 becomes entry 0.
    // Survivors then stand for other positions, which is why all of them are refreshed below, even
    // when the count is unchanged.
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
