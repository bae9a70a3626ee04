/*
 * Shows the fixtures in one grid and their subs in a second, and lets the operator change the
 * program's fixture selection from either. The dialog keeps no choice of its own: a grid's
 * selection action goes straight to m_selection, whose notice then redraws both grids and sets Ok.
 * Rows are read from the fixture manager, while m_fixture_list and m_sub_list serve to recognise
 * which mirror sent a notice. Ok and Cancel set only the modal result; the selection is not put
 * back by either.
 */
#include "gui/screens/common/DialogSelectFixture.h"

#include "app/App.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersonality.h"

#include <algorithm>

namespace {

constexpr int c_select_fixture_gap = 4;
constexpr int c_select_fixture_button_width = 100;
constexpr int c_select_fixture_grid_width = 250;
constexpr unsigned c_select_fixture_icon_size = 32;
constexpr TOrientation c_select_fixture_vertical = 0;

CAreaButtonSoft* SelectFixtureButton(CDialogSelectFixture* dialog, const std::string& label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogSelectFixture::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

// Both grids get the same callbacks, which tell them apart by comparing the sender with m_grid.
// The item type is CPrxFixtureSub in both, since a CPrxFixture converts to it.
CAreaGridSmart<CPrxFixtureSub>* SelectFixtureGrid(CDialogSelectFixture* dialog) {
    auto* grid = new CAreaGridSmart<CPrxFixtureSub>(dialog, true, false);
    grid->SetColumns(1);
    grid->SetOnGetCount(dialog, AreaCallback<&CDialogSelectFixture::OnGetCount>);
    grid->SetOnGetItem(dialog, AreaCallback<&CDialogSelectFixture::OnGetItem>);
    grid->SetOnDoSelection(dialog, AreaCallback<&CDialogSelectFixture::OnDoSelection>);
    grid->SetOnGetCell(dialog, AreaCallback<&CDialogSelectFixture::OnGetCell>);
    grid->SetOnGetCaption(dialog, AreaCallback<&CDialogSelectFixture::OnGetCaption>);
    dialog->AddArea(grid, false);
    return grid;
}

// The listed mirror that is the subject, found without casting a stranger.
template <class T> T* SelectFixtureListed(const CSubjectList<T>& list, const CSubject* subject) {
    const auto found = list.GetSubjects().find(subject);
    // Null means the subject is not in this list; UpdateObserver then tries the next list or
    // ignores the notice.
    return found == list.GetSubjects().end() ? nullptr : *found;
}

} // namespace

// A null root is accepted: both pointers stay null, the grids have no rows and Ok stays disabled.
CDialogSelectFixture::CDialogSelectFixture(CArea2* parent, CProxyLantara* root)
    : CDialog(parent, c_width, c_height), m_fixtures(root == nullptr ? nullptr : root->GetFixtureManager()),
      m_selection(root == nullptr ? nullptr : root->GetSelectionFixture()),
      m_fixture_list(std::make_unique<CSubjectList<CPrxFixture>>()),
      m_sub_list(std::make_unique<CSubjectList<CPrxFixtureSub>>()) {
    m_class_name = "CDialogSelectFixture";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Select Fixtures", true, true, true);
    AddArea(m_caption, false);
    m_ok = SelectFixtureButton(this, "Ok");
    m_cancel = SelectFixtureButton(this, "Cancel");
    m_grid = SelectFixtureGrid(this);
    // Only the fixtures grid gets a double click handler, so a double click among the subs does
    // not end the dialog.
    m_grid->SetOnDblClick(this, AreaCallback<&CDialogSelectFixture::OnDblClick>);
    m_grid_sub = SelectFixtureGrid(this);
    // The casts give both pointers one type for the loop. A null one, as from a null root, is not
    // observed.
    for (CSubject* subject : {static_cast<CSubject*>(m_fixtures), static_cast<CSubject*>(m_selection)}) {
        if (subject != nullptr) {
            AddSubject(subject);
        }
    }
    Rebuild();
    UpdateControls();
    OnResize();
}

CDialogSelectFixture::~CDialogSelectFixture() {
    // This body runs before the members are destroyed, so both lists are still there to be
    // restarted with this dialog as the observer.
    m_fixture_list->Restart(this);
    m_sub_list->Restart(this);
}

CPrxFixtureSub* CDialogSelectFixture::GetFixtureSub() const {
    return m_selection == nullptr ? nullptr : m_selection->GetItem(0);
}

// The number of selected entries, 0 without a selection. UpdateControls and OnChange both use it,
// so the enabled state of Ok and its effect follow one rule.
unsigned CDialogSelectFixture::GetCount() const {
    return m_selection == nullptr ? 0u : static_cast<unsigned>(m_selection->GetList().size());
}

// Refills the lists that UpdateObserver searches. A mirror missing from them would have its
// notices ignored, so this must run again when the manager's contents change.
void CDialogSelectFixture::Rebuild() {
    SubjectListBuildFixture(this, m_fixture_list.get(), m_fixtures);
    SubjectListBuildFixtureSub(this, m_sub_list.get(), m_fixtures);
}

void CDialogSelectFixture::UpdateControls() {
    // The true passed here must match the one in OnGetCount and OnGetItem; otherwise the row count
    // and the rows' items would come from different sets.
    const unsigned fixtures = m_fixtures == nullptr ? 0u : m_fixtures->GetCount(true);
    const unsigned subs = m_fixtures == nullptr ? 0u : m_fixtures->GetCountSubOnly();
    m_grid->SetRows(std::min(fixtures, CAreaGrid::c_max_rows));
    m_grid_sub->SetRows(std::min(subs, CAreaGrid::c_max_rows));
    m_ok->SetEnabled(GetCount() > 0);
}

// --- observers ---

void CDialogSelectFixture::UpdateObserver(CSubject* subject, unsigned code) {
    // Has to come first: m_fixtures and m_selection may be null, and a null subject would compare
    // equal to them.
    if (subject == nullptr) {
        return;
    }
    if (subject == static_cast<CSubject*>(m_fixtures)) {
        UpdateObserverFixtureManager(code);
    } else if (subject == static_cast<CSubject*>(m_selection)) {
        UpdateObserverSelectionFixture(code);
    } else if (CPrxFixture* fixture = SelectFixtureListed(*m_fixture_list, subject); fixture != nullptr) {
        UpdateObserverFixture(fixture, code);
    } else if (CPrxFixtureSub* sub = SelectFixtureListed(*m_sub_list, subject); sub != nullptr) {
        UpdateObserverFixtureSub(sub, code);
    }
}

void CDialogSelectFixture::UpdateObserverFixtureManager(unsigned code) {
    if (code == ncModified || code == ncRelease) {
        return;
    }
    // Fixtures may have come or gone, so the lists are refilled and the rows counted anew. The
    // grids are redrawn even if the counts stay the same, as the items behind the rows may differ.
    Rebuild();
    UpdateControls();
    m_grid->Invalidate();
    m_grid_sub->Invalidate();
}

void CDialogSelectFixture::UpdateObserverFixture(CPrxFixture* fixture, unsigned code) {
    if (code == ncModified) {
        return;
    }
    // A released fixture leaves the list and returns before the row lookup, so nothing more is
    // asked about it. The row count is not touched here; UpdateControls takes it again on a later
    // manager or selection notice.
    if (code == ncRelease) {
        m_fixture_list->Remove(this, fixture);
        return;
    }
    // A negative index means no manager or no such row. It must be caught before the cast, which
    // would turn -1 into a huge row number.
    if (const int index = m_fixtures == nullptr ? -1 : m_fixtures->IndexOf(fixture); index >= 0) {
        m_grid->InvalidateRow(static_cast<unsigned>(index));
    }
}

void CDialogSelectFixture::UpdateObserverFixtureSub(CPrxFixtureSub* sub, unsigned code) {
    if (code == ncModified) {
        return;
    }
    if (code == ncRelease) {
        m_sub_list->Remove(this, sub);
        return;
    }
    // The index counts subs only, the same numbering by which OnGetItem fills the second grid.
    if (const int index = m_fixtures == nullptr ? -1 : m_fixtures->IndexOfSubOnly(sub); index >= 0) {
        m_grid_sub->InvalidateRow(static_cast<unsigned>(index));
    }
}

void CDialogSelectFixture::UpdateObserverSelectionFixture(unsigned code) {
    (void)code;
    // Any code redraws both grids, since OnGetCell takes the highlight from the selection, and Ok
    // depends on its count.
    m_grid->Invalidate();
    m_grid_sub->Invalidate();
    UpdateControls();
}

// --- grids ---

void CDialogSelectFixture::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (column == 0) {
        caption = CApp::Translate(grid == m_grid ? "Fixtures" : "Subs", true);
    }
}

int CDialogSelectFixture::OnGetCount(CArea2* grid) const {
    if (m_fixtures == nullptr) {
        return 0;
    }
    return static_cast<int>(grid == m_grid ? m_fixtures->GetCount(true) : m_fixtures->GetCountSubOnly());
}

CPrxFixtureSub* CDialogSelectFixture::OnGetItem(CArea2* grid, unsigned row) const {
    if (m_fixtures == nullptr) {
        return nullptr;
    }
    // The row is used directly as the manager's index, so the grid order is the manager's order.
    return grid == m_grid ? static_cast<CPrxFixtureSub*>(m_fixtures->GetItem(row, true))
                          : m_fixtures->GetItemSubOnly(row);
}

void CDialogSelectFixture::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                                     bool& highlighted, std::vector<COrvelImage>& icons) const {
    // Another column, a missing manager or a row without an item all end up as null here and leave
    // the cell's outputs untouched.
    const CPrxFixtureSub* sub = column == 0 ? OnGetItem(grid, row) : nullptr;
    if (sub == nullptr) {
        return;
    }
    text = sub->GetLabel();
    highlighted = m_selection != nullptr && m_selection->IsSelected(sub);
    colour = highlighted ? m_colour_brush : m_colour_pen;
    icons.push_back(CToolkitPages::i_glyph_man.Get("class", FixtureClassToString(sub->GetPersonality().GetClass()),
                                                   c_select_fixture_icon_size));
}

void CDialogSelectFixture::OnDoSelection(CArea2* grid, TSelectionAction action) {
    if (m_selection == nullptr || (grid != m_grid && grid != m_grid_sub)) {
        return;
    }
    // The sender is a plain CArea2, so its address picks the typed member that has GetItems. The
    // redraw is not done here but follows from the selection's notice.
    const auto* smart = grid == m_grid ? m_grid : m_grid_sub;
    ApplySelectionAction(*m_selection, smart->GetItems(), action);
}

void CDialogSelectFixture::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    (void)row;
    if (grid == m_grid) {
        m_modal_result = mrOk;
    }
}

void CDialogSelectFixture::OnChange(CArea2* sender) {
    if (sender == m_ok && GetCount() > 0) {
        m_modal_result = mrOk;
    } else if (sender == m_cancel) {
        m_modal_result = mrCancel;
    }
}

// --- keys, layout ---

void CDialogSelectFixture::GotoSelected() {
    if (m_selection == nullptr || m_fixtures == nullptr) {
        return;
    }
    // Only the first whole fixture of the selection is brought into view, and only in the fixtures
    // grid. With none selected the index is -1 and the grid stays where it is.
    const std::vector<CPrxFixture*> whole = m_selection->GetListFixture();
    if (const int index = whole.empty() ? -1 : m_fixtures->IndexOf(whole.front()); index >= 0) {
        m_grid->Goto(static_cast<unsigned>(index), true);
    }
}

void CDialogSelectFixture::OnKeyDown(int key, bool& handled) {
    // Every key stops here, those that do nothing too.
    handled = true;
    switch (key) {
    case c_key_tab:
        // Tab swaps the two grids; when neither has the focus it goes to the fixtures grid.
        SetFocus(HasFocus(m_grid) ? static_cast<CArea2*>(m_grid_sub) : static_cast<CArea2*>(m_grid));
        break;
    case c_key_right:
        SetFocus(m_grid_sub);
        break;
    case c_key_left:
        SetFocus(m_grid);
        break;
    case c_key_down:
    case c_key_up:
        // Up and Down step the selection itself, whichever grid has the focus, and GotoSelected
        // must come after the step to find the new fixture.
        if (m_selection != nullptr) {
            if (key == c_key_down) {
                m_selection->NextFixture();
            } else {
                m_selection->PreviousFixture();
            }
            GotoSelected();
        }
        break;
    default:
        // The result can be dropped because handled is already true.
        PressForKey(key, m_ok, m_cancel);
        break;
    }
}

void CDialogSelectFixture::OnKeyUp(int key, bool& handled) {
    handled = true;
    ClickForKey(key, m_ok, m_cancel);
}

void CDialogSelectFixture::OnResize() {
    // m_grid_sub is the last child made, so when it is set the others exist as well.
    if (m_grid_sub == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_select_fixture_gap;
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    CRect column;
    column.Init(w - c_select_fixture_button_width, 0, c_select_fixture_button_width, h);
    // Four empty slots above the two buttons.
    ArrangeControls({nullptr, nullptr, nullptr, nullptr, m_ok, m_cancel}, column, gap, c_select_fixture_vertical);
    const int left = static_cast<int>(m_caption->GetWidth()) + gap;
    CRect grid;
    grid.Init(left, 0, c_select_fixture_grid_width, h);
    m_grid->SetRect(grid);
    const int sub_left = left + c_select_fixture_grid_width + gap;
    // The fixtures grid has a fixed width and the subs get what is left. With a caption 40 wide,
    // left is 44 and sub_left is 44 + 250 + 4 = 298; with Ok at 700 the subs are 700 - 4 - 298 =
    // 398 wide, and never below 0.
    grid.Init(sub_left, 0, std::max(0, m_ok->GetLeft() - gap - sub_left), h);
    m_grid_sub->SetRect(grid);
    CDialog::OnResize();
}
