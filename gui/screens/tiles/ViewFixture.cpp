/*
 * Shows fixtures as tiles and turns clicks and drags on them into changes of the fixture
 * selection. Codes from the dashboard grid and the fixture manager come in through UpdateObserver
 * and refresh the tiles. A press stores the starting selection, the drag rectangle and whether the
 * drag selects or deselects; moves apply that to what the rectangle touches, and the release ends
 * the drag. A click toggles only if no move followed the press. Selection changes go to the
 * selection proxy, never straight to a tile.
 */
#include "gui/screens/tiles/ViewFixture.h"

#include "gui/screens/tiles/BlockFixture.h"
#include "gui/screens/tiles/BlockFixtureBar.h"
#include "gui/screens/tiles/BlockFixtureSub.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"

namespace {

// Tiles are told apart by their exact class name. The static_casts further down rely on these
// tests, so an area reporting another name is passed over.
bool ViewFixtureIsFixtureTile(const CArea2* area) {
    return area != nullptr && area->GetMyClassName() == "CBlockFixture";
}

bool ViewFixtureIsPartTile(const CArea2* area) {
    return area != nullptr && area->GetMyClassName() == "CBlockFixtureSub";
}

CBlockFixtureBar* ViewFixtureBarOf(CArea2* child) {
    return child != nullptr && child->GetMyClassName() == "CBlockFixtureBar" ? static_cast<CBlockFixtureBar*>(child)
                                                                             : nullptr;
}

// The part whose tile or bar cell is under a point of the view, or null.
CPrxFixtureSub* ViewFixturePartUnder(CArea2* tile, const CPoint& point) {
    // Each level has its own coordinates. With the point at (130, 80), the tile at (100, 60) and a
    // bar at (5, 12) in the tile, inside is (30, 20) and the bar is asked for (25, 8).
    const CPoint inside = point - tile->GetTopLeft();
    CArea2* under = tile->GetArea(inside, false);
    // GetArea returns the tile itself where no child lies under the point; the caller then acts on
    // the whole fixture.
    if (under == tile) {
        return nullptr;
    }
    if (CBlockFixtureBar* bar = ViewFixtureBarOf(under)) {
        return bar->GetPartAt(inside - bar->GetTopLeft());
    }
    return ViewFixtureIsPartTile(under) ? static_cast<CBlockFixtureSub*>(under)->GetFixtureSub() : nullptr;
}

} // namespace

// A null proxy leaves the grid, manager and selection null; the methods below check for that. The
// tiles are made later, when Initialise calls CreateBlock.
CViewFixture::CViewFixture(CArea2* parent, CProxyLantara* proxy)
    : CWindowGrid(parent, proxy, proxy != nullptr ? proxy->GetDashboardFixture() : nullptr, qoFixture, c_page_buttons),
      m_fixture_manager(proxy != nullptr ? proxy->GetFixtureManager() : nullptr),
      m_selection(proxy != nullptr ? proxy->GetSelectionFixture() : nullptr) {
    m_class_name = "CViewFixture";
}

CViewFixture::~CViewFixture() = default;

CBlock* CViewFixture::CreateBlock(TDashGridButton button) {
    return new CBlockFixture(this, m_proxy, button);
}

// --- observing ---

void CViewFixture::UpdateObserver(CSubject* subject, unsigned code) {
    // Without this check a null subject would match a null grid or manager.
    if (subject == nullptr) {
        return;
    }
    if (subject == static_cast<CSubject*>(m_grid)) {
        UpdateObserverDashboard(code);
    } else if (subject == static_cast<CSubject*>(m_fixture_manager)) {
        UpdateObserverManager(code);
    }
}

void CViewFixture::OnVisible() {
    if (m_fixture_manager != nullptr) {
        if (m_visible) {
            if (!IsSubject(m_fixture_manager)) {
                AddSubject(m_fixture_manager);
            }
            // Fixtures may have changed while the view was hidden and not observing, so the tiles
            // are refreshed once on showing.
            UpdateObserverManager(ncList);
        } else {
            RemoveSubject(m_fixture_manager);
        }
    }
    CWindowGrid::OnVisible();
}

void CViewFixture::UpdateObserverDashboard(unsigned code) {
    // Codes outside this range go to the base class, whose calls of UpdateControls come back to
    // the override below.
    if (code >= ncQuery && code < ncButtonOnBase) {
        UpdateBlockPage();
        return;
    }
    CWindowGrid::UpdateObserverDashboard(code);
}

void CViewFixture::UpdateControls() {
    UpdateBlockPage();
}

void CViewFixture::OnUserEvent(int /*code*/, bool& /*handled*/) {}

// --- selection ---

CPrxFixture* CViewFixture::FixtureOf(int tile) const {
    if (m_fixture_manager == nullptr || m_grid == nullptr || tile < 0) {
        return nullptr;
    }
    const uint64_t index = m_grid->GetGridIndex(static_cast<TDashGridButton>(tile));
    // The index is compared at 64 bits before it is narrowed, so a large one cannot wrap into the
    // list. Count and item must be asked with the same flag, or the bound would belong to another
    // list.
    return index < m_fixture_manager->GetCount(true) ? m_fixture_manager->GetItem(static_cast<unsigned>(index), true)
                                                     : nullptr;
}

bool CViewFixture::IsSelected(int tile) const {
    const CPrxFixture* fixture = FixtureOf(tile);
    return fixture != nullptr && m_selection != nullptr && m_selection->IsSelected(fixture);
}

void CViewFixture::SetSelected(int tile, bool selected) {
    // A fixture converts to CPrxFixtureSub, so whole fixtures and parts share SetPart, which also
    // ignores the null of an empty position.
    SetPart(FixtureOf(tile), selected);
}

void CViewFixture::SetSelected(int tile, int part, bool selected) {
    const CPrxFixture* fixture = FixtureOf(tile);
    if (fixture != nullptr && part >= 0) {
        SetPart(fixture->GetItem(static_cast<unsigned>(part)), selected);
    }
}

bool CViewFixture::IsPartSelected(const CPrxFixtureSub* part) const {
    return m_selection != nullptr && part != nullptr && m_selection->IsSelected(part);
}

void CViewFixture::SetPart(CPrxFixtureSub* part, bool selected) const {
    if (part == nullptr || m_selection == nullptr) {
        return;
    }
    if (selected) {
        m_selection->Add(part);
    } else {
        m_selection->Remove(part);
    }
}

void CViewFixture::ClearSelection() {
    if (m_selection != nullptr) {
        m_selection->Clear();
    }
}

// --- pointer ---

void CViewFixture::RememberSelection() {
    // Inactive tiles are skipped here and in both drags, so their stored state is not used.
    for (unsigned i = 0; i < m_tiles.size(); ++i) {
        CBlock* tile = m_tiles[i];
        if (!tile->GetActive()) {
            continue;
        }
        tile->SetPreviousSelection(IsSelected(static_cast<int>(i)));
        for (unsigned c = 0; c < tile->GetCountArea(); ++c) {
            CArea2* child = tile->GetItemArea(c);
            if (ViewFixtureIsPartTile(child)) {
                auto* part = static_cast<CBlockFixtureSub*>(child);
                part->SetPreviousSelection(IsPartSelected(part->GetFixtureSub()));
            } else if (CBlockFixtureBar* bar = ViewFixtureBarOf(child)) {
                // A bar's cells are not child areas, so the bar keeps their previous state by cell
                // number.
                for (unsigned cell = 0; cell < bar->GetCellCount(); ++cell) {
                    bar->SetPreviousSelection(cell, IsPartSelected(bar->GetCellPart(cell)));
                }
            }
        }
    }
}

void CViewFixture::OnMouseDown(const CPoint& point, TMouseButton /*button*/, bool& handled) {
    handled = true;
    CArea2* under = GetArea(point, false);
    const int tile = TileIndexOf(under);
    if (tile < 0 || !ViewFixtureIsFixtureTile(under)) {
        return;
    }
    // Must come before the first change, because the drag returns items to this state once the
    // rectangle no longer covers them.
    RememberSelection();
    m_drag_rect.Init(point.GetX(), point.GetY(), 1, 1);
    m_moved = false;
    const CPrxFixtureSub* part = ViewFixturePartUnder(under, point);
    if (part != nullptr) {
        m_drag_parts = true;
        // The pressed item decides for the whole drag: starting on a selected part deselects every
        // part reached, whatever its own state was.
        m_drag_selects = !IsPartSelected(part);
    } else {
        m_drag_fixtures = true;
        m_drag_selects = !IsSelected(tile);
    }
}

void CViewFixture::OnMouseMove(const CPoint& point) {
    if (m_drag_fixtures) {
        MouseMoveDragFixtures(point);
    } else if (m_drag_parts) {
        MouseMoveDragSubFixtures(point);
    } else {
        return;
    }
    // Set by any move during a drag, however small, so that the click after it does not toggle the
    // pressed item again.
    m_moved = true;
}

void CViewFixture::StretchDrag(const CPoint& point) {
    // The press point stays as the corner and the size may go negative: from (100, 50) to (104,
    // 47) the width is 5 and the height -2.
    m_drag_rect.Init(m_drag_rect.GetLeft(), m_drag_rect.GetTop(), point.GetX() - m_drag_rect.GetLeft() + 1,
                     point.GetY() - m_drag_rect.GetTop() + 1);
}

void CViewFixture::MouseMoveDragFixtures(const CPoint& point) {
    StretchDrag(point);
    // Moving 2 px right gives a width of 3 and restores nothing; 3 px gives 4 and starts
    // restoring.
    const bool restore =
        std::abs(m_drag_rect.GetWidth()) > c_restore_beyond || std::abs(m_drag_rect.GetHeight()) > c_restore_beyond;
    for (unsigned i = 0; i < m_tiles.size(); ++i) {
        CBlock* tile = m_tiles[i];
        if (!tile->GetActive()) {
            continue;
        }
        if (tile->GetRect().HasOverlap(m_drag_rect)) {
            SetSelected(static_cast<int>(i), m_drag_selects);
        } else if (restore) {
            SetSelected(static_cast<int>(i), tile->GetPreviousSelection());
        }
    }
    m_dragged_fixtures = true;
}

void CViewFixture::MouseMoveDragSubFixtures(const CPoint& point) {
    m_dragged_parts = true;
    StretchDrag(point);
    // Made absolute before growing: a drag up or left would otherwise
    // search less than it covers.
    CRect search = m_drag_rect.Absolute();
    // Tiles a little outside the rectangle are visited too, so that parts the drag has just left
    // there get their previous selection back. The overlap test for each part still uses the
    // ungrown rectangle.
    search.Expand(c_part_search_margin);
    for (CBlock* tile : m_tiles) {
        if (!tile->GetActive() || !tile->GetRect().HasOverlap(search)) {
            continue;
        }
        const CPoint offset = tile->GetTopLeft();
        for (unsigned c = 0; c < tile->GetCountArea(); ++c) {
            CArea2* child = tile->GetItemArea(c);
            if (ViewFixtureIsPartTile(child)) {
                auto* part = static_cast<CBlockFixtureSub*>(child);
                CRect rect = part->GetRect();
                // A part's rectangle is relative to its tile, the drag rectangle to the view.
                rect.Move(offset);
                SetPart(part->GetFixtureSub(),
                        rect.HasOverlap(m_drag_rect) ? m_drag_selects : part->GetPreviousSelection());
            } else if (CBlockFixtureBar* bar = ViewFixtureBarOf(child)) {
                DragOverBar(*bar, offset + bar->GetTopLeft());
            }
        }
    }
}

void CViewFixture::DragOverBar(CBlockFixtureBar& bar, const CPoint& offset) {
    // The offset already includes both the tile's and the bar's position. SetPart ignores a cell
    // without a part.
    for (unsigned cell = 0; cell < bar.GetCellCount(); ++cell) {
        CRect rect = bar.GetCellRect(cell);
        rect.Move(offset);
        SetPart(bar.GetCellPart(cell), rect.HasOverlap(m_drag_rect) ? m_drag_selects : bar.GetPreviousSelection(cell));
    }
}

void CViewFixture::OnMouseUp(const CPoint& /*point*/, bool& handled) {
    // m_moved is left as it is, since OnMouseClick still needs it after the release; the next
    // press on a fixture tile resets it.
    m_drag_fixtures = false;
    m_drag_parts = false;
    m_dragged_fixtures = false;
    m_dragged_parts = false;
    m_dragging = false;
    handled = true;
}

void CViewFixture::OnMouseClick(const CPoint& point, TMouseButton /*button*/, bool& handled) {
    if (m_moved || m_drag_fixtures || m_drag_parts || m_selection == nullptr) {
        return;
    }
    handled = true;
    CArea2* under = GetArea(point, false);
    if (!ViewFixtureIsFixtureTile(under)) {
        return;
    }
    CPrxFixture* fixture = static_cast<CBlockFixture*>(under)->GetFixture();
    // A tile without a fixture is an empty position and clears everything, while a click beside
    // the tiles has already returned and changes nothing.
    if (fixture == nullptr) {
        m_selection->Clear();
        return;
    }
    CPrxFixtureSub* part = ViewFixturePartUnder(under, point);
    if (part != nullptr) {
        m_selection->Toggle(part);
    } else {
        m_selection->Toggle(fixture);
    }
}
