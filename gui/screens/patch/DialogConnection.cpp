#include "gui/screens/patch/DialogConnection.h"

#include "engine/device/CoreTypes.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxCore.h"
#include "proxy/device/PrxCoreManager.h"

#include <algorithm>

namespace {

constexpr int c_connection_gap = 4;
constexpr unsigned c_connection_button_width = 100;

CAreaButtonSoft* ConnectionButton(CDialogConnection* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogConnection::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogConnection::CDialogConnection(CArea2* parent, CProxyLantara* root)
    : CDialog(parent, c_width, c_height), m_cores(root == nullptr ? nullptr : root->GetCoreManager()) {
    m_class_name = "CDialogConnection";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    if (m_cores != nullptr) {
        for (unsigned n = 0; const CPrxCore* core = m_cores->GetItem(n, dtNone); ++n) {
            for (unsigned output = 0; output < core->GetNumberDmxOut(); ++output) {
                CConnection connection(core->GetIp());
                connection.SetUniverse(static_cast<uint16_t>(output));
                m_outputs.push_back(connection);
            }
        }
    }
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Outlet", true, true, true);
    AddArea(m_caption, false);
    m_grid = new CAreaGrid(this, true, true);
    m_grid->SetOnGetCaption(this, AreaCallback<&CDialogConnection::OnGetCaption>);
    m_grid->SetOnGetCell(this, AreaCallback<&CDialogConnection::OnGetCell>);
    m_grid->SetOnDblClick(this, AreaCallback<&CDialogConnection::OnDblClick>);
    m_grid->SetColumns(1);
    m_grid->SetRows(static_cast<unsigned>(std::min<size_t>(m_outputs.size(), CAreaGrid::c_max_rows)));
    AddArea(m_grid, false);
    m_ok = ConnectionButton(this, "Ok");
    m_cancel = ConnectionButton(this, "Cancel");
}

CDialogConnection::~CDialogConnection() = default;

void CDialogConnection::Set(const CConnection& connection) {
    const auto found = std::find(m_outputs.begin(), m_outputs.end(), connection);
    CRect rect;
    if (found != m_outputs.end()) {
        rect.Init(0, static_cast<int>(found - m_outputs.begin()), 1, 1);
    }
    m_grid->SetSelectionRect(rect);
}

std::vector<unsigned> CDialogConnection::ChosenRows() const {
    std::vector<unsigned> rows;
    if (m_double_clicked >= 0) {
        rows.push_back(static_cast<unsigned>(m_double_clicked));
        return rows;
    }
    const CRect rect = m_grid->GetSelectionRect().Absolute();
    if (rect.GetWidth() <= 0) {
        return rows;
    }
    for (int row = std::max(0, rect.GetTop()); row < rect.GetBottom(); ++row) {
        if (static_cast<size_t>(row) < m_outputs.size()) {
            rows.push_back(static_cast<unsigned>(row));
        }
    }
    return rows;
}

unsigned CDialogConnection::GetCount() const {
    return static_cast<unsigned>(ChosenRows().size());
}

CConnection CDialogConnection::GetItem(unsigned index) const {
    const std::vector<unsigned> rows = ChosenRows();
    return index < rows.size() ? m_outputs[rows[index]] : CConnection();
}

void CDialogConnection::OnChange(CArea2* sender) {
    if (sender == m_ok) {
        m_modal_result = mrOk;
    } else if (sender == m_cancel) {
        m_modal_result = mrCancel;
    }
}

void CDialogConnection::OnGetCaption(CArea2*, unsigned column, std::string& caption) const {
    if (column == 0) {
        caption = "OUTLET";
    }
}

void CDialogConnection::OnGetCell(CArea2*, unsigned column, unsigned row, std::string& text, CColour8&, bool&,
                                  std::vector<COrvelImage>&) const {
    if (column == 0 && row < m_outputs.size()) {
        text = m_outputs[row].GetString();
    }
}

void CDialogConnection::OnDblClick(CArea2*, unsigned, unsigned row) {
    if (row < m_outputs.size()) {
        m_double_clicked = static_cast<int>(row);
        m_modal_result = mrOk;
    }
}

void CDialogConnection::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogConnection::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogConnection::OnResize() {
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_connection_gap;
    m_caption->SetHeight(m_height);
    const int left = static_cast<int>(m_caption->GetWidth()) + gap;
    const int bw = static_cast<int>(c_connection_button_width);
    const int bh = std::max(0, (h - 16) / 5);
    m_cancel->SetWidthAndHeight(c_connection_button_width, static_cast<unsigned>(bh), false);
    Place(m_cancel, w - bw, h - bh);
    m_ok->SetWidthAndHeight(c_connection_button_width, static_cast<unsigned>(bh), false);
    Place(m_ok, m_cancel->GetLeft() - gap - bw, m_cancel->GetTop());
    CRect grid;
    grid.Init(left, gap, std::max(0, w - left - gap), std::max(0, m_cancel->GetTop() - 2 * gap));
    m_grid->SetRect(grid);
    m_grid->SetCustomWidth(0, static_cast<unsigned>(std::max(0, grid.GetWidth() - 30)));
    CDialog::OnResize();
}
