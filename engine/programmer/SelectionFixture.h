#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "base/DmxRange.h"
#include "engine/fixture/FixtureLabelUser.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class CFixture;
class CFixtureManager;
class CFixtureSub;
class CGridPanel;
class CGroup;
class CGroupManager;
class CProgrammerPanel;
class CSelectionFixtureItem;
class CSelectionPanel;
struct SProgrammerContext;

// The engine's one set of selected fixture subs: first the subs selected
// directly, in the order of selection, then the members of every selected
// group. The two do not mix: a direct change first ends the group selection.
class CSelectionFixture : public CEnginePart, public CFixtureLabelUser {
public:
    // The most direct items that adding accepts.
    static constexpr unsigned c_max_items = 3500;

    explicit CSelectionFixture(const SProgrammerContext& context);
    ~CSelectionFixture() override;
    CSelectionFixture(const CSelectionFixture&) = delete;
    CSelectionFixture& operator=(const CSelectionFixture&) = delete;

    void Receive(const CCmdItem& item) override;
    // Re-applies the highlight to the whole patch after passing the item on.
    void NotifyUpwards(const CCmdItem& item) override;
    // Of the direct items only.
    CDigest CalculateDigest() const override;

    void SetManagers();
    void ClearManagers();
    void Process(const CCmdItem& item);
    void Notify(unsigned code);

    // Combined numbering: the direct items, then the group items.
    unsigned GetCount() const { return static_cast<unsigned>(m_direct.size() + m_group.size()); }
    CSelectionFixtureItem* GetItem(unsigned index) const;
    CFixtureSub* GetItemFixtureSub(unsigned index) const;
    // The n-th selected main fixture, or null.
    CFixture* GetItemFixture(unsigned n) const;
    int IndexOf(const CSelectionFixtureItem* item) const;
    int IndexOfFixtureSub(const CFixtureSub* sub) const;
    bool IsSelectedGroup(const CFixtureSub* sub) const;
    std::vector<CFixtureSub*> GetList() const;
    bool IsSelected(const CFixtureSub* sub) const;
    // Whether any selected fixture sub can take the attribute.
    bool GetEnabled(TAttribute attribute, TRangeType range) const;
    // The label of a custom attribute's wheel, from the direct items.
    std::string GetCustomLabel(TAttribute attribute) const;

    void Add(CFixtureSub* sub);
    void Add(const std::vector<CFixtureSub*>& list);
    void Set(CFixtureSub* sub);
    // Nothing at all, not even the end of the group selection, when the list
    // is the current one.
    void Set(const std::vector<CFixtureSub*>& list);
    void Set(const std::vector<CFixture*>& fixtures);
    void SetSubs(CFixture* fixture);
    void Toggle(CFixtureSub* sub);
    void ToggleSubs(CFixture* fixture);
    // A sub selected only through a group dissolves the group selection into
    // direct items of the group's other members.
    void Remove(const CFixtureSub* sub);
    void Remove(const std::vector<CFixtureSub*>& list);
    // Every direct item of one of the subs goes in one pass, with one
    // report; a sub selected through a group goes as Remove(sub) takes it,
    // and one not selected changes nothing.
    void Remove(const std::unordered_set<const CFixtureSub*>& subs);
    void Clear();
    // Keeps the direct items before `first`.
    void ClearRange(int first);
    // Removes the directly selected cells; the group selection stays.
    void ClearSubs();
    // The flat list, the patch list, every cell; without limit.
    void All();
    void AllFixtures();
    void AllSubs();
    void First();
    void Last();
    void Next();
    void Previous();
    void NextFixture();
    void PreviousFixture();
    void Odd();
    void Even();
    void UpdateGroups();
    // The label of the fixture sub may have changed: its item, direct or
    // through a group, tells the GUI.
    // A kept cell of that label comes back at its place, once.
    void Refresh(const CFixtureSub* sub) override;
    // The direct items of the fixture's cells, by label and place.
    void KeepCells(const CFixtureSub* fixture) override;
    void EndKeep() override;

    bool GetHighlight() const { return m_highlight; }
    void SetHighlight(bool highlight);
    bool GetWiggle() const { return m_wiggle; }
    void SetWiggleDown(bool wiggle);
    void StartNew() { m_new_selection = true; }

private:
    using TItems = std::vector<std::unique_ptr<CSelectionFixtureItem>>;

    void EndGroupSelection();
    // Appends a direct item for a sub that is not null.
    void AddItem(CFixtureSub* sub, bool quiet);
    // Takes the direct item out of the list and destroys it.
    void DestroyDirect(size_t index);
    void DestroyDirectAll();
    void AddMembersOfGroup(const CGroup* group);
    void UpdateHighlight();
    void UpdateWiggle();
    template <class TVisit> void ForEachFlat(TVisit&& visit) const;
    void Step(bool forward);
    void StepFixture(bool forward);

    const SProgrammerContext* m_context;
    CFixtureManager* m_fixtures = nullptr;
    CGroupManager* m_groups = nullptr;
    TItems m_direct;
    TItems m_group;
    // Together the selection cache: the subs of the direct items and of the
    // group items, kept in step with the lists so that a lookup never waits
    // for a rebuild.
    std::unordered_set<const CFixtureSub*> m_direct_subs;
    std::unordered_set<const CFixtureSub*> m_group_subs;
    // Cells a re-mode deletes, by label, with the place each had.
    std::vector<std::pair<std::string, size_t>> m_kept;
    bool m_highlight = false;
    // Whether the last highlight walk may have lit a fixture or cell.
    bool m_highlight_lit = false;
    bool m_wiggle = false;
    bool m_new_selection = false;
    CGridPanel* m_dashboard_fixture = nullptr;
    CProgrammerPanel* m_dashboard_programmer = nullptr;
    CSelectionPanel* m_dashboard_selection = nullptr;
};
