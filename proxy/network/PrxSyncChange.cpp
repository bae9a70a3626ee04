/*
 * Keeps the copy of one entry in a synchronisation client's list. TakeOwn sees an item first: true
 * means it is finished with, false leaves it to the rows of MirrorTable. Position and sending both
 * go through the owning client.
 */
#include "proxy/network/PrxSyncChange.h"

#include "app/CmdMacro.h"
#include "proxy/network/PrxSyncClient.h"

CPrxSyncChange::CPrxSyncChange(CPrxSyncClient* client) : m_client(client) {}

// The base tells the observers 6.
CPrxSyncChange::~CPrxSyncChange() = default;

// Looked up on each call, not stored, because the client removes surplus entries from the front
// and the rest move down.
int CPrxSyncChange::GetIndex() const {
    return m_client != nullptr ? m_client->IndexOf(this) : -1;
}

void CPrxSyncChange::Send(const CCmdMacro& macro) {
    if (m_client != nullptr) {
        m_client->Send(macro);
    }
}

const CMirrorTable<CPrxSyncChange>& CPrxSyncChange::MirrorTable() {
    using P = CPrxSyncChange;
    using C = TCmdCommand;
    static constexpr SMirrorField<P> c_fields[] = {
        MirrorMember<&P::m_label>(ncLabel, C::GetLabel),
        MirrorMember<&P::m_category>(ncSyncCategory, C::ccGetCategory),
        MirrorMember<&P::m_action>(ncSyncAction, C::ccGetAction),
        MirrorMember<&P::m_revision>(ncSyncRevision, C::ccGetRevision),
        MirrorMember<&P::m_check>(ncSyncCheck, C::ccGetCheck),
    };
    static constexpr CMirrorTable<P> c_table(c_fields, CMirrorTable<P>::TUnknownCode::AsksEverything);
    return c_table;
}

bool CPrxSyncChange::TakeOwn(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::SyncChange) {
        return true;
    }
    // The kind is tested before the value, so an argument that is no unsigned number is not taken
    // for the release.
    if (item.GetCommand() == TCmdCommand::Notify && item.GetArgument1().GetType() == arUnsigned &&
        item.GetArgument1().GetUnsigned() == ncRelease) {
        Notify(ncRelease);
        return true;
    }
    return false;
}
