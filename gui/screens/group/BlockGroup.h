#pragma once

#include "gui/screens/tiles/Block.h"

#include <vector>

class CBlockMember;
class CPrxGroup;
class CPrxGroupManager;

// The tile of the group grid: the group at its absolute index and, inside,
// one member tile per member up to 100. A hidden tile, or one whose index
// holds no group or an empty one, holds no member tiles. GUI thread only.
class CBlockGroup : public CBlock {
public:
    static constexpr unsigned i_max_icons = 100;

    CBlockGroup(CArea2* parent, CProxyLantara* proxy, TDashGridButton button);
    ~CBlockGroup() override;

    // The group at the tile's index.
    void SetHandle() override;
    void SetGroup(CPrxGroup* group);
    CPrxGroup* GetGroup() const { return m_group; }
    const std::vector<CBlockMember*>& GetMemberTiles() const { return m_members; }

    // Member tiles for the group's first members, bound in order.
    void UpdateAreas();
    void UpdateObserverGroup(unsigned code);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnVisible() override;

private:
    // Not owned; the root proxy outlives the console.
    CPrxGroupManager* m_group_manager;
    CPrxGroup* m_group = nullptr;
    std::vector<CBlockMember*> m_members;
};
