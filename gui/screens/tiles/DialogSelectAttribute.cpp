#include "gui/screens/tiles/DialogSelectAttribute.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"

#include <algorithm>

namespace {

constexpr int c_select_attribute_gap = 4;
constexpr int c_select_attribute_caption = 40;
constexpr int c_select_attribute_button = 50;
constexpr unsigned c_select_attribute_count = 60;
constexpr TOrientation c_select_attribute_side_by_side = 1;

CAreaButtonSoft* SelectAttributeButton(CDialogSelectAttribute* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, CDialogSelectAttribute::WrapperChange);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogSelectAttribute::CDialogSelectAttribute(CArea2* owner) : CDialog(owner, c_width, c_height) {
    m_class_name = "CDialogSelectAttribute";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Select Attribute", true, true, true);
    AddArea(m_caption, false);
    m_grid = new CAreaGrid(this, true, false);
    m_grid->SetOnGetCell(this, WrapperGetCell);
    m_grid->SetOnGetCaption(this, WrapperGetCaption);
    m_grid->SetOnDblClick(this, WrapperDblClick);
    m_grid->SetOnRectChanged(this, WrapperChange);
    AddArea(m_grid, false);
    m_ok = SelectAttributeButton(this, "Ok");
    m_cancel = SelectAttributeButton(this, "Cancel");
    std::vector<TAttribute> every;
    for (unsigned i = 0; i < c_select_attribute_count; ++i) {
        every.push_back(static_cast<TAttribute>(i));
    }
    SetList(every);
    OnResize();
}

CDialogSelectAttribute::~CDialogSelectAttribute() = default;

void CDialogSelectAttribute::SetList(const std::vector<TAttribute>& attributes) {
    m_list = attributes;
    m_grid->SetSelectionRect(CRect());
    m_grid->SetRows(static_cast<unsigned>(std::min<size_t>(m_list.size(), CAreaGrid::c_max_rows)));
    m_grid->Invalidate();
    UpdateControls();
}

TAttribute CDialogSelectAttribute::GetAttribute() const {
    const CRect& rect = m_grid->GetSelectionRect();
    if (rect.GetHeight() == 0 || rect.GetTop() < 0 || static_cast<size_t>(rect.GetTop()) >= m_list.size()) {
        return atParked;
    }
    return m_list[static_cast<size_t>(rect.GetTop())];
}

void CDialogSelectAttribute::UpdateControls() {
    m_ok->SetEnabled(GetAttribute() != atParked);
}

void CDialogSelectAttribute::OnChange(CArea2* sender) {
    if (sender == m_grid) {
        UpdateControls();
    } else if (sender == m_ok) {
        if (GetAttribute() != atParked) {
            m_modal_result = mrOk;
        }
    } else if (sender == m_cancel) {
        m_modal_result = mrCancel;
    }
}

void CDialogSelectAttribute::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogSelectAttribute::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogSelectAttribute::OnResize() {
    CDialog::OnResize();
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_select_attribute_gap;
    CRect rect;
    rect.Init(gap, gap, w - 2 * gap, c_select_attribute_caption);
    m_caption->SetRect(rect);
    const int top = rect.GetTop() + c_select_attribute_caption + gap;
    rect.Init(gap, top, w - 2 * gap, std::max(0, h - top - c_select_attribute_button - 2 * gap));
    m_grid->SetRect(rect);
    rect.Init(gap, h - c_select_attribute_button - gap, w - 2 * gap, c_select_attribute_button);
    ArrangeControls({m_ok, m_cancel}, rect, gap, c_select_attribute_side_by_side);
}

void CDialogSelectAttribute::WrapperChange(void* self, CArea2* sender) {
    static_cast<CDialogSelectAttribute*>(self)->OnChange(sender);
}

void CDialogSelectAttribute::WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    (void)row;
    auto* dialog = static_cast<CDialogSelectAttribute*>(self);
    dialog->OnChange(dialog->m_ok);
}

void CDialogSelectAttribute::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                            CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)colour;
    (void)icons;
    const auto* dialog = static_cast<const CDialogSelectAttribute*>(self);
    if (column != 0 || row >= dialog->m_list.size()) {
        return;
    }
    text = AttributeToString(dialog->m_list[row]);
    const CRect& rect = dialog->m_grid->GetSelectionRect();
    highlighted = rect.GetHeight() > 0 && static_cast<int>(row) == rect.GetTop();
}

void CDialogSelectAttribute::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    (void)self;
    (void)grid;
    if (column == 0) {
        caption = "Attribute";
    }
}
