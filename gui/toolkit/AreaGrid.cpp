#include "gui/toolkit/AreaGrid.h"

#include "app/App.h"
#include "gui/toolkit/AreaScrollbar.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixels that the toolkit fixes are doubled on a high-density display.
unsigned GridDensity(unsigned pixels) {
    return CApp::GetRetina() ? 2 * pixels : pixels;
}

} // namespace

CAreaGrid::CAreaGrid(CArea2* parent, bool framed, bool outlineSelection)
    : CArea2(parent, !framed), m_row_height(static_cast<int>(GridDensity(c_default_row_height))),
      m_caption_height(GridDensity(c_caption_height)), m_outline_selection(outlineSelection),
      m_scrollbar_width(GridDensity(c_scrollbar_width)), m_framed(framed) {
    m_class_name = "CAreaGrid";
    m_refresh.set();
    if (!framed) {
        return;
    }
    m_scrollbar = new CAreaScrollbar(this, true);
    m_scrollbar->SetSize(static_cast<int>(m_caption_height));
    m_scrollbar->SetOnChange(this, &CAreaGrid::ScrollbarChanged);
    m_scrollbar->SetConnectToGrid(true);
    AddArea(m_scrollbar, false);
}

// The scrollbar is a child and goes with the children.
CAreaGrid::~CAreaGrid() = default;

// --- callbacks ---

void CAreaGrid::SetOnGetCell(void* user, TOnGetCell callback) {
    m_user_get_cell = user;
    m_on_get_cell = callback;
}

void CAreaGrid::SetOnGetCellSecondLine(void* user, TOnGetCellSecondLine callback) {
    m_user_second_line = user;
    m_on_second_line = callback;
}

void CAreaGrid::SetOnGetCaption(void* user, TOnGetCaption callback) {
    m_user_caption = user;
    m_on_caption = callback;
}

void CAreaGrid::SetOnClick(void* user, TOnCell callback) {
    m_user_click = user;
    m_on_click = callback;
}

void CAreaGrid::SetOnDblClick(void* user, TOnCell callback) {
    m_user_dbl_click = user;
    m_on_dbl_click = callback;
}

void CAreaGrid::SetOnLongClick(void* user, TOnCell callback) {
    m_user_long_click = user;
    m_on_long_click = callback;
}

void CAreaGrid::SetOnMouseUp(void* user, TOnNotify callback) {
    m_user_mouse_up = user;
    m_on_mouse_up = callback;
}

void CAreaGrid::SetOnRectChanged(void* user, TOnNotify callback) {
    m_user_rect_changed = user;
    m_on_rect_changed = callback;
}

void CAreaGrid::SetOnRefresh(void* user, TOnNotify callback) {
    m_user_refresh = user;
    m_on_refresh = callback;
}

void CAreaGrid::SetOnDragOver(void* user, TOnDragOver callback) {
    m_user_drag_over = user;
    m_on_drag_over = callback;
}

void CAreaGrid::SetOnDragDrop(void* user, TOnDragDrop callback) {
    m_user_drag_drop = user;
    m_on_drag_drop = callback;
}

void CAreaGrid::Notify(TOnNotify callback, void* user) {
    if (callback != nullptr) {
        callback(user, this);
    }
}

std::string CAreaGrid::GetCaption(unsigned column) const {
    std::string caption;
    if (m_on_caption != nullptr) {
        m_on_caption(m_user_caption, const_cast<CAreaGrid*>(this), column, caption);
    }
    return caption;
}

void CAreaGrid::SetRefresh() {
    Notify(m_on_refresh, m_user_refresh);
}

void CAreaGrid::GetCellInfo(unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                            std::vector<COrvelImage>& icons) {
    if (m_on_get_cell != nullptr) {
        m_on_get_cell(m_user_get_cell, this, column, row, text, colour, highlighted, icons);
    }
}

// --- rows, columns and widths ---

void CAreaGrid::SetRows(unsigned rows) {
    // Rows are rendered from the callbacks at every paint, so only the count
    // is kept, and one invalidation covers every row added or dropped.
    m_rows = std::min(rows, c_max_rows);
    Invalidate();
    UpdateControls();
}

void CAreaGrid::SetColumns(unsigned columns) {
    columns = std::clamp(columns, 1u, c_max_columns);
    if (columns != m_columns) {
        m_columns = columns;
        Invalidate();
    }
}

void CAreaGrid::SetAutoWidth(bool automatic) {
    if (automatic != m_auto_width) {
        m_auto_width = automatic;
        Invalidate();
    }
}

void CAreaGrid::SetCustomWidth(unsigned column, unsigned width) {
    // Screens name columns below 32; a wild index must not grow the list.
    if (column >= c_max_columns) {
        return;
    }
    if (m_custom_widths.size() <= column) {
        m_custom_widths.resize(column + 1, c_default_custom_width);
    }
    m_custom_widths[column] = width;
    Invalidate();
}

unsigned CAreaGrid::GetCustomWidth(unsigned column) const {
    return column < m_custom_widths.size() ? m_custom_widths[column] : c_default_custom_width;
}

unsigned CAreaGrid::GetColumnWidthLeft(unsigned first, unsigned last) const {
    long long left = static_cast<long long>(m_width) - (m_framed ? static_cast<long long>(m_scrollbar_width) : 0);
    for (unsigned i = 0; i < m_custom_widths.size(); ++i) {
        if (i < first || i > last) {
            left -= m_custom_widths[i];
        }
    }
    const long long count = last >= first ? static_cast<long long>(last) - first + 1 : 1;
    const long long share = left / count;
    return share < 0 ? 0 : static_cast<unsigned>(share);
}

void CAreaGrid::SetRowHeight(unsigned height) {
    // Zero would divide by zero in every row computation.
    m_row_height = std::max(1, static_cast<int>(GridDensity(std::min(height, 4096u))));
    m_content_kept = false;
}

int CAreaGrid::ContentWidth() const {
    const int width = static_cast<int>(m_width);
    return m_framed ? std::max(0, width - static_cast<int>(m_scrollbar_width) - 2) : width;
}

int CAreaGrid::ContentHeight() const {
    const int height = static_cast<int>(m_height);
    return m_framed ? std::max(0, height - static_cast<int>(m_caption_height) - 9) : height;
}

void CAreaGrid::SetVisibleRows() {
    const auto visible = static_cast<unsigned>(static_cast<float>(ContentHeight()) / static_cast<float>(m_row_height));
    if (visible != m_visible_rows) {
        m_visible_rows = visible;
        UpdateControls();
    }
}

int CAreaGrid::CustomLeft(unsigned column) const {
    long long left = 0;
    for (unsigned i = 0; i < column; ++i) {
        left += GetCustomWidth(i);
    }
    return static_cast<int>(std::min(left, 1LL << 20));
}

CRect CAreaGrid::GetCellRect(unsigned column, int row) const {
    (void)row;
    column = std::min(column, LastColumn());
    const int area = static_cast<int>(m_width);
    const int bar = static_cast<int>(m_scrollbar_width);
    int left = 0;
    int width = 0;
    if (m_auto_width) {
        const int shared = std::max(0, m_framed ? area - bar - 6 : area) / static_cast<int>(m_columns);
        left = static_cast<int>(column) * shared;
        width = shared;
        if (column == LastColumn()) {
            width += std::max(0, area - bar - 5) % static_cast<int>(m_columns);
        }
    } else {
        left = CustomLeft(column);
        width = static_cast<int>(std::min(GetCustomWidth(column), 1u << 20));
        if (m_framed && column == LastColumn()) {
            width = area - 2 - bar - left;
        }
    }
    CRect rect;
    rect.Init(left, 0, std::clamp(width, 0, area), std::max(0, m_row_height - 1));
    return rect;
}

void CAreaGrid::PointToCell(const CPoint& point, unsigned& column, int& row) const {
    long long x = point.GetX();
    long long y = point.GetY();
    if (m_framed) {
        x -= c_frame_gutter;
        y -= static_cast<long long>(m_caption_height) + 2;
    }
    column = 0;
    for (;;) {
        const int width = GetCellRect(column, 0).GetWidth();
        // Zero-wide columns past the last would never use the point up.
        if (width <= 0 && column >= LastColumn()) {
            break;
        }
        x -= width;
        if (x <= 0) {
            break;
        }
        ++column;
    }
    if (y < 0) {
        row = -1;
        return;
    }
    const long long d = y + m_offset;
    row = d <= m_row_height ? 0 : static_cast<int>((d - 1) / m_row_height);
}

// --- selection ---

void CAreaGrid::SetSelectionRect(const CRect& rect) {
    if (rect == m_selection) {
        return;
    }
    m_selection = rect;
    if (rect.GetTop() > static_cast<int>(m_rows)) {
        m_selection.SetWidth(0);
        m_selection.SetHeight(0);
    }
    Invalidate();
    Notify(m_on_rect_changed, m_user_rect_changed);
}

// --- scrolling ---

int CAreaGrid::Snap(int offset) const {
    const long long total = static_cast<long long>(m_rows) * m_row_height;
    const long long height = ContentHeight();
    if (total <= height) {
        return 0;
    }
    const int half = m_row_height / 2;
    long long snapped = 0;
    if (offset > half) {
        const long long whole = offset / m_row_height;
        snapped = (offset % m_row_height > half ? whole + 1 : whole) * m_row_height;
    }
    return static_cast<int>(std::clamp(snapped, 0LL, total - height));
}

void CAreaGrid::CalculateScrollSnap(int offset) {
    m_target = Snap(offset);
    WakeWhenMoving();
}

void CAreaGrid::WakeWhenMoving() {
    if (m_target != m_offset) {
        WakeTimers();
    }
}

void CAreaGrid::MoveOffset(int offset) {
    m_offset = std::max(offset, c_min_offset);
    WakeWhenMoving();
    // The rows stay as they are, only their place moves: the kept content
    // is moved at the next paint.
    CArea2::Invalidate();
    UpdateControls();
}

void CAreaGrid::SetScroll(int offset) {
    MoveOffset(offset);
}

void CAreaGrid::Goto(unsigned row, bool now) {
    long long k = static_cast<long long>(row) - m_visible_rows / 2;
    k = std::min(k, static_cast<long long>(m_rows) - m_visible_rows);
    k = std::max(k, 0LL);
    m_target = Snap(static_cast<int>(k * m_row_height));
    if (now) {
        MoveOffset(m_target);
    } else {
        WakeWhenMoving();
        UpdateControls();
    }
}

void CAreaGrid::GotoHome() {
    m_target = 0;
    MoveOffset(0);
}

void CAreaGrid::GotoEnd() {
    const long long row = std::max(0LL, static_cast<long long>(m_rows) - m_visible_rows);
    // Snap limits to the end offset already.
    m_target = Snap(static_cast<int>(row * m_row_height));
    MoveOffset(m_target);
}

bool CAreaGrid::IsVisible(unsigned row) const {
    const int first = m_offset / m_row_height;
    const long long r = row;
    return first < r && r < static_cast<long long>(first) + m_visible_rows;
}

void CAreaGrid::UpdateControls() {
    // The scrollbar's callback moves the offset, which updates again.
    if (m_scrollbar == nullptr || m_updating_controls) {
        return;
    }
    m_updating_controls = true;
    const long long end = static_cast<long long>(m_rows) * m_row_height - ContentHeight();
    unsigned position = 0;
    if (m_offset == end) {
        position = m_rows >= m_visible_rows ? m_rows - m_visible_rows : 0;
    } else if (m_offset > 0) {
        position = static_cast<unsigned>((m_offset + m_row_height - 1) / m_row_height);
    }
    m_scrollbar->Set(m_rows, m_visible_rows, position);
    m_updating_controls = false;
}

void CAreaGrid::ScrollbarChanged(void* user, CArea2* sender) {
    auto* grid = static_cast<CAreaGrid*>(user);
    if (!grid->m_enabled) {
        return;
    }
    const long long x = static_cast<long long>(static_cast<CAreaScrollbar*>(sender)->GetScroll()) * grid->m_row_height;
    const int offset = static_cast<int>(std::min(x, 1LL << 30));
    grid->m_target = grid->Snap(offset);
    grid->MoveOffset(offset);
}

void CAreaGrid::OnTimer(float delta) {
    (void)delta;
    const int d = m_target - m_offset;
    // Every new target or offset wakes the timers again.
    if (d == 0) {
        TimerIdle();
        return;
    }
    if (m_pressed) {
        return;
    }
    if (d == 1 || d == -1) {
        MoveOffset(m_target);
        return;
    }
    MoveOffset(static_cast<int>(0.75 * static_cast<double>(d) + static_cast<double>(m_offset)));
}

// --- invalidation ---

void CAreaGrid::Invalidate() {
    m_refresh.set();
    m_content_kept = false;
    CArea2::Invalidate();
}

void CAreaGrid::InvalidateRow(unsigned row) {
    if (row >= c_max_rows || m_refresh.test(row)) {
        return;
    }
    m_refresh.set(row);
    CArea2::Invalidate();
}

void CAreaGrid::InvalidateCell(unsigned column, unsigned row) {
    (void)column;
    InvalidateRow(row);
}

void CAreaGrid::InvalidateContent() {
    const unsigned first = m_offset > 0 ? static_cast<unsigned>(m_offset / m_row_height) : 0;
    for (unsigned row = first; row < first + m_visible_rows && row < m_rows; ++row) {
        InvalidateRow(row);
    }
}

void CAreaGrid::SetColourPen(const CColour8& colour) {
    CArea2::SetColourPen(colour);
    Resize(false);
}

CColour8 CAreaGrid::GetColourSelected() const {
    return m_colour_pen.Dim(0.6f);
}

void CAreaGrid::OnResize() {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    if (m_scrollbar != nullptr) {
        CRect rect;
        rect.Init(width - static_cast<int>(m_scrollbar_width), 0, static_cast<int>(m_scrollbar_width), height);
        m_scrollbar->SetRect(rect);
    }
    m_content.Resize(static_cast<unsigned short>(std::min(ContentWidth(), COrvelImage::c_image_max_size)),
                     static_cast<unsigned short>(std::min(ContentHeight(), COrvelImage::c_image_max_size)), true);
    if (m_framed) {
        PaintFrame();
    }
    SetVisibleRows();
    Invalidate();
}
