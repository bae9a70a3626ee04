#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CCmdMacro;
class CProxyCue;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxSelectionFixture;

// One entry of the engine's fixture selection (recipient 74, Index = its
// position): the label the engine reported and the fixture or cell mirror
// that bears it. Its digest is the SHA-1 of that mirror's label, as the
// engine's entry hashes its own, so an entry that resolved right passes the
// selection's digest check and asks for nothing. The selection owns it.
// GUI thread only.
class CPrxSelectionFixtureItem : public CSubject, public CPrxMirrored<CPrxSelectionFixtureItem> {
public:
    // Takes the root's fixture manager and fixture selection; sends nothing.
    explicit CPrxSelectionFixtureItem(CProxyCue* root);
    // The same, for a selection that the root does not hold yet (its own
    // constructor is still running).
    CPrxSelectionFixtureItem(CProxyCue* root, CPrxSelectionFixture* selection);

    // Receive (CPrxMirrored): the label's row; every change report but 6
    // asks for it, and a label reply is stored and resolved.
    static const CMirrorTable<CPrxSelectionFixtureItem>& MirrorTable();
    // 6 is passed on; a digest reply that differs asks for the label.
    bool TakeOwn(const CCmdItem& item);
    // Looks the stored label up again; a different result tells 0 here and
    // 3 on the selection.
    void Refresh();
    // Forgets label and mirror without a word.
    void Clear();

    CPrxFixtureSub* GetFixtureSub() const { return m_sub; }
    const std::string& GetLabel() const { return m_label; }
    // Position in the selection; -1 when not in it.
    int GetIndex() const;

    // Through the selection to the root.
    void Send(const CCmdMacro& macro) const;

    // Stale marks climb to the selection, once.
    void InvalidateDigest() override;
    // SHA-1 of the resolved mirror's label; of "" while unresolved.
    CDigest CalculateDigest() const override;

private:
    // Stores a different mirror and tells 0 here, then 3 on the selection.
    void Resolve();

    CPrxSelectionFixture* m_selection;
    CPrxFixtureManager* m_fixture_manager;
    CProxyCue* m_root;
    CPrxFixtureSub* m_sub = nullptr;
    std::string m_label;
};
