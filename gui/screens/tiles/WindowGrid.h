#pragma once

#include "base/Point.h"
#include "engine/dashboard/BaseDashboardGrid.h"
#include "gui/screens/tiles/DialogQuery.h"
#include "gui/toolkit/Area2.h"

#include <vector>

class CAreaButtonSoft;
class CBlock;
class CDialogQueryLoad;
class CProxyLantara;
class CPrxDashboardGrid;

// One page of a dashboard grid: 64 tiles in 8 rows of 8 and up to 8 page
// buttons below them. Labels, on and active states come from the grid
// mirror; page presses go to the engine; a drag across tiles selects through
// the three selection operations the derived window fills in; the record
// and load questions show while the engine waits for an answer. The derived
// window makes the tiles and routes its subjects. GUI thread only.
class CWindowGrid : public CArea2 {
public:
    static constexpr unsigned c_max_page_buttons = CBaseDashboardGrid::c_pages;
    // Taller windows give a larger share of their height to the tiles.
    static constexpr unsigned c_tall_above = 680;
    static constexpr float c_share_tall = 0.96f;
    static constexpr float c_share_short = 0.94f;

    CWindowGrid(CArea2* parent, CProxyLantara* proxy, CPrxDashboardGrid* grid, TQueryObject object,
                unsigned int pageButtons);
    ~CWindowGrid() override;

    // Once after construction: the 64 tiles, then the page buttons, so that
    // page button k is child 64 + k, its grid button number.
    void Initialise();

    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseMove(const CPoint& point) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnResize() override;
    // Observes the grid only while shown; showing runs a full update.
    void OnVisible() override;
    // Forgets a question the toolkit closed (and deleted).
    void OnClose(CArea2* popup, TModalResult result) override;

    // Grid codes: 1100 + n label, 1000 + n active, 700 + n nothing, 600 + n
    // on, 282 to 599 full update, 38 page colours, others both.
    virtual void UpdateObserverDashboard(unsigned code);
    // The shown objects changed: every tile binds again.
    virtual void UpdateObserverManager(unsigned code);
    // Tiles, page buttons and the questions from the grid mirror.
    virtual void UpdateControls();
    virtual bool IsSelected(int tile) const;
    virtual void ClearSelection() {}
    virtual void SetSelected(int tile, bool selected);
    // The tile of a button; every window gives one for each of the 64.
    virtual CBlock* CreateBlock(TDashGridButton button) = 0;

    void UpdateLabel(TDashGridButton button);
    void UpdateOn(TDashGridButton button);
    void UpdateActive(TDashGridButton button);
    // Blue while the grid is the universal selection, else the own pen.
    void UpdateButtonColour();
    // Sends the page button's held state to the grid.
    void OnChange(CAreaButtonSoft* button);

    CPrxDashboardGrid* GetGrid() const { return m_grid; }
    const std::vector<CBlock*>& GetTiles() const { return m_tiles; }
    const std::vector<CAreaButtonSoft*>& GetPageButtons() const { return m_page_buttons; }
    CDialogQuery* GetRecordQuestion() const { return m_query_record; }
    CDialogQueryLoad* GetLoadQuestion() const { return m_query_load; }
    bool GetDragging() const { return m_dragging; }

protected:
    static void WrapperDown(void* window, CArea2* button);
    static void WrapperUp(void* window, CArea2* button);
    // Steps 1 and 2 of the full update: tiles and page buttons, no question.
    void UpdateBlockPage();
    // The tile index of a direct child, -1 for anything else.
    int TileIndexOf(const CArea2* child) const;
    static CPoint CellOf(int tile);

    std::vector<CAreaButtonSoft*> m_page_buttons;
    std::vector<CBlock*> m_tiles;
    // Neither owned; the root proxy outlives the console.
    CProxyLantara* m_proxy;
    CPrxDashboardGrid* m_grid;
    CPoint m_drag_start;
    CPoint m_drag_current;
    CDialogQuery* m_query_record = nullptr;
    CDialogQueryLoad* m_query_load = nullptr;
    TQueryObject m_query_object;
    unsigned m_page_button_count;
    bool m_dragging = false;
    bool m_drag_selects = false;
    // The tile whose press sent a down, for the up at any release.
    CBlock* m_pressed = nullptr;

private:
    void UpdateQuestions();
    // Closes the question when it is the popup, else removes it.
    void RemoveQuestion(CArea2* question);
    // Opens a question as the window's popup, no wider than the window.
    void OpenQuestion(CArea2* question);
    void FitQuestion(CArea2* question) const;
};
