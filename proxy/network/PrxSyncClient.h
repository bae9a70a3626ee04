#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "proxy/PrxMirrored.h"
#include "proxy/network/PrxSyncChange.h"

class CCmdMacro;
class CProxy;

// The mirror of a synchronisation client's change list (recipient 75) and
// its status. Nothing in the program creates one and the root routes
// nothing to it: no engine part answers these recipients. It sends only
// requests. GUI thread only.
class CPrxSyncClient : public CSubject, public CPrxMirrored<CPrxSyncClient> {
public:
    // Empty; sends nothing.
    explicit CPrxSyncClient(CProxy* root);
    // Tells the observers 6, then lets the changes go, last first.
    ~CPrxSyncClient() override;
    CPrxSyncClient(const CPrxSyncClient&) = delete;
    CPrxSyncClient& operator=(const CPrxSyncClient&) = delete;

    // Receive (CPrxMirrored): the count's and the status's rows; 3 asks for
    // the count, 144 for the status, any other code for both. A status reply
    // is stored and told (144) when it differs.
    static const CMirrorTable<CPrxSyncClient>& MirrorTable();
    // Recipient 76 goes to the change at the index; anything else but 75,
    // or an index outside the list, is dropped. A count reply resizes the
    // list (surplus changes go from the front) and has every change ask for
    // all it mirrors; code 0 is told when the list changed.
    bool TakeOwn(const CCmdItem& item);

    unsigned GetCount() const { return m_changes.GetCount(); }
    // Null beyond the count.
    CPrxSyncChange* GetItem(unsigned index) const { return m_changes.GetItem(index); }
    // -1 when absent.
    int IndexOf(const CPrxSyncChange* change) const { return m_changes.IndexOf(change); }
    // Nothing sets it.
    bool GetFinished() const { return m_finished; }
    unsigned GetStatus() const { return m_status; }

    // To the root, when there is one and the macro holds items.
    void Send(const CCmdMacro& macro);

private:
    void Resize(unsigned count);

    COwningList<CPrxSyncChange> m_changes;
    CProxy* m_root;
    bool m_finished = false;
    unsigned m_status = 0;
};
