#pragma once

#include "gui/toolkit/Area2.h"

class CDialogRename;
class CProxyLantara;
class CPrxDashboardDisplay;
class CPrxFixtureManager;
class CPrxGroupManager;
class CPrxPaletteManager;
class CViewFixture;
class CWindowGroupManager;
class CWindowPaletteManager;

// The status screen: the group, fixture and palette grids side by side,
// each shown while its display button is on, and the rename
// dialog the engine asks for when a tile is pressed in rename mode. The
// console display creates it once and only shows, hides and places it. GUI
// thread only.
class CViewOperator : public CArea2 {
public:
    static constexpr unsigned c_window = 0;
    static constexpr unsigned c_gap = 3;

    CViewOperator(CArea2* parent, CProxyLantara* root);
    ~CViewOperator() override;

    // The display to UpdateObserverDashboardDisplay; others are ignored.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // The shown grids share the width in that order, 3 px apart.
    void OnResize() override;
    // Observes the display only while shown; showing applies its buttons.
    void OnVisible() override;
    // Forgets the rename dialog that closed.
    void OnClose(CArea2* popup, TModalResult result) override;

    // 187 opens the rename dialog for a group, palette or fixture; 600 to
    // 603 apply the buttons; others are ignored.
    void UpdateObserverDashboardDisplay(unsigned code);
    // Shows each grid while its button is on; lays out again on a change.
    void CheckResize();

    CProxyLantara* GetRoot() const { return m_root; }
    CWindowGroupManager* GetGroupGrid() const { return m_group_grid; }
    CViewFixture* GetFixtureGrid() const { return m_fixture_grid; }
    CWindowPaletteManager* GetPaletteGrid() const { return m_palette_grid; }
    CDialogRename* GetRenameDialog() const { return m_rename; }

private:
    void OpenRename();

    // Children, owned by the area tree.
    CWindowGroupManager* m_group_grid;
    CViewFixture* m_fixture_grid;
    CWindowPaletteManager* m_palette_grid;
    CDialogRename* m_rename = nullptr;
    // None owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxGroupManager* m_group_manager;
    CPrxPaletteManager* m_palette_manager;
    CPrxFixtureManager* m_fixture_manager;
    CPrxDashboardDisplay* m_display;
    bool m_groups_shown = true;
    bool m_fixtures_shown = true;
    bool m_palettes_shown = true;
};
