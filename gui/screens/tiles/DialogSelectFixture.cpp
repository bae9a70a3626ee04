/*
 * Lists the fixtures in one column and edits the GUI's fixture selection in place, so a press in
 * the grid takes effect before any button is used. The grid asks the static wrappers for its
 * count, items and cells, with the dialog passed as `self`, and sends selection actions to
 * WrapperDoSelection. Changes of the fixture manager or the selection come back through
 * UpdateObserver, which repaints. The buttons only set m_modal_result: "Cancel" does not bring
 * back the earlier selection.
 */
#include "gui/screens/tiles/DialogSelectFixture.h"

#include "app/App.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"

#include <algorithm>

namespace {

constexpr int c_select_fixture_gap = 4;
constexpr int c_select_fixture_button_width = 100;

CAreaButtonSoft* SelectFixtureButton(CDialogSelectFixture* dialog, const std::string& label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, CDialogSelectFixture::WrapperButton);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogSelectFixture::CDialogSelectFixture(CArea2* parent, CProxyLantara* root)
    : CDialog(parent, c_width, c_height), m_fixtures(root == nullptr ? nullptr : root->GetFixtureManager()),
      m_selection(root == nullptr ? nullptr : root->GetSelectionFixture()) {
    m_class_name = "CDialogSelectFixture";
    SetColourBrush(c_colour_dialog);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Select Fixtures", true, true, true);
    AddArea(m_caption, false);
    m_ok = SelectFixtureButton(this, "Ok");
    m_cancel = SelectFixtureButton(this, "Cancel");
    m_grid = new CAreaGridSmart<CPrxFixtureSub>(this, true, false);
    m_grid->SetOnGetCount(this, WrapperGetCount);
    m_grid->SetOnGetItem(this, WrapperGetItem);
    m_grid->SetOnDoSelection(this, WrapperDoSelection);
    m_grid->SetOnGetCell(this, WrapperGetCell);
    m_grid->SetColumns(1);
    AddArea(m_grid, false);
    // The first row count is set by hand, since UpdateObserver sets it only when the fixture
    // manager reports a change.
    const int count = WrapperGetCount(this, m_grid);
    m_grid->SetRows(static_cast<unsigned>(std::min<int>(count, CAreaGrid::c_max_rows)));
    // Either pointer is null without a root proxy and is then skipped; the casts give both the one
    // type the list needs.
    for (CSubject* subject : {static_cast<CSubject*>(m_fixtures), static_cast<CSubject*>(m_selection)}) {
        if (subject != nullptr) {
            AddSubject(subject);
        }
    }
    // Runs last because the layout needs the caption, both buttons and the grid.
    OnResize();
}

CDialogSelectFixture::~CDialogSelectFixture() = default;

CPrxFixtureSub* CDialogSelectFixture::GetFixtureSub() const {
    return m_selection == nullptr ? nullptr : m_selection->GetItem(0);
}

void CDialogSelectFixture::UpdateObserver(CSubject* subject, unsigned code) {
    (void)code;
    // Only the fixture manager affects the number of rows; a change of the selection needs no more
    // than the repaint below.
    if (subject == static_cast<CSubject*>(m_fixtures)) {
        m_grid->SetRows(static_cast<unsigned>(std::min<int>(WrapperGetCount(this, m_grid), CAreaGrid::c_max_rows)));
    }
    m_grid->Invalidate();
}

void CDialogSelectFixture::WrapperButton(void* self, CArea2* sender) {
    auto* dialog = static_cast<CDialogSelectFixture*>(self);
    if (sender == dialog->m_ok) {
        dialog->m_modal_result = mrOk;
    } else if (sender == dialog->m_cancel) {
        dialog->m_modal_result = mrCancel;
    }
}

int CDialogSelectFixture::WrapperGetCount(void* self, CArea2* grid) {
    (void)grid;
    const auto* dialog = static_cast<const CDialogSelectFixture*>(self);
    // The count and WrapperGetItem must use the same numbering, here the manager's "All" list, or
    // rows would point at the wrong fixtures.
    return dialog->m_fixtures == nullptr ? 0 : static_cast<int>(dialog->m_fixtures->GetCountAll());
}

CPrxFixtureSub* CDialogSelectFixture::WrapperGetItem(void* self, CArea2* grid, unsigned row) {
    (void)grid;
    const auto* dialog = static_cast<const CDialogSelectFixture*>(self);
    return dialog->m_fixtures == nullptr ? nullptr : dialog->m_fixtures->GetItemAll(row);
}

void CDialogSelectFixture::WrapperDoSelection(void* self, CArea2* grid, TSelectionAction action) {
    (void)grid;
    auto* dialog = static_cast<CDialogSelectFixture*>(self);
    if (dialog->m_selection == nullptr) {
        return;
    }
    // Works on the shared selection object itself, not on a copy kept until "Ok".
    ApplySelectionAction(*dialog->m_selection, dialog->m_grid->GetItems(), action);
}

void CDialogSelectFixture::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                          CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)column;
    (void)icons;
    const auto* dialog = static_cast<const CDialogSelectFixture*>(self);
    const CPrxFixtureSub* sub = WrapperGetItem(self, grid, row);
    // A row without a fixture leaves text, colour and highlight as the caller passed them.
    if (sub == nullptr) {
        return;
    }
    text = sub->GetLabel();
    // Asked of the selection for each cell, so a change made elsewhere shows up at the next
    // repaint.
    highlighted = dialog->m_selection != nullptr && dialog->m_selection->IsSelected(sub);
    colour = highlighted ? dialog->m_colour_brush : dialog->m_colour_pen;
}

CAreaButtonSoft* CDialogSelectFixture::ButtonOfKey(int key) const {
    // Any other key gives null, and both key handlers then leave `handled` untouched.
    return key == c_key_return ? m_ok : key == c_key_escape ? m_cancel : nullptr;
}

void CDialogSelectFixture::OnKeyDown(int key, bool& handled) {
    if (CAreaButtonSoft* button = ButtonOfKey(key)) {
        button->ClickDown();
        handled = true;
    }
}

void CDialogSelectFixture::OnKeyUp(int key, bool& handled) {
    if (CAreaButtonSoft* button = ButtonOfKey(key)) {
        // Press and release of a key go to the same button, mirroring ClickDown in OnKeyDown.
        button->ClickUp();
        handled = true;
    }
}

void CDialogSelectFixture::OnResize() {
    // The grid is created last in the constructor; a resize before that has nothing to lay out.
    if (m_grid == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_select_fixture_gap;
    // A height of 400 gives buttons of (400 - 16) / 6 = 64. At a height of 10 the division gives
    // -1, which would wrap to a huge value in the unsigned cast below if it were not raised to 0.
    const int height = std::max(0, (h - 16) / 6);
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    for (CAreaButtonSoft* button : {m_ok, m_cancel}) {
        button->SetWidth(static_cast<unsigned>(c_select_fixture_button_width));
        button->SetHeight(static_cast<unsigned>(height));
    }
    // "Cancel" is placed first because "Ok" takes its position from it. At 600 by 400, "Cancel"
    // sits at 496, 332 and "Ok" above it at 332 - 4 - 64 = 264.
    Place(m_cancel, w - gap - c_select_fixture_button_width, h - gap - height);
    Place(m_ok, m_cancel->GetLeft(), m_cancel->GetTop() - gap - height);
    const int left = static_cast<int>(m_caption->GetWidth()) + gap;
    // The grid takes the space between caption and buttons. If the caption were 40 wide, left
    // would be 44 and the width 496 - 4 - 44 = 448.
    m_grid->SetWidth(static_cast<unsigned>(std::max(0, m_ok->GetLeft() - gap - left)));
    m_grid->SetHeight(static_cast<unsigned>(std::max(0, h - 2 * gap)));
    Place(m_grid, left, gap);
    CDialog::OnResize();
}
