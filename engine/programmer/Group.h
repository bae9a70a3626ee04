#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/fixture/BaseGroup.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CFixtureManager;
class CFixtureSub;
class CGridPanel;
class CGroupManager;
class CGroupMember;
class TiXmlElement;
class TiXmlNode;
struct SProgrammerContext;
enum TFixtureClass : int;

// A group slot: a label, an ordered list of members named by fixture label,
// and a selected flag that feeds the fixture selection.
class CGroup : public CEnginePart, public CBaseGroup {
public:
    // The fixtures and the group grid are the context's.
    CGroup(const SProgrammerContext* context, CGroupManager* manager, const std::string& label);
    // Reports code 6, then destroys the members.
    ~CGroup() override;
    CGroup(const CGroup&) = delete;
    CGroup& operator=(const CGroup&) = delete;

    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);
    void Notify(unsigned code);

    unsigned GetCount() const { return m_members.GetCount(); }
    CGroupMember* GetItem(unsigned index) const;
    // Ignoring letter case.
    CGroupMember* GetItem(const std::string& label) const;
    int IndexOfMember(const CGroupMember* member) const;
    int IndexOfFixture(const CFixtureSub* sub) const;
    // The slot; -1 without a manager.
    int GetIndex() const;
    // One entry per member, null for an unresolved one.
    std::vector<CFixtureSub*> GetList() const;

    // Code 38 on a change; the fixture selection follows before this returns.
    void SetSelected(bool selected);
    void ToggleSelected();

    void SetLabel(const std::string& label);
    bool HasContent() const;
    bool GetModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // A label already present, ignoring case, refreshes that member instead.
    // Positions from 1 to below the count insert; any other appends.
    void Add(const std::string& label, int position, bool quiet);
    void Add(const std::vector<CFixtureSub*>& subs);
    // Every patched fixture sub of the class, in flat-list order.
    void Add(TFixtureClass fixture_class);
    void Set(const std::vector<CFixtureSub*>& subs);
    // The members carrying the label, ignoring case.
    void Remove(const std::string& label);
    // Also gives the group the default label.
    void Remove(const std::vector<CFixtureSub*>& subs);
    void Remove(const CGroupMember* member);
    // Steps beyond +-511 do nothing.
    void Move(const CGroupMember* member, int steps);
    void Clear();
    // Default label and no members; the selected flag stays.
    void New();
    // Members holding the fixture sub let go of it and keep their labels.
    void Release(const CFixtureSub* sub);
    // Lets go of every member bound to one of the subs, in one pass.
    void Release(const std::unordered_set<const CFixtureSub*>& subs);
    // Unresolved members and those holding the sub (all for null) resolve
    // again; of members with equal labels the last one stays.
    void Refresh(const CFixtureSub* sub);
    void Invalidate();

    void Load(TiXmlNode* node);
    void Save(TiXmlElement* element);

private:
    friend class CGroupManager;
    friend class CGroupMember;

    // The labels the members travel by in a swap: the fixture sub's current
    // label, or the stored one while unresolved.
    std::vector<std::string> GetLabels() const;
    // Clear, then add by label; as Set, but unresolved members come along.
    void SetLabels(const std::vector<std::string>& labels);

    // Adds one label without the group's own report, modified flag or pipe
    // marking; true when a member was created.
    bool AddMember(const std::string& label, int position);
    // Destroys the member at the position; no report of the group.
    void DestroyAt(size_t position);
    void RemoveDuplicates();
    void Renumber(size_t first);
    // The member's label changed from `previous`.
    void Rekey(CGroupMember* member, const std::string& previous);
    void Unkey(CGroupMember* member);

    bool m_modified = true;
    CGroupManager* m_manager;
    CFixtureManager* m_fixtures;
    CGridPanel* m_dashboard;
    COwningList<CGroupMember, olgNamed> m_members;
    // The members by their upper-cased labels, so that adding a list or
    // loading a large group never scans the members per label.
    std::unordered_multimap<std::string, CGroupMember*> m_index;
    // Found once; slots never move.
    mutable int m_slot = -1;
};
