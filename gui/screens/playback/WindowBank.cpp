/*
 * Lists the fader banks and the button banks side by side, each in a grid with its own buttons to
 * add, remove, rename and move banks. Clicks find their bank kind from the sender through KindOf
 * and then act on the playback manager. The manager's notices come back through UpdateObserver,
 * which rebuilds the list of watched banks and refreshes both columns. Subjects are attached only
 * while the window is visible: OnVisible attaches them, Detach lets them go.
 */
#include "gui/screens/playback/WindowBank.h"

#include "app/App.h"
#include "base/NotifyCode.h"
#include "engine/cue/BasePlaybackManager.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxPlaybackBank.h"
#include "proxy/cue/PrxPlaybackManager.h"

#include <algorithm>

namespace {

constexpr unsigned c_window_bank_glyph_size = 32;
constexpr int c_window_bank_button_width = 100;
constexpr unsigned c_window_bank_cell_gap = 3;
constexpr int c_window_bank_gap = 4;
constexpr unsigned c_window_bank_number_width = 50;
constexpr unsigned c_window_bank_cells = 8;
constexpr TPlaybackType c_window_bank_kinds[] = {ptFader, ptButton};

CAreaButtonSoft* WindowBankButton(CWindowBank* window, const char* glyph) {
    auto* button = new CAreaButtonSoft(window, false);
    button->SetWidth(100);
    button->SetHeight(40);
    button->SetOnClick(window, AreaCallback<&CWindowBank::OnChange>);
    // Up and down carry a glyph; the other buttons pass null and get their text in
    // UpdateObserverOptions.
    if (glyph != nullptr) {
        button->SetIcon(CToolkitPages::i_glyph_man.Get("display", glyph, c_window_bank_glyph_size));
    }
    window->AddArea(button, false);
    return button;
}

CAreaGrid* WindowBankGrid(CWindowBank* window) {
    auto* grid = new CAreaGrid(window, true, false);
    grid->SetOnGetCaption(window, CWindowBank::WrapperGetCaption);
    grid->SetOnGetCell(window, CWindowBank::WrapperGetCell);
    grid->SetOnRectChanged(window, AreaCallback<&CWindowBank::OnRectChanged>);
    grid->SetOnDblClick(window, AreaCallback<&CWindowBank::OnDblClick>);
    grid->SetAutoWidth(false);
    grid->SetColumns(2);
    window->AddArea(grid, false);
    return grid;
}

} // namespace

// Without a root both proxies are null, and the handlers test m_manager before they use it. No
// subject is attached here, so the labels and rows are filled in when the window is first shown.
CWindowBank::CWindowBank(CArea2* parent, CProxyLantara* root)
    : CListWindow(parent, false, 100u, 100u), m_root(root),
      m_manager(root == nullptr ? nullptr : root->GetPlaybackManager()),
      m_options(root == nullptr ? nullptr : root->GetOptions()),
      m_observed(std::make_unique<CSubjectList<CPrxPlaybackBank>>()) {
    m_class_name = "CWindowBank";
    for (SColumn& column : m_columns) {
        column.grid = WindowBankGrid(this);
    }
    for (SColumn& column : m_columns) {
        column.add = WindowBankButton(this, nullptr);
        column.remove = WindowBankButton(this, nullptr);
        // This button has two actions: a click removes the selected banks, a long click calls
        // Clear for the whole kind.
        column.remove->SetOnClickLong(this, AreaCallback<&CWindowBank::OnLongClick>);
        column.change = WindowBankButton(this, nullptr);
        column.up = WindowBankButton(this, "up");
        column.down = WindowBankButton(this, "down");
    }
}

CWindowBank::~CWindowBank() {
    // Covers a window destroyed while still visible, so that no subject keeps notifying an object
    // that is gone.
    Detach();
}

// Returns an int rather than the kind itself so that -1 can stand for an area that belongs to
// neither column.
int CWindowBank::KindOf(const CArea2* area) const {
    for (const TPlaybackType kind : c_window_bank_kinds) {
        const SColumn& c = m_columns[ColumnOf(kind)];
        if (area == c.grid || area == c.add || area == c.remove || area == c.change || area == c.up || area == c.down) {
            return kind;
        }
    }
    return -1;
}

std::vector<CPrxPlaybackBank*> CWindowBank::Selected(TPlaybackType kind) const {
    std::vector<CPrxPlaybackBank*> banks;
    if (m_manager == nullptr) {
        return banks;
    }
    const CRect& selection = m_columns[ColumnOf(kind)].grid->GetSelectionRect();
    // The bottom is exclusive: top 1 and bottom 3 give rows 1 and 2. Rows for which the manager
    // has no bank are left out, so a selection reaching past the end just gives a shorter list.
    for (int row = std::max(0, selection.GetTop()); row < selection.GetBottom(); ++row) {
        if (CPrxPlaybackBank* bank = m_manager->GetItem(kind, static_cast<unsigned>(row))) {
            banks.push_back(bank);
        }
    }
    return banks;
}

CPrxPlaybackBank* CWindowBank::FirstSelected(TPlaybackType kind) const {
    const CRect& selection = m_columns[ColumnOf(kind)].grid->GetSelectionRect();
    // An empty selection can still have a top that is a valid row, so its height is tested as
    // well.
    if (m_manager == nullptr || selection.GetTop() < 0 || selection.GetHeight() <= 0) {
        return nullptr;
    }
    return m_manager->GetItem(kind, static_cast<unsigned>(selection.GetTop()));
}

void CWindowBank::UpdateControls() {
    // Without a root (a console standing alone) there is nothing to show.
    if (m_manager == nullptr) {
        return;
    }
    for (const TPlaybackType kind : c_window_bank_kinds) {
        UpdateColumn(kind);
    }
}

void CWindowBank::UpdateColumn(TPlaybackType kind) {
    SColumn& column = m_columns[ColumnOf(kind)];
    const unsigned count = m_manager->GetCount(kind);
    column.grid->SetRows(count);
    column.add->SetEnabled(count < CBasePlaybackManager::c_max_bank);
    // Enabled from two banks on, whether or not a row is selected; without a selection the click
    // passes an empty list.
    column.remove->SetEnabled(count > 1);
    const CRect& selection = column.grid->GetSelectionRect();
    // The selection has to start right of column 0, which shows the number; the label in column 1
    // is what gets renamed.
    column.change->SetEnabled(selection.GetLeft() > 0 && selection.GetWidth() > 0 && selection.GetHeight() > 0);
    const CPrxPlaybackBank* first = FirstSelected(kind);
    const bool single = first != nullptr && selection.GetHeight() == 1;
    const int index = single ? first->GetIndex() : -1;
    // Moving needs exactly one selected row and room in that direction. Of four banks, index 0 can
    // only go down and index 3 only up.
    column.up->SetEnabled(single && index > 0);
    column.down->SetEnabled(single && index < static_cast<int>(count) - 1);
}

void CWindowBank::RepaintGrids() {
    for (SColumn& column : m_columns) {
        column.grid->Invalidate();
    }
}

void CWindowBank::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == m_manager) {
        if (code == ncAll || code == ncList) {
            // A changed list means other banks to watch, so the observed list is rebuilt before
            // the columns are refreshed.
            m_manager->SubjectListBuild(this, m_observed.get());
            UpdateControls();
            RepaintGrids();
        }
    } else if (subject == m_options) {
        UpdateObserverOptions(code);
    } else {
        // Finding the subject among the watched banks gives a typed pointer without a cast, and a
        // subject that is not among them is ignored.
        for (CPrxPlaybackBank* bank : m_observed->GetSubjects()) {
            if (bank == subject) {
                UpdateObserverPlaybackBank(bank, code);
                // The loop must end here, because on a release the call above removes the bank
                // from the very list being walked.
                return;
            }
        }
    }
}

void CWindowBank::UpdateObserverPlaybackBank(CPrxPlaybackBank* bank, unsigned code) {
    const int row = m_manager->IndexOf(bank->GetType(), bank);
    if (row < 0) {
        // A bank already gone from the manager: only its release matters.
        if (code == ncRelease) {
            m_observed->Remove(this, bank);
        }
        return;
    }
    if (code == ncRelease) {
        m_observed->Remove(this, bank);
        return;
    }
    CListParts::Repaint(*m_columns[ColumnOf(bank->GetType())].grid, static_cast<unsigned>(row), code, {ncAddress},
                        {ncPositionFlag, ncPersonality, ncCaption, ncVirtualDimmer, ncLabel});
}

void CWindowBank::UpdateObserverOptions(unsigned code) {
    if (code != ncAll && code != ncLanguage) {
        return;
    }
    for (SColumn& column : m_columns) {
        column.add->SetLabel("Add", true, false, false);
        column.remove->SetLabel("Remove", true, false, false);
        column.change->SetLabel("Change", true, false, false);
    }
    // The grid captions are translated each time WrapperGetCaption is asked for them, so a repaint
    // is enough to show a new language.
    RepaintGrids();
}

void CWindowBank::OnChange(CArea2* sender) {
    const int found = KindOf(sender);
    if (found < 0 || m_manager == nullptr) {
        return;
    }
    const auto kind = static_cast<TPlaybackType>(found);
    SColumn& column = m_columns[ColumnOf(kind)];
    if (sender == column.add) {
        m_manager->Add(kind);
    } else if (sender == column.remove) {
        // The banks are collected before the selection is emptied. If the selection stayed, it
        // would cover whichever banks move into the freed rows, and a second click would remove
        // those.
        m_manager->Remove(Selected(kind));
        column.grid->SetSelectionRect(CRect());
    } else if (sender == column.change) {
        OnChangeChange(kind);
    } else if (sender == column.up) {
        Move(kind, -1);
    } else if (sender == column.down) {
        Move(kind, 1);
    }
}

void CWindowBank::Move(TPlaybackType kind, int steps) {
    CAreaGrid* grid = m_columns[ColumnOf(kind)].grid;
    CRect selection = grid->GetSelectionRect();
    const CPrxPlaybackBank* bank = FirstSelected(kind);
    if (bank == nullptr || selection.GetHeight() != 1) {
        return;
    }
    m_manager->Move(bank, steps);
    // The selection follows the bank, so pressing the button again moves the same one further: row
    // 2 moved by -1 leaves row 1 selected.
    selection.SetTop(selection.GetTop() + steps);
    grid->SetSelectionRect(selection);
}

void CWindowBank::OnChangeChange(TPlaybackType kind) {
    SColumn& column = m_columns[ColumnOf(kind)];
    const CRect& selection = column.grid->GetSelectionRect();
    const CPrxPlaybackBank* first = FirstSelected(kind);
    // Stricter than the test that enables the button: the selection must be column 1 alone, so one
    // that includes the number column opens nothing. Several rows are allowed.
    if (first == nullptr || selection.GetLeft() != 1 || selection.GetWidth() != 1) {
        return;
    }
    auto* dialog = new CDialogString(this);
    dialog->SetLabel(kind == ptFader ? "Rename Fader Bank" : "Rename Button Bank");
    // With several rows selected the first one's label is offered, and OnClose gives the result to
    // all of them.
    dialog->Set(first->GetLabel());
    // Kept per column so that OnClose can tell which kind of bank the closing dialog renames.
    column.rename = dialog;
    AddPopup(dialog, false);
}

// The cell in the arguments is not used; OnChangeChange goes by the grid's selection, as it does
// for the button.
void CWindowBank::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    (void)row;
    const int kind = KindOf(grid);
    if (kind >= 0) {
        OnChangeChange(static_cast<TPlaybackType>(kind));
    }
}

void CWindowBank::OnLongClick(CArea2* sender) {
    if (m_manager == nullptr) {
        return;
    }
    for (const TPlaybackType kind : c_window_bank_kinds) {
        if (sender == m_columns[ColumnOf(kind)].remove) {
            // Acts on the whole kind, whatever is selected.
            m_manager->Clear(kind);
        }
    }
}

void CWindowBank::OnRectChanged(CArea2* grid) {
    (void)grid;
    // The selection decides whether change, up and down are enabled, so they are set again with
    // each change of it.
    UpdateControls();
}

void CWindowBank::OnClose(CArea2* popup, TModalResult result) {
    for (const TPlaybackType kind : c_window_bank_kinds) {
        SColumn& column = m_columns[ColumnOf(kind)];
        // The null test is needed because rename is null while no dialog is open; a null popup
        // would match it and be dereferenced below.
        if (popup == nullptr || popup != column.rename) {
            continue;
        }
        if (result == mrOk) {
            const std::string label = column.rename->Get();
            // The rows are read when the dialog closes, so the label goes to the banks selected at
            // that moment.
            for (CPrxPlaybackBank* bank : Selected(kind)) {
                bank->SetLabel(label);
            }
        }
        // Forgotten after any result, not only Ok, so that the pointer is not used once the dialog
        // has closed.
        column.rename = nullptr;
    }
}

void CWindowBank::OnUserEvent(int event, bool& handled) {
    (void)event;
    (void)handled;
}

void CWindowBank::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    const auto* window = static_cast<const CWindowBank*>(self);
    if (column == 0) {
        caption = CApp::Translate("#", false);
    } else if (column == 1) {
        // The first column holds the fader banks, so comparing with its grid is enough to choose
        // the caption.
        caption = CApp::Translate(grid == window->m_columns[0].grid ? "Fader Banks" : "Button Banks", false);
    }
}

void CWindowBank::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                 CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)icons;
    static_cast<const CWindowBank*>(self)->GetCell(grid, column, row, text, colour, highlighted);
}

void CWindowBank::GetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                          bool& highlighted) const {
    const int kind = KindOf(grid);
    if (kind < 0 || m_manager == nullptr) {
        return;
    }
    const CPrxPlaybackBank* bank = m_manager->GetItem(static_cast<TPlaybackType>(kind), row);
    if (bank == nullptr) {
        return;
    }
    const CRect& selection = m_columns[ColumnOf(static_cast<TPlaybackType>(kind))].grid->GetSelectionRect();
    // The point uses the selection's own left column, so only the row decides and one selected
    // cell highlights its whole row.
    highlighted = selection.Contains(CPoint(selection.GetLeft(), static_cast<int>(row)));
    colour = highlighted ? m_colour_brush : m_colour_pen;
    // Indexes count from 0 and the display from 1, so index 0 is shown as "1".
    text = column == 0 ? std::to_string(bank->GetIndex() + 1) : bank->GetLabel();
}

CAreaButtonSoft* CWindowBank::ButtonOfKey(int key) const {
    // The keys work on the first column only, the fader banks; the button banks have no keys here.
    const SColumn& c = m_columns[0];
    return CListParts::ButtonOfKey(
        {{c_key_insert, c.add}, {c_key_delete, c.remove}, {c_key_up, c.up}, {c_key_down, c.down}}, key);
}

void CWindowBank::LayoutColumn(SColumn& column, int left, int height) {
    CRect rect;
    rect.Init(left, 0, c_window_bank_button_width, height);
    std::vector<CArea2*> cells(c_window_bank_cells, nullptr);
    cells[0] = column.add;
    cells[1] = column.remove;
    cells[2] = column.change;
    // Only up is arranged with the others, in the last cell. It is then cut to half its width and
    // down takes the other half, copying height and top from it, so the arranging has to come
    // first.
    cells[c_window_bank_cells - 1] = column.up;
    ArrangeControls(cells, rect, c_window_bank_cell_gap, 0);
    // A cell 100 wide gives (100 - 4) / 2 = 48 for each button, with down starting 52 to the right
    // of up.
    const int half = std::max(0, (static_cast<int>(column.up->GetWidth()) - c_window_bank_gap) / 2);
    column.up->SetWidth(static_cast<unsigned>(half));
    column.down->SetWidth(static_cast<unsigned>(half));
    column.down->SetHeight(column.up->GetHeight());
    column.down->SetTopLeft(CPoint(column.up->GetLeft() + half + c_window_bank_gap, column.up->GetTop()));
}

void CWindowBank::OnResize() {
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    // Both button columns are laid out first, since the grids share the space left between them.
    LayoutColumn(m_columns[0], 0, h);
    LayoutColumn(m_columns[1], w - c_window_bank_button_width, h);
    const int left = m_columns[0].add->GetLeft() + static_cast<int>(m_columns[0].add->GetWidth()) + c_window_bank_gap;
    // Two gaps are taken off, one between the grids and one before the right buttons. At a width
    // of 600, with buttons filling their 100 pixels, left is 104 and each grid gets (500 - 104 -
    // 8) / 2 = 194, the second one starting at 302.
    const int width = std::max(0, (m_columns[1].add->GetLeft() - left - 2 * c_window_bank_gap) / 2);
    int grid_left = left;
    for (SColumn& column : m_columns) {
        CRect rect;
        rect.Init(grid_left, 0, width, h);
        column.grid->SetRect(rect);
        column.grid->SetCustomWidth(0, c_window_bank_number_width);
        // Takes the width left over, so the number column's width has to be set before it.
        column.grid->SetCustomWidth(1, column.grid->GetColumnWidthLeft(1, 1));
        grid_left += width + c_window_bank_gap;
    }
}

void CWindowBank::OnVisible() {
    // Hiding the window comes through here as well, and then everything attached is let go.
    if (!GetVisible() || m_manager == nullptr) {
        Detach();
        return;
    }
    AddSubject(m_manager);
    AddSubject(m_options);
    // Called directly because this is where the button labels are set, and a language change while
    // the window was hidden was not noticed.
    UpdateObserverOptions(ncAll);
    m_manager->SubjectListBuild(this, m_observed.get());
    UpdateControls();
    RepaintGrids();
}

void CWindowBank::Detach() {
    for (SColumn& column : m_columns) {
        // A rename dialog that closes after this no longer matches in OnClose and changes no bank.
        column.rename = nullptr;
    }
    RemoveSubject(m_manager);
    RemoveSubject(m_options);
    m_observed->Restart(this);
}
