#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/fixture/BaseGroupManager.h"
#include "engine/fixture/FixtureLabelUser.h"

#include <string>
#include <unordered_set>
#include <vector>

class CFixtureSub;
class CGridPanel;
class CGroup;
class TiXmlElement;
class TiXmlNode;
struct SProgrammerContext;

// The fixed bank of group slots; the slots live as long as the manager.
class CGroupManager : public CEnginePart, public CBaseGroupManager, public CFixtureLabelUser {
public:
    explicit CGroupManager(const SProgrammerContext& context);
    ~CGroupManager() override;

    void Receive(const CCmdItem& item) override;
    // Makes the slots, once.
    void SetManagers();
    void ClearManagers();
    // The context its groups are made with.
    const SProgrammerContext& GetContext() const { return *m_context; }
    void Notify(unsigned code);

    unsigned GetCount() const { return m_groups.GetCount(); }
    CGroup* GetItem(unsigned index) const;
    // The first slot whose label equals the text ignoring letter case.
    CGroup* GetItem(const std::string& label) const;
    int IndexOf(const CGroup* group) const;

    // Empties every slot.
    void Clear();
    // Deselects every slot in order.
    void ClearSelection();
    void Release(const CFixtureSub* sub);
    void Release(const std::unordered_set<const CFixtureSub*>& subs);
    void Refresh(const CFixtureSub* sub) override;
    // As Refresh of each of `subs` in turn, group by group: a group without
    // members is passed over once instead of once per sub.
    void Refresh(const std::vector<const CFixtureSub*>& subs);
    void RefreshLabels(const std::vector<const CFixtureSub*>& subs) override { Refresh(subs); }
    // Exchanges labels and members; the selected flags stay with the slots.
    void Swap(unsigned first, unsigned second);
    void Swap(CGroup* first, CGroup* second);

    bool GetModified() const;
    // False clears every slot's flag too.
    void SetModified(bool modified);

    void Load(TiXmlNode* section);
    void Save(TiXmlElement* section);
    // Every slot without content tells its label, as a loaded slot tells its
    // whole state: the mirrors hear nothing else of a slot no show named.
    // The file manager calls it at the end of each load.
    void AnnounceUnnamed();

private:
    COwningList<CGroup, olgNamed> m_groups;
    const SProgrammerContext* m_context;
    CGridPanel* m_dashboard = nullptr;
    bool m_modified = false;
};
