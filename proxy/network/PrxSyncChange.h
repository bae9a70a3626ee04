#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CCmdMacro;
class CPrxSyncClient;

// The mirror of one change of a synchronisation client's list (recipient
// 76, addressed by its position): label, category, action, revision and
// check mark. It sends only requests; the check mark changes only by the
// engine's reply. Lives only inside a CPrxSyncClient. GUI thread only.
class CPrxSyncChange : public CSubject, public CPrxMirrored<CPrxSyncChange> {
public:
    // Sends nothing.
    explicit CPrxSyncChange(CPrxSyncClient* client);
    // Tells the observers 6 (release).
    ~CPrxSyncChange() override;
    CPrxSyncChange(const CPrxSyncChange&) = delete;
    CPrxSyncChange& operator=(const CPrxSyncChange&) = delete;

    // Receive (CPrxMirrored): a property's code asks for it, any other code
    // for all five; replies are stored and told only when they differ, and
    // replies of another kind are counted. TakeOwn passes 6 to the observers
    // without asking and drops other kinds' items.
    bool TakeOwn(const CCmdItem& item);
    // The properties, in the order a code 0 asks for them.
    static const CMirrorTable<CPrxSyncChange>& MirrorTable();

    const std::string& GetLabel() const { return m_label; }
    // The client's position of this change; -1 without a client.
    int GetIndex() const;
    unsigned GetCatagory() const { return m_category; }
    unsigned GetAction() const { return m_action; }
    unsigned GetRevision() const { return m_revision; }
    bool GetCheck() const { return m_check; }
    // Does nothing: the mark follows the engine alone.
    void SetCheck(bool /*check*/) {}

    // Through the client to the root.
    void Send(const CCmdMacro& macro);

private:
    std::string m_label;
    bool m_check = false;
    unsigned m_category = 0;
    unsigned m_action = 0;
    unsigned m_revision = 0;
    CPrxSyncClient* m_client;
};
