#pragma once

#include "engine/dashboard/DashboardGrid.h"

class CGroup;
class CGroupManager;
class CSelectionFixture;
class CSelectionGroup;

// The group slots as a grid of blocks, 64 to a page over 4 pages; a block
// is active while its group has members and lit while such a group is
// selected. A press records, knocks out, edits, renames or selects the
// group; recording over a group with members asks the user how.
class CDashboardGroup : public CDashboardGrid {
public:
    explicit CDashboardGroup(const SDashboardContext& context);
    ~CDashboardGroup() override;
    CDashboardGroup(const CDashboardGroup&) = delete;
    CDashboardGroup& operator=(const CDashboardGroup&) = delete;

    static constexpr unsigned c_group_pages = 4;

    void SetManagers() override;
    void ClearManagers() override;
    void SetDown(TDashGridButton button, bool down) override;
    // Blocks beyond the page are ignored.
    void UpdateBlock(unsigned int block) override;
    // Replaces, adds to or knocks out of the first selected group the
    // selected fixtures, as the answer says.
    void ReplyQueryRecord(TQueryReply reply, int index) override;

protected:
    void TriggerActionOn(TDashGridButton button) override;
    void TriggerActionLabel(TDashGridButton button) override;

private:
    CGroup* GetObject(uint64_t index) const;
    void Press(TDashGridButton block);
    void Record(CGroup* group);

    CGroupManager* m_groups = nullptr;
    CSelectionGroup* m_group_selection = nullptr;
    CSelectionFixture* m_selection = nullptr;
};
