#pragma once

#include "gui/screens/tiles/WindowGrid.h"

class CPrxPaletteManager;

// The palette grid of the status view: palette tiles on 4 pages. Nothing
// is selected by dragging over them; presses still reach the grid. GUI
// thread only.
class CWindowPaletteManager : public CWindowGrid {
public:
    static constexpr unsigned c_page_buttons = 4;

    CWindowPaletteManager(CArea2* parent, CProxyLantara* proxy);
    ~CWindowPaletteManager() override;

    // The grid to UpdateObserverDashboard, the palette manager to
    // UpdateObserverManager.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Observes the palette manager only while shown; the tiles bind again
    // through their own visibility.
    void OnVisible() override;
    CBlock* CreateBlock(TDashGridButton button) override;

private:
    // Not owned; the root proxy outlives the console.
    CPrxPaletteManager* m_palette_manager;
};
