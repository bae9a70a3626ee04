/*
 * Shows a one-column grid of attributes beside Ok and Cancel and keeps the picked one in
 * m_attribute, where atParked means none. The grid's cells come from OnGetCell, which reads m_list
 * and m_attribute. A click changes m_attribute and then calls UpdateControls, which sets the row
 * count, enables Ok and redraws. Buttons, keys and double clicks end the dialog through
 * m_modal_result.
 */
#include "gui/screens/common/DialogSelectAttribute.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>

namespace {

// Values 0 to 59 are offered; 60 is atParked, the mark for no choice, and must stay out of the
// list.
constexpr unsigned c_select_attribute_count = 60;
constexpr int c_select_attribute_gap = 4;
constexpr int c_select_attribute_button_width = 100;
constexpr unsigned c_select_attribute_icon_size = 32;
constexpr TOrientation c_select_attribute_vertical = 0;

std::vector<TAttribute> SelectAttributeEvery() {
    std::vector<TAttribute> every;
    for (unsigned i = 0; i < c_select_attribute_count; ++i) {
        every.push_back(static_cast<TAttribute>(i));
    }
    return every;
}

CAreaButtonSoft* SelectAttributeButton(CDialogSelectAttribute* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogSelectAttribute::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogSelectAttribute::CDialogSelectAttribute(CArea2* owner) : CDialogSelectAttribute(owner, SelectAttributeEvery()) {}

CDialogSelectAttribute::CDialogSelectAttribute(CArea2* owner, const std::vector<TAttribute>& attributes)
    : CDialog(owner, c_width, c_height) {
    m_class_name = "CDialogSelectAttribute";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Select Attribute", true, true, true);
    AddArea(m_caption, false);
    m_grid = new CAreaGrid(this, true, false);
    m_grid->SetColumns(1);
    m_grid->SetOnGetCell(this, AreaCallback<&CDialogSelectAttribute::OnGetCell>);
    m_grid->SetOnGetCaption(this, AreaCallback<&CDialogSelectAttribute::OnGetCaption>);
    m_grid->SetOnClick(this, AreaCallback<&CDialogSelectAttribute::OnClick>);
    m_grid->SetOnDblClick(this, AreaCallback<&CDialogSelectAttribute::OnDblClick>);
    AddArea(m_grid, false);
    m_ok = SelectAttributeButton(this, "Ok");
    m_cancel = SelectAttributeButton(this, "Cancel");
    // SetList ends in UpdateControls, which uses m_grid and m_ok unchecked, so both must exist by
    // now.
    SetList(attributes);
    OnResize();
}

CDialogSelectAttribute::~CDialogSelectAttribute() = default;

void CDialogSelectAttribute::SetList(const std::vector<TAttribute>& attributes) {
    m_list = attributes;
    UpdateControls();
}

void CDialogSelectAttribute::UpdateControls() {
    // The size is clamped as size_t before the cast, so a very long list is cut to c_max_rows and
    // cannot wrap round.
    m_grid->SetRows(static_cast<unsigned>(std::min<size_t>(m_list.size(), CAreaGrid::c_max_rows)));
    m_ok->SetEnabled(m_attribute != atParked);
    m_grid->Invalidate();
}

void CDialogSelectAttribute::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    (void)grid;
    if (column == 0) {
        caption = "ATTRIBUTES";
    }
}

void CDialogSelectAttribute::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                                       bool& highlighted, std::vector<COrvelImage>& icons) const {
    (void)grid;
    if (column != 0 || row >= m_list.size()) {
        return;
    }
    text = AttributeToString(m_list[row]);
    // The match is by value, so an attribute listed twice is highlighted in both rows.
    highlighted = m_list[row] == m_attribute;
    colour = highlighted ? m_colour_brush : m_colour_pen;
    icons.push_back(CToolkitPages::i_glyph_man.Get("attribute", text, c_select_attribute_icon_size));
}

void CDialogSelectAttribute::OnClick(CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    // With five attributes listed, row 2 takes m_list[2], while row 7 gives atParked, which clears
    // the choice and disables Ok.
    m_attribute = row < m_list.size() ? m_list[row] : atParked;
    UpdateControls();
}

void CDialogSelectAttribute::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    (void)row;
    // The click before it has chosen the row already.
    m_modal_result = mrOk;
}

void CDialogSelectAttribute::OnChange(CArea2* sender) {
    if (sender == m_ok && m_attribute != atParked) {
        m_modal_result = mrOk;
    } else if (sender == m_cancel) {
        m_modal_result = mrCancel;
    }
}

void CDialogSelectAttribute::OnKeyDown(int key, bool& handled) {
    // PressForKey stands left of the || so that it runs even when handled is already true;
    // swapped, it would be skipped.
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogSelectAttribute::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogSelectAttribute::OnResize() {
    // m_cancel is the last child made, so once it is set the caption, grid and Ok exist too. The
    // constructor calls OnResize itself at its end.
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_select_attribute_gap;
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    CRect column;
    column.Init(w - c_select_attribute_button_width, 0, c_select_attribute_button_width, h);
    // Four empty slots above the two buttons.
    ArrangeControls({nullptr, nullptr, nullptr, nullptr, m_ok, m_cancel}, column, gap, c_select_attribute_vertical);
    const int left = static_cast<int>(m_caption->GetWidth()) + gap;
    CRect grid;
    // Needs the caption's width and the left edge of Ok, so it follows both placements. With a
    // caption 40 wide and Ok at 400, left is 44 and the grid is 400 - 4 - 44 = 352 wide; too
    // narrow a dialog gives 0.
    grid.Init(left, 0, std::max(0, m_ok->GetLeft() - gap - left), h);
    m_grid->SetRect(grid);
    CDialog::OnResize();
}
