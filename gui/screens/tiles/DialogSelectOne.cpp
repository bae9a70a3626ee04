/*
 * Runs a dialog in which one row of a list is picked, with the grid's selection rectangle as the
 * only record of the pick. Changes of that rectangle, button clicks and double clicks all meet in
 * OnChange, which tells them apart by sender. The derived class supplies the entries through
 * GetRowText and decides in IsPicked whether the pick counts. An accepted pick or a cancel is
 * reported by setting m_modal_result.
 */
#include "gui/screens/tiles/DialogSelectOne.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"

#include <algorithm>

namespace {

constexpr int c_select_one_gap = 4;
constexpr int c_select_one_caption = 40;
constexpr int c_select_one_button = 50;
constexpr TOrientation c_select_one_side_by_side = 1;

CAreaButtonSoft* SelectOneButton(CDialogSelectOne* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, CDialogSelectOne::WrapperChange);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogSelectOne::CDialogSelectOne(CArea2* owner, const char* class_name, const char* caption, const char* column)
    : CDialog(owner, c_width, c_height), m_column(column) {
    m_class_name = class_name;
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel(caption, true, true, true);
    AddArea(m_caption, false);
    m_grid = new CAreaGrid(this, true, false);
    m_grid->SetOnGetCell(this, WrapperGetCell);
    m_grid->SetOnGetCaption(this, WrapperGetCaption);
    m_grid->SetOnDblClick(this, WrapperDblClick);
    m_grid->SetOnRectChanged(this, WrapperChange);
    AddArea(m_grid, false);
    m_ok = SelectOneButton(this, "Ok");
    m_cancel = SelectOneButton(this, "Cancel");
    // UpdateControls is not called here: it needs IsPicked, which is pure virtual and has no
    // override yet while this constructor runs.
    OnResize();
}

CDialogSelectOne::~CDialogSelectOne() = default;

void CDialogSelectOne::UpdateControls() {
    m_ok->SetEnabled(IsPicked());
}

int CDialogSelectOne::GetPickedRow() const {
    const CRect& rect = m_grid->GetSelectionRect();
    // A rectangle of no height means no pick. One with top 3 and height 1 gives row 3, and a
    // taller one gives its first row.
    return rect.GetHeight() == 0 || rect.GetTop() < 0 ? -1 : rect.GetTop();
}

void CDialogSelectOne::OnChange(CArea2* sender) {
    if (sender == m_grid) {
        UpdateControls();
    } else if (sender == m_ok) {
        // Tested again although "Ok" is disabled without a pick, because a double click comes here
        // without passing through the button.
        if (IsPicked()) {
            m_modal_result = mrOk;
        }
    } else if (sender == m_cancel) {
        m_modal_result = mrCancel;
    }
}

void CDialogSelectOne::OnKeyDown(int key, bool& handled) {
    // The key is tried first in the expression: the other way round, a `handled` that is already
    // true would stop the button from being pressed. An earlier true is still kept.
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogSelectOne::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogSelectOne::OnResize() {
    CDialog::OnResize();
    // "Cancel" is the last control created, so a null here means the constructor is not done and
    // other controls may be missing too.
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_select_one_gap;
    CRect rect;
    rect.Init(gap, gap, w - 2 * gap, c_select_one_caption);
    m_caption->SetRect(rect);
    const int top = rect.GetTop() + c_select_one_caption + gap;
    // At 400 by 500 the caption ends at 44 and the list starts at 48 with a height of 500 - 48 -
    // 50 - 8 = 394. It ends at 442, one gap above the buttons at 446.
    rect.Init(gap, top, w - 2 * gap, std::max(0, h - top - c_select_one_button - 2 * gap));
    m_grid->SetRect(rect);
    rect.Init(gap, h - c_select_one_button - gap, w - 2 * gap, c_select_one_button);
    ArrangeControls({m_ok, m_cancel}, rect, gap, c_select_one_side_by_side);
}

void CDialogSelectOne::WrapperChange(void* self, CArea2* sender) {
    static_cast<CDialogSelectOne*>(self)->OnChange(sender);
}

void CDialogSelectOne::WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    (void)row;
    auto* dialog = static_cast<CDialogSelectOne*>(self);
    // The clicked row is not used: the pick is read from the selection rectangle, and nothing
    // happens if that holds no entry.
    dialog->OnChange(dialog->m_ok);
}

void CDialogSelectOne::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                      CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)colour;
    (void)icons;
    const auto* dialog = static_cast<const CDialogSelectOne*>(self);
    // GetRowText fills the text as part of the test; a row without an entry is left unhighlighted
    // by this call.
    if (column != 0 || !dialog->GetRowText(row, text)) {
        return;
    }
    highlighted = static_cast<int>(row) == dialog->GetPickedRow();
}

void CDialogSelectOne::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    (void)grid;
    if (column == 0) {
        caption = static_cast<const CDialogSelectOne*>(self)->m_column;
    }
}
