#pragma once

#include "app/CmdItem.h"
#include "app/Observer.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "proxy/PrxSelectionFixtureItem.h"

#include <vector>

class CCmdMacro;
class CProxyCue;
class CPrxFixture;
class CPrxFixtureManager;
class CPrxFixtureSub;

// The GUI-side mirror of the engine's fixture selection (recipient 73): the
// selected fixtures and cells, directly and through groups, in the engine's
// order, named by label. The list follows the engine's count and digest
// replies; every operation asks the engine and records no undo. The root
// proxy owns it. GUI thread only.
class CPrxSelectionFixture : public CSubject {
public:
    // Sends nothing; empty until the engine's count comes.
    explicit CPrxSelectionFixture(CProxyCue* root);
    ~CPrxSelectionFixture() override;
    CPrxSelectionFixture(const CPrxSelectionFixture&) = delete;
    CPrxSelectionFixture& operator=(const CPrxSelectionFixture&) = delete;

    // Recipient 73 to Process, 74 to the entry at Index; anything else, or
    // an index outside the list, is dropped.
    void Receive(const CCmdItem& item);
    // Change reports ask for the count (6 is passed on); the count reply
    // drops entries from the end or appends empty ones, then digest-checks
    // every entry.
    void Process(const CCmdItem& item);
    // To the root; nothing without one or for an empty macro.
    void Send(const CCmdMacro& macro) const;

    unsigned GetCount() const { return m_entries.GetCount(); }
    // Null out of range or while the entry is unresolved.
    CPrxFixtureSub* GetItem(unsigned index) const;
    std::vector<CPrxFixtureSub*> GetList() const;
    // The entries that resolve to whole fixtures, counted among themselves.
    unsigned GetCountFixture() const;
    CPrxFixture* GetItemFixture(unsigned n) const;
    std::vector<CPrxFixture*> GetListFixture() const;
    bool IsSelected(const CPrxFixtureSub* sub) const;
    CPrxSelectionFixtureItem* GetItemInternal(const CPrxFixtureSub* sub) const;
    int IndexOf(const CPrxSelectionFixtureItem* entry) const { return m_entries.IndexOf(entry); }

    // Every entry looks its label up again.
    void Refresh();
    // Drops the first entry that resolves to the object, without asking the
    // engine, and tells 0; nothing when none does.
    void RemoveDirect(CPrxFixtureSub* sub);

    // The entries tell the selection which mirror they now stand for, so
    // that it can let go of them when that mirror is deleted.
    void Watch(CPrxFixtureSub* previous, CPrxFixtureSub* current);

    // Operations on the engine's selection; none is recorded for undo.
    void Clear() const;
    void ClearSubs() const;
    void All() const;
    void AllFixtures() const;
    void AllSubs() const;
    void Next() const;
    void Previous() const;
    void NextFixture() const;
    void PreviousFixture() const;
    void Set(CPrxFixtureSub* sub) const;
    void Add(CPrxFixtureSub* sub) const;
    void Toggle(CPrxFixtureSub* sub) const;
    void Remove(CPrxFixtureSub* sub) const;
    // Name the fixture by its list index.
    void SetSubs(CPrxFixture* fixture) const;
    void ToggleSubs(CPrxFixture* fixture) const;
    void Add(const std::vector<CPrxFixtureSub*>& subs) const;
    void Add(const std::vector<CPrxFixture*>& fixtures) const;
    void Toggle(const std::vector<CPrxFixtureSub*>& subs) const;
    void Toggle(const std::vector<CPrxFixture*>& fixtures) const;
    // A Clear (when the mirror holds entries), then an Add per fixture.
    void Set(const std::vector<CPrxFixture*>& fixtures) const;
    // The fewest items: the common head is kept (600 drops the rest), the
    // remainder is added.
    void Set(const std::vector<CPrxFixtureSub*>& subs) const;

private:
    // Lets go of entries whose mirror is being deleted, should no clean-up
    // observer have done so first.
    class CWatch : public CObserver {
    public:
        explicit CWatch(CPrxSelectionFixture* selection) : m_selection(selection) {}
        void UpdateObserver(CSubject* subject, unsigned code) override;

    private:
        CPrxSelectionFixture* m_selection;
    };

    void SendOne(TCmdCommand command) const;
    // One item per non-null object, named by label.
    template <class T> void SendLabels(TCmdCommand command, const std::vector<T*>& subs) const;
    void Resize(unsigned count);

    CPrxFixtureManager* m_fixture_manager;
    CProxyCue* m_root;
    CWatch m_watch;
    COwningList<CPrxSelectionFixtureItem> m_entries;
};
