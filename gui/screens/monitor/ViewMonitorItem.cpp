#include "gui/screens/monitor/ViewMonitorItem.h"

#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"

#include <algorithm>

namespace {

CRect RectFloored(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, std::max(width, 0), std::max(height, 0));
    return rect;
}

} // namespace

CViewMonitorItem::CViewMonitorItem(CArea2* parent, CProxyLantara* proxy)
    : CArea2(parent, false, 600u, 300u), m_proxy(proxy) {
    m_class_name = "CViewMonitorItem";
}

CViewMonitorItem::~CViewMonitorItem() = default;

void CViewMonitorItem::OnResize() {
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int b = static_cast<int>(m_width < c_bar_wide_from ? c_bar_narrow : c_bar_wide);
    if (m_input_grid != nullptr && m_output_grid != nullptr) {
        if (GetOrientation() == 1) {
            const int g = std::max((w - 2 * c_gap - 2 * b) / 2, 0);
            LayOutSide(m_input_bar, m_input_grid, RectFloored(0, 0, b, h), RectFloored(b, 0, g, h));
            LayOutSide(m_output_bar, m_output_grid, RectFloored(std::max(w - c_gap - b, 0), 0, b, h),
                       RectFloored(b + g + c_gap, 0, g, h));
        } else {
            const int row = std::max((h - c_gap) / 2, 0);
            const int lower = std::max(h - row, 0);
            LayOutSide(m_input_bar, m_input_grid, RectFloored(0, 0, b, row), RectFloored(b, 0, w - c_gap - b, row));
            LayOutSide(m_output_bar, m_output_grid, RectFloored(0, lower, b, row),
                       RectFloored(b, lower, w - c_gap - b, row));
        }
        return;
    }
    CAreaCaptionBar* bar = m_input_grid != nullptr ? m_input_bar : m_output_bar;
    CAreaGrid* grid = m_input_grid != nullptr ? m_input_grid : m_output_grid;
    if (grid != nullptr) {
        LayOutSide(bar, grid, RectFloored(0, 0, b, h), RectFloored(b, 0, w - 2 * c_gap - b, h));
    }
}

void CViewMonitorItem::ShowInput(bool show) {
    if (show == (m_input_grid != nullptr)) {
        return;
    }
    if (show) {
        m_input_grid = MakeGrid();
        m_input_bar = new CAreaCaptionBar(this, false);
        OnAddInputArea();
        AddArea(m_input_grid, false);
        AddArea(m_input_bar, false);
        UpdateControls();
    } else {
        RemoveSide(m_input_grid, m_input_bar);
    }
    if (m_output_bar != nullptr) {
        m_output_bar->SetFlip(OutputFlipped());
    }
    Invalidate();
    OnResize();
}

void CViewMonitorItem::ShowOutput(bool show) {
    if (show == (m_output_grid != nullptr)) {
        return;
    }
    if (show) {
        m_output_grid = MakeGrid();
        m_output_bar = new CAreaCaptionBar(this, OutputFlipped());
        OnAddOutputArea();
        AddArea(m_output_grid, false);
        AddArea(m_output_bar, false);
        UpdateControls();
    } else {
        RemoveSide(m_output_grid, m_output_bar);
    }
    Invalidate();
    OnResize();
}

void CViewMonitorItem::FlushHistory() {}

bool CViewMonitorItem::FollowWhileShown(CSubject* subject) {
    if (subject == nullptr) {
        return false;
    }
    if (!GetVisible()) {
        RemoveSubject(subject);
        return false;
    }
    if (!IsSubject(subject)) {
        AddSubject(subject);
    }
    return true;
}

int CViewMonitorItem::GetOrientation() const {
    return 1;
}

void CViewMonitorItem::OnAddInputArea() {}

void CViewMonitorItem::OnAddOutputArea() {}

void CViewMonitorItem::UpdateControls() {}

void CViewMonitorItem::OnGetCaption(CArea2* grid, unsigned column, std::string& text) {
    (void)grid;
    (void)column;
    (void)text;
}

void CViewMonitorItem::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                                 bool& selected, std::vector<COrvelImage>& images) {
    (void)grid;
    (void)column;
    (void)row;
    (void)text;
    (void)colour;
    (void)selected;
    (void)images;
}

void CViewMonitorItem::OnRectChanged(CArea2* grid) {
    (void)grid;
}

void CViewMonitorItem::WrapperGetCaption(void* user, CArea2* grid, unsigned column, std::string& text) {
    static_cast<CViewMonitorItem*>(user)->OnGetCaption(grid, column, text);
}

void CViewMonitorItem::WrapperGetCell(void* user, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                      CColour8& colour, bool& selected, std::vector<COrvelImage>& images) {
    static_cast<CViewMonitorItem*>(user)->OnGetCell(grid, column, row, text, colour, selected, images);
}

void CViewMonitorItem::WrapperRectChanged(void* user, CArea2* grid) {
    static_cast<CViewMonitorItem*>(user)->OnRectChanged(grid);
}

CAreaGrid* CViewMonitorItem::MakeGrid() {
    auto* grid = new CAreaGrid(this, true, false);
    grid->SetOnGetCaption(this, &CViewMonitorItem::WrapperGetCaption);
    grid->SetOnGetCell(this, &CViewMonitorItem::WrapperGetCell);
    grid->SetOnRectChanged(this, &CViewMonitorItem::WrapperRectChanged);
    return grid;
}

bool CViewMonitorItem::OutputFlipped() const {
    return GetOrientation() == 1 && m_input_grid != nullptr;
}

void CViewMonitorItem::RemoveSide(CAreaGrid*& grid, CAreaCaptionBar*& bar) {
    RemoveArea(grid);
    RemoveArea(bar);
    grid = nullptr;
    bar = nullptr;
}

void CViewMonitorItem::LayOutSide(CAreaCaptionBar* bar, CAreaGrid* grid, const CRect& bar_rect,
                                  const CRect& grid_rect) {
    bar->SetRect(bar_rect);
    grid->SetRect(grid_rect);
}
