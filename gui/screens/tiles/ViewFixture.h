#pragma once

#include "base/Rect.h"
#include "gui/screens/tiles/WindowGrid.h"

class CBlockFixture;
class CBlockFixtureBar;
class CPrxFixture;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxSelectionFixture;

// The fixture grid of the status view: fixture tiles on 8 pages of the full
// fixture list. A click toggles a fixture or a part, or on an empty position
// clears the selection; a drag over tiles selects or deselects whole
// fixtures, one started on a part tile selects or deselects parts. Every
// change goes to the fixture selection; the tiles show the engine's echo.
// The console's display keeps this grid's questions, so the view only hides
// its tiles while one is open. GUI thread only.
class CViewFixture : public CWindowGrid {
public:
    static constexpr unsigned c_page_buttons = 8;
    // A drag wider or higher than this puts back the tiles it left.
    static constexpr int c_restore_beyond = 3;
    // How far around the drag rectangle the part drag looks for tiles.
    static constexpr unsigned c_part_search_margin = 25;

    CViewFixture(CArea2* parent, CProxyLantara* proxy);
    ~CViewFixture() override;

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseMove(const CPoint& point) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnMouseClick(const CPoint& point, TMouseButton button, bool& handled) override;
    // Observes the fixture manager only while shown.
    void OnVisible() override;
    // Cut, copy, paste and the other user events mean nothing here.
    void OnUserEvent(int code, bool& handled) override;

    // As the grid window, but a question flag only hides or shows the tiles.
    void UpdateObserverDashboard(unsigned code) override;
    // Tiles and page buttons only: the display keeps this grid's questions.
    void UpdateControls() override;
    bool IsSelected(int tile) const override;
    void SetSelected(int tile, bool selected) override;
    // The part of the tile's fixture at that position.
    void SetSelected(int tile, int part, bool selected);
    void ClearSelection() override;
    CBlock* CreateBlock(TDashGridButton button) override;

    void MouseMoveDragFixtures(const CPoint& point);
    void MouseMoveDragSubFixtures(const CPoint& point);

private:
    CPrxFixture* FixtureOf(int tile) const;
    // The drag rectangle from the press point to the point, both inside.
    void StretchDrag(const CPoint& point);
    void SetPart(CPrxFixtureSub* part, bool selected) const;
    bool IsPartSelected(const CPrxFixtureSub* part) const;
    // The part drag over a bar's cells, the bar at `offset` in the view.
    void DragOverBar(CBlockFixtureBar& bar, const CPoint& offset);
    // The tile's previous selection, and its part tiles'.
    void RememberSelection();

    // Neither owned; the root proxy outlives the console.
    CPrxFixtureManager* m_fixture_manager;
    CPrxSelectionFixture* m_selection;
    bool m_drag_fixtures = false;
    bool m_drag_parts = false;
    bool m_dragged_fixtures = false;
    bool m_dragged_parts = false;
    CRect m_drag_rect;
    bool m_moved = false;
};
