#pragma once

#include "gui/screens/tiles/WindowGrid.h"

class CPrxGroup;
class CPrxGroupManager;
class CPrxSelectionFixture;

// The group grid of the status view: group tiles on 4 pages; a drag from
// an unselected group selects the groups it covers, from a selected one
// deselects them. GUI thread only.
class CWindowGroupManager : public CWindowGrid {
public:
    static constexpr unsigned c_page_buttons = 4;

    CWindowGroupManager(CArea2* parent, CProxyLantara* proxy);
    ~CWindowGroupManager() override;

    // The grid to UpdateObserverDashboard, the group manager to
    // UpdateObserverManager.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Observes the group manager only while shown.
    void OnVisible() override;

    bool IsSelected(int tile) const override;
    // Sent only where the group's flag changes.
    void SetSelected(int tile, bool selected) override;
    void ClearSelection() override;
    CBlock* CreateBlock(TDashGridButton button) override;

private:
    CPrxGroup* GroupOf(int tile) const;

    // Neither owned; the root proxy outlives the console.
    CPrxSelectionFixture* m_selection;
    CPrxGroupManager* m_group_manager;
};
