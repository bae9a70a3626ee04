#pragma once

#include "gui/screens/AreaPlaceholder.h"
#include "gui/screens/tiles/DialogQuery.h"

#include <cstdint>

class CProxyLantara;
class CPrxDashboardGrid;

// The load question of a dashboard grid, open while the engine waits for the
// answer; the display opens it as popup and removes it when the grid's flag
// drops. Until it is built it shows its name and answers nothing. GUI
// thread only.
class CDialogQueryLoad : public CAreaPlaceholder {
public:
    static constexpr unsigned c_width = 500;
    static constexpr unsigned c_height = 250;

    CDialogQueryLoad(CArea2* parent, CProxyLantara* root, CPrxDashboardGrid* grid, TQueryObject kind);
    ~CDialogQueryLoad() override;

    CPrxDashboardGrid* GetGrid() const { return m_grid; }
    TQueryObject GetKind() const { return m_kind; }

private:
    // Neither owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxDashboardGrid* m_grid;
    TQueryObject m_kind;
};
