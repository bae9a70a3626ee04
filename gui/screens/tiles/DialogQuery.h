#pragma once

#include "engine/dashboard/BaseDashboardGrid.h"
#include "gui/screens/AreaPlaceholder.h"

#include <cstdint>

class CProxyLantara;
class CPrxDashboardGrid;

// What a grid question is about; the console's fixture grid asks with 0.
enum TQueryObject : uint32_t {
    qoFixture = 0,
};

// The record-method question of a dashboard grid, open while the engine waits for the
// answer; the display opens it as popup and removes it when the grid's flag
// drops. Until it is built it shows its name and answers nothing. GUI
// thread only.
class CDialogQuery : public CAreaPlaceholder {
public:
    static constexpr unsigned c_width = 500;
    static constexpr unsigned c_height = 250;

    CDialogQuery(CArea2* parent, CProxyLantara* root, CPrxDashboardGrid* grid, TQueryObject kind);
    ~CDialogQuery() override;

    CPrxDashboardGrid* GetGrid() const { return m_grid; }
    TQueryObject GetKind() const { return m_kind; }

private:
    // Neither owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxDashboardGrid* m_grid;
    TQueryObject m_kind;
};
