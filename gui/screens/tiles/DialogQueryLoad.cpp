/*
 * Lets the user choose a cue and hands the answer to the dashboard grid through ReplyQueryLoad:
 * qrLoad with a row, or qrCancel with -1. Buttons arrive in OnChange, keys press those same
 * buttons through the base class, and a double click replies directly. The row itself is kept by
 * the base class, which calls OnRowsChanged so that "Ok" can follow it.
 */
#include "gui/screens/tiles/DialogQueryLoad.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/dashboard/PrxDashboardGrid.h"

#include <algorithm>

namespace {

constexpr int c_load_gap = 4;
constexpr int c_load_button_width = 100;
constexpr TOrientation c_load_stacked = 0;
// "Ok" and "Cancel" take the last two of six cells.
constexpr unsigned c_load_cells = 6;

CAreaButtonSoft* LoadButton(CDialogQueryLoad* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnDown(dialog, AreaCallback<&CDialogQueryLoad::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogQueryLoad::CDialogQueryLoad(CArea2* parent, CProxyLantara* root, CPrxDashboardGrid* grid, TQueryObject kind)
    : CDialogQueryCues(parent, root, grid, "CDialogQueryLoad", "Load"), m_kind(kind) {
    m_ok = LoadButton(this, "Ok");
    m_cancel = LoadButton(this, "Cancel");
    AddCueGrid();
    m_cues->SetOnDblClick(this, AreaCallback<&CDialogQueryLoad::OnDblClick>);
    // Both buttons and the grid exist by now, so a cuelist shown at once can already set the state
    // of "Ok".
    Follow();
    OnResize();
}

CDialogQueryLoad::~CDialogQueryLoad() = default;

void CDialogQueryLoad::OnChange(CArea2* sender) {
    if (m_grid == nullptr) {
        return;
    }
    if (sender == m_ok) {
        m_grid->ReplyQueryLoad(qrLoad, m_row);
    } else if (sender == m_cancel) {
        m_grid->ReplyQueryLoad(qrCancel, -1);
    }
}

void CDialogQueryLoad::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    // Selecting first keeps the marked row equal to the row that is sent.
    OnSelect(grid, column, row);
    // The row is checked against the cuelist's present count, not the grid's: with 3 cues, rows 0
    // to 2 are sent and row 3 is ignored.
    if (m_grid != nullptr && GetCuelist() != nullptr && row < GetCuelist()->GetCountCue()) {
        m_grid->ReplyQueryLoad(qrLoad, static_cast<int>(row));
    }
}

void CDialogQueryLoad::OnRowsChanged() {
    if (m_ok != nullptr) {
        // UpdateControls sets the grid's rows before it calls this, so the comparison uses the new
        // count. If row 5 was selected and 3 rows remain, "Ok" is disabled.
        m_ok->SetEnabled(m_cues != nullptr && m_row >= 0 && static_cast<unsigned>(m_row) < m_cues->GetRows());
    }
}

std::vector<CDialogQueryCues::SQueryKey> CDialogQueryLoad::Keys() const {
    return {{c_key_return, m_ok}, {c_key_escape, m_cancel}, {'c', m_cancel}, {'l', m_ok}};
}

void CDialogQueryLoad::OnResize() {
    // The grid is the last control created, so without it there is nothing complete to arrange.
    if (m_cues == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    CRect column;
    // At 350 by 250 the button column starts at 350 - 4 - 100 = 246 and is 250 - 8 = 242 high.
    column.Init(w - c_load_gap - c_load_button_width, c_load_gap, c_load_button_width, std::max(0, h - 2 * c_load_gap));
    ArrangeCaptionAndColumn(m_caption, column, c_load_cells, {m_ok, m_cancel}, c_load_gap, c_load_stacked);
    // The caption's width is read only after it was arranged; the grid fills what is left between
    // caption and button column, and never gets a negative width.
    const int left = static_cast<int>(m_caption->GetWidth()) + c_load_gap;
    CRect grid;
    grid.Init(left, 0, std::max(0, column.GetLeft() - c_load_gap - left), h);
    m_cues->SetRect(grid);
    CDialog::OnResize();
}
