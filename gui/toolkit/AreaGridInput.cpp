// The grid's pointer input: selection by press, Shift and drag, touch
// scrolling with the pull to refresh, the wheel, and drag and drop.
#include "gui/toolkit/AreaGrid.h"

#include "app/App.h"
#include "gui/toolkit/AreaScrollbar.h"
#include "gui/toolkit/ToolkitHost.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Turns pointer events into selection rectangles, scroll offsets and callbacks. A press records
// the anchor cell and the pointer position, which later moves measure from until the release
// clears the pressed and dragged flags. Moves select on a framed grid and scroll on an unframed or
// dragable one, while the wheel changes only the scroll target. Rectangles built here count
// columns and rows, not pixels.
CRect GridCells(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

} // namespace

void CAreaGrid::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)button;
    handled = true;
    if (!m_enabled) {
        return;
    }
    unsigned column = 0;
    int row = 0;
    PointToCell(point, column, row);
    if (row >= 0 && m_on_click != nullptr) {
        m_on_click(m_user_click, this, column, static_cast<unsigned>(row));
    }
    // The anchor keeps a negative row as it is, so SpanFromAnchor can still tell a drag that began
    // above the rows.
    m_anchor_row = row;
    m_anchor_column = column;
    m_pressed = true;
    m_last_pointer = point;
    // A press above the rows selects row 0: a rectangle's top is never
    // negative.
    const int cellRow = std::max(row, 0);
    CRect rect = GridCells(static_cast<int>(column), cellRow, 1, 1);
    // Shift spans from the top left cell of the current selection, not from the anchor. With rows
    // 2 to 5 selected, a Shift press on row 0 gives top 0 and height 3, so rows 3 to 5 drop out.
    if (CToolkitHost::Get().Shift()) {
        const int top = m_selection.GetTop();
        const int left = m_selection.GetLeft();
        rect = GridCells(std::min(left, static_cast<int>(column)), std::min(top, cellRow),
                         std::abs(left - static_cast<int>(column)) + 1, std::abs(top - cellRow) + 1);
    }
    SetSelectionRect(rect);
    if (m_selection == rect && m_on_long_click != nullptr) {
        m_on_long_click(m_user_long_click, this, column, static_cast<unsigned>(cellRow));
    }
}

CRect CAreaGrid::SpanFromAnchor(unsigned column, int row) const {
    column = std::min(column, LastColumn());
    const int anchorColumn = static_cast<int>(std::min(m_anchor_column, LastColumn()));
    const int left = std::min(anchorColumn, static_cast<int>(column));
    const int width = std::abs(anchorColumn - static_cast<int>(column)) + 1;
    // With both ends above the rows the span has height 0 and holds no row. With one end above,
    // that end counts as row 0: anchor -1 and row 3 give top 0 and height 4.
    if (m_anchor_row < 0 && row < 0) {
        return GridCells(left, 0, width, 0);
    }
    const int anchor = std::max(m_anchor_row, 0);
    row = std::max(row, 0);
    return GridCells(left, std::min(anchor, row), width, std::abs(anchor - row) + 1);
}

void CAreaGrid::OnMouseMove(const CPoint& point) {
    if (!m_pressed) {
        return;
    }
    m_being_dragged = true;
    if (m_framed) {
        unsigned column = 0;
        int row = 0;
        PointToCell(point, column, row);
        SetSelectionRect(SpanFromAnchor(column, row));
        // Without dragging the move ends as a selection; the pointer is still stored, so a later
        // scroll would start from here.
        if (!m_dragable) {
            m_last_pointer = point;
            return;
        }
    }
    DragTo(point);
}

void CAreaGrid::DragTo(const CPoint& point) {
    const int dy = m_last_pointer.GetY() - point.GetY();
    // The offset follows the pointer exactly, while the target is the snapped position. Moving up
    // from y 100 to 90 gives dy 10 and a larger offset.
    m_target = Snap(m_offset + dy);
    WakeWhenMoving();
    m_last_pointer = point;
    MoveOffset(m_offset + dy);
}

void CAreaGrid::OnMouseUp(const CPoint& point, bool& handled) {
    (void)point;
    // c_max_scroll is negative, so this needs a pull beyond it above the top. The drag flag is
    // read here before it is cleared below.
    if (m_being_dragged && m_dragable && m_offset < c_max_scroll) {
        SetRefresh();
    }
    Notify(m_on_mouse_up, m_user_mouse_up);
    Invalidate();
    m_being_dragged = false;
    m_pressed = false;
    handled = true;
}

void CAreaGrid::OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) {
    (void)button;
    if (!m_enabled) {
        return;
    }
    unsigned column = 0;
    int row = 0;
    PointToCell(point, column, row);
    if (row >= 0) {
        if (m_on_dbl_click != nullptr) {
            m_on_dbl_click(m_user_dbl_click, this, column, static_cast<unsigned>(row));
        }
        handled = true;
        return;
    }
    // A double click above the rows selects the whole column and leaves handled as the caller set
    // it.
    SetSelectionRect(GridCells(static_cast<int>(column), 0, 1, static_cast<int>(m_rows)));
    Invalidate();
}

void CAreaGrid::OnMouseWheel(const CPoint& point, int delta, bool& handled) {
    (void)point;
    handled = true;
    if (!m_enabled) {
        return;
    }
    bool down = false;
    if (m_scrollbar != nullptr) {
        if (delta > 0) {
            if (!m_scrollbar->DecrementPossible()) {
                return;
            }
        } else {
            if (!m_scrollbar->IncrementPossible()) {
                return;
            }
            down = true;
        }
    } else {
        const TOperatingSystem os = CApp::GetOperatingSystem();
        // Without a scrollbar, the platform decides which sign of delta means down.
        const bool negativeDown = os == osMacOs || os == osLinux;
        down = negativeDown ? delta < 0 : delta >= 0;
    }
    m_target = Snap(down ? m_offset + m_row_height : m_offset - m_row_height);
    WakeWhenMoving();
    UpdateControls();
}

TPointerType CAreaGrid::OnDragOver(const CPoint& point, CArea2* source, bool& handled) {
    if (m_on_drag_over == nullptr) {
        return CArea2::OnDragOver(point, source, handled);
    }
    handled = true;
    return m_on_drag_over(m_user_drag_over, this, source, point, handled);
}

// Unlike OnDragOver, a missing callback does not fall back to the base, and handled stays
// unchanged.
void CAreaGrid::OnDragDrop(const CPoint& point, CArea2* source, bool& handled) {
    if (m_on_drag_drop != nullptr) {
        m_on_drag_drop(m_user_drag_drop, this, source, point, handled);
    }
}
