#include "gui/screens/tiles/DialogSelectPalette.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/ProxyLantara.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"

#include <algorithm>

namespace {

constexpr int c_select_palette_gap = 4;
constexpr int c_select_palette_caption = 40;
constexpr int c_select_palette_button = 50;
constexpr TOrientation c_select_palette_side_by_side = 1;

CAreaButtonSoft* SelectPaletteButton(CDialogSelectPalette* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, CDialogSelectPalette::WrapperChange);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogSelectPalette::CDialogSelectPalette(CArea2* owner, CProxyLantara* root)
    : CDialog(owner, c_width, c_height), m_palettes(root == nullptr ? nullptr : root->GetPaletteManager()) {
    m_class_name = "CDialogSelectPalette";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Select Palette", true, true, true);
    AddArea(m_caption, false);
    m_grid = new CAreaGrid(this, true, false);
    m_grid->SetOnGetCell(this, WrapperGetCell);
    m_grid->SetOnGetCaption(this, WrapperGetCaption);
    m_grid->SetOnDblClick(this, WrapperDblClick);
    m_grid->SetOnRectChanged(this, WrapperChange);
    AddArea(m_grid, false);
    m_ok = SelectPaletteButton(this, "Ok");
    m_cancel = SelectPaletteButton(this, "Cancel");
    const unsigned count = m_palettes == nullptr ? 0u : m_palettes->GetCount();
    m_grid->SetRows(std::min(count, CAreaGrid::c_max_rows));
    UpdateControls();
    OnResize();
}

CDialogSelectPalette::~CDialogSelectPalette() = default;

void CDialogSelectPalette::Set(CPrxPalette* palette) {
    CRect rect;
    const int index = palette == nullptr ? -1 : palette->GetIndex();
    if (index >= 0 && static_cast<unsigned>(index) < m_grid->GetRows()) {
        rect.Init(0, index, 1, 1);
        m_grid->Goto(static_cast<unsigned>(index), true);
    }
    m_grid->SetSelectionRect(rect);
    m_grid->Invalidate();
    UpdateControls();
}

CPrxPalette* CDialogSelectPalette::Get() const {
    const CRect& rect = m_grid->GetSelectionRect();
    if (m_palettes == nullptr || rect.GetHeight() == 0 || rect.GetTop() < 0) {
        return nullptr;
    }
    return m_palettes->GetItem(static_cast<unsigned>(rect.GetTop()));
}

void CDialogSelectPalette::UpdateControls() {
    m_ok->SetEnabled(Get() != nullptr);
}

void CDialogSelectPalette::OnChange(CArea2* sender) {
    if (sender == m_grid) {
        UpdateControls();
    } else if (sender == m_ok) {
        if (Get() != nullptr) {
            m_modal_result = mrOk;
        }
    } else if (sender == m_cancel) {
        m_modal_result = mrCancel;
    }
}

void CDialogSelectPalette::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogSelectPalette::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogSelectPalette::OnResize() {
    CDialog::OnResize();
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_select_palette_gap;
    CRect rect;
    rect.Init(gap, gap, w - 2 * gap, c_select_palette_caption);
    m_caption->SetRect(rect);
    const int top = rect.GetTop() + c_select_palette_caption + gap;
    rect.Init(gap, top, w - 2 * gap, std::max(0, h - top - c_select_palette_button - 2 * gap));
    m_grid->SetRect(rect);
    rect.Init(gap, h - c_select_palette_button - gap, w - 2 * gap, c_select_palette_button);
    ArrangeControls({m_ok, m_cancel}, rect, gap, c_select_palette_side_by_side);
}

void CDialogSelectPalette::WrapperChange(void* self, CArea2* sender) {
    static_cast<CDialogSelectPalette*>(self)->OnChange(sender);
}

void CDialogSelectPalette::WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    (void)row;
    auto* dialog = static_cast<CDialogSelectPalette*>(self);
    dialog->OnChange(dialog->m_ok);
}

void CDialogSelectPalette::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                          CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)colour;
    (void)icons;
    const auto* dialog = static_cast<const CDialogSelectPalette*>(self);
    const CPrxPalette* palette = dialog->m_palettes == nullptr ? nullptr : dialog->m_palettes->GetItem(row);
    if (column != 0 || palette == nullptr) {
        return;
    }
    text = std::to_string(row + 1) + " " + palette->GetLabel();
    const CRect& rect = dialog->m_grid->GetSelectionRect();
    highlighted = rect.GetHeight() > 0 && static_cast<int>(row) == rect.GetTop();
}

void CDialogSelectPalette::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    (void)self;
    (void)grid;
    if (column == 0) {
        caption = "Palette";
    }
}
