#include "gui/screens/monitor/ViewMonitorMessages.h"

#include "app/App.h"
#include "app/Subject.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"

#include <algorithm>

CViewMonitorMessages::CViewMonitorMessages(CArea2* parent, CProxyLantara* proxy, CSubject* manager,
                                           const SLayout& layout)
    : CViewMonitorItem(parent, proxy), m_manager(manager), m_layout(layout) {
    m_class_name = "CViewMonitorMessages";
}

CViewMonitorMessages::~CViewMonitorMessages() = default;

CAreaGrid* CViewMonitorMessages::GetSideGrid(bool input) const {
    return input ? GetInputGrid() : GetOutputGrid();
}

void CViewMonitorMessages::OnVisible() {
    CViewMonitorItem::OnVisible();
    if (FollowWhileShown(m_manager)) {
        UpdateControls();
    }
}

void CViewMonitorMessages::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr || subject != m_manager) {
        return;
    }
    if (code == ncRelease) {
        RemoveSubject(m_manager);
        m_manager = nullptr;
        UpdateControls();
        return;
    }
    if (code == ncAll) {
        UpdateControls();
        return;
    }
    if (code != ncMonitorIn && code != ncMonitorOut) {
        return;
    }
    // Only the side whose list changed: the other one keeps its pixels.
    const bool input = code == ncMonitorIn;
    if (CAreaGrid* grid = GetSideGrid(input)) {
        SetRows(grid, GetCount(input));
    }
}

void CViewMonitorMessages::SetRows(CAreaGrid* grid, unsigned count) {
    // A full list keeps its count while its rows move down: a repaint does,
    // without the grid rebuilding its scrollbar for every message.
    if (grid->GetRows() == count) {
        grid->Invalidate();
    } else {
        grid->SetRows(count);
    }
}

void CViewMonitorMessages::OnResize() {
    LayOutSides();
    for (const bool input : {true, false}) {
        if (CAreaGrid* grid = GetSideGrid(input)) {
            SetWidths(grid);
        }
    }
}

void CViewMonitorMessages::LayOutSides() {
    CViewMonitorItem::OnResize();
}

void CViewMonitorMessages::OnAddInputArea() {
    SetUpSide(GetInputGrid(), GetInputBar(), true);
}

void CViewMonitorMessages::OnAddOutputArea() {
    SetUpSide(GetOutputGrid(), GetOutputBar(), false);
}

void CViewMonitorMessages::SetUpSide(CAreaGrid* grid, CAreaCaptionBar* bar, bool input) {
    grid->SetColumns(m_layout.count);
    grid->SetAutoWidth(false);
    SetWidths(grid);
    bar->SetLabel(input ? m_layout.bar_in : m_layout.bar_out, true, true, true);
}

void CViewMonitorMessages::SetWidths(CAreaGrid* grid) const {
    int fixed = 0;
    for (unsigned c = 0; c < m_layout.count; ++c) {
        fixed += std::max(m_layout.columns[c].width, 0);
    }
    for (unsigned c = 0; c < m_layout.count; ++c) {
        const int width = m_layout.columns[c].width;
        if (width >= 0) {
            grid->SetCustomWidth(c, static_cast<unsigned>(width));
        } else if (width == c_rest_width) {
            grid->SetCustomWidth(c, static_cast<unsigned>(std::max(static_cast<int>(grid->GetWidth()) - fixed, 0)));
        }
    }
    // The rest of the grid is known once every fixed width is in place.
    for (unsigned c = 0; c < m_layout.count; ++c) {
        if (m_layout.columns[c].width == c_rest_left) {
            grid->SetCustomWidth(c, grid->GetColumnWidthLeft(c, c));
        }
    }
}

void CViewMonitorMessages::UpdateControls() {
    for (const bool input : {true, false}) {
        if (CAreaGrid* grid = GetSideGrid(input)) {
            SetRows(grid, GetCount(input));
        }
    }
}

void CViewMonitorMessages::OnGetCaption(CArea2* grid, unsigned column, std::string& text) {
    if (grid == nullptr || column >= m_layout.count) {
        return;
    }
    const bool input = grid == GetSideGrid(true);
    if (!input && grid != GetSideGrid(false)) {
        return;
    }
    const SColumn& entry = m_layout.columns[column];
    const char* caption = input || entry.caption_out == nullptr ? entry.caption_in : entry.caption_out;
    text = entry.translated ? CApp::Translate(caption, true) : caption;
}

void CViewMonitorMessages::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                                     bool& selected, std::vector<COrvelImage>& images) {
    (void)colour;
    (void)selected;
    (void)images;
    if (grid == nullptr || column >= m_layout.count) {
        return;
    }
    const bool input = grid == GetSideGrid(true);
    if (!input && grid != GetSideGrid(false)) {
        return;
    }
    text = GetText(input, column, row);
}
