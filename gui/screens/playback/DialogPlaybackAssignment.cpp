/*
 * Lets the user pick a cuelist from the cue manager's list and ends with a modal result. The
 * dialog holds no choice of its own: Set, the grid, the arrow keys and Clear write to the shared
 * cuelist selection, while Get, the row highlight and the scrolling read it back. Grid rows are
 * manager positions, and their contents are pulled through callbacks when the grid asks.
 * UpdateObserver sorts notifications by sender into manager, selection and single cuelists, and
 * each kind refreshes as little as it can. Ending with Ok assigns nothing by itself; playbacks
 * change when the vector form of Get is called.
 */
#include "gui/screens/playback/DialogPlaybackAssignment.h"

#include "app/App.h"
#include "base/Attribute.h"
#include "base/NotifyCode.h"
#include "gui/screens/common/ListParts.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCueTarget.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/personality/PrxPersonality.h"

#include <algorithm>

namespace {

constexpr int c_assignment_gap = 4;
constexpr int c_assignment_button_width = 100;
constexpr unsigned c_assignment_slots = 7;
constexpr unsigned c_assignment_icon_size = 32;
constexpr uint64_t c_assignment_list_limit = 8192;
constexpr TOrientation c_assignment_vertical = 0;

// Translation keys indexed by grid column. The order has to match the column tests in OnGetCell,
// and an entry left out would be a null pointer.
constexpr const char* c_assignment_captions[CDialogPlaybackAssignment::c_columns] = {"Cuelists", "Attributes",
                                                                                     "Targets"};

// Every button made here reports to OnChange, which tells them apart by pointer, so a new button
// also needs a branch there.
CAreaButtonSoft* AssignmentButton(CDialogPlaybackAssignment* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogPlaybackAssignment::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

// A null root leaves the three proxy pointers null. The methods test for that, so the dialog still
// builds and its grid callbacks report no rows.
CDialogPlaybackAssignment::CDialogPlaybackAssignment(CArea2* parent, CProxyLantara* root)
    : CDialog(parent, c_width, c_height), m_manager(root == nullptr ? nullptr : root->GetCueManager()),
      m_fixtures(root == nullptr ? nullptr : root->GetFixtureManager()),
      m_selection(root == nullptr ? nullptr : root->GetSelectionCuelist()),
      m_cuelists(std::make_unique<CSubjectList<CPrxCuelist>>(c_assignment_list_limit)) {
    m_class_name = "CDialogPlaybackAssignment";
    SetColourBrush(c_colour_dialog);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Assign Playback", true, true, true);
    AddArea(m_caption, false);
    m_grid = new CAreaGridSmart<CPrxCuelist>(this, true, false);
    m_grid->SetOnGetCaption(this, AreaCallback<&CDialogPlaybackAssignment::OnGetCaption>);
    m_grid->SetOnGetCell(this, AreaCallback<&CDialogPlaybackAssignment::OnGetCell>);
    m_grid->SetOnGetCount(this, AreaCallback<&CDialogPlaybackAssignment::OnGetCount>);
    m_grid->SetOnGetItem(this, AreaCallback<&CDialogPlaybackAssignment::OnGetItem>);
    m_grid->SetOnDoSelection(this, AreaCallback<&CDialogPlaybackAssignment::OnDoSelection>);
    m_grid->SetOnDblClick(this, AreaCallback<&CDialogPlaybackAssignment::OnDblClick>);
    m_grid->SetColumns(c_columns);
    AddArea(m_grid, false);
    m_clear = AssignmentButton(this, "Clear");
    m_cancel = AssignmentButton(this, "Cancel");
    m_ok = AssignmentButton(this, "Ok");
    // Both registrations are taken back in the destructor. The fixture manager is only read for
    // the Targets column and is not observed.
    if (m_selection != nullptr) {
        AddSubject(m_selection);
    }
    if (m_manager != nullptr) {
        AddSubject(m_manager);
    }
    // The row count is set before GotoFirstSelected, which asks for a row by index. OnResize comes
    // last because it places controls that must all exist by then.
    RebuildCuelists();
    UpdateControls();
    m_grid->Invalidate();
    GotoFirstSelected();
    OnResize();
}

// Undoes the registrations while m_cuelists and the base class are still whole, as members are
// destroyed only after this body. It is defined here because the header merely forward-declares
// CSubjectList, and unique_ptr needs the full type to delete one.
CDialogPlaybackAssignment::~CDialogPlaybackAssignment() {
    m_cuelists->Restart(this);
    // Casting a null pointer to its base class gives null again, so the test in the loop still
    // catches a proxy that was not there.
    for (CSubject* subject : {static_cast<CSubject*>(m_manager), static_cast<CSubject*>(m_selection)}) {
        if (subject != nullptr) {
            RemoveSubject(subject);
        }
    }
}

const CSubjectList<CPrxCuelist>& CDialogPlaybackAssignment::GetCuelistList() const {
    return *m_cuelists;
}

// --- choice ---

void CDialogPlaybackAssignment::Set(const CPrxPlayback* playback) {
    // A null playback becomes a list with one null entry, which the other form treats like an
    // empty list: the selection is cleared and nothing is added.
    Set(std::vector<const CPrxPlayback*>{playback});
}

void CDialogPlaybackAssignment::Set(const std::vector<const CPrxPlayback*>& playbacks) {
    if (m_selection == nullptr) {
        return;
    }
    // Clearing happens even when there is nothing to add, so a choice left in the shared selection
    // from earlier does not pass for this playback's cuelist.
    m_selection->Clear();
    if (!playbacks.empty() && playbacks.front() != nullptr && m_manager != nullptr) {
        // Add sends nothing for a playback that runs no cuelist.
        m_selection->Add(m_manager->GetItem(playbacks.front()->GetLabel()));
    }
    UpdateControls();
    // The echo of the Add comes later; until then the list is empty.
    GotoFirstSelected();
}

// Item 0 alone counts. If several cuelists are selected, all of their rows are highlighted, but
// only the first is assigned.
CPrxCuelist* CDialogPlaybackAssignment::Get() const {
    return m_selection == nullptr ? nullptr : m_selection->GetItem(0);
}

void CDialogPlaybackAssignment::Get(const std::vector<CPrxPlayback*>& playbacks) const {
    // Read once before the loop, so every playback gets the same cuelist. A null choice is passed
    // on to Assign and not skipped; only null playbacks are.
    const CPrxCuelist* cuelist = Get();
    for (CPrxPlayback* playback : playbacks) {
        if (playback != nullptr) {
            playback->Assign(cuelist);
        }
    }
}

// The dialog uses this list to recognise which cuelist sent a notification. Rows do not come from
// it but straight from the manager, so the list and the row count have to be refreshed together
// when cuelists come or go.
void CDialogPlaybackAssignment::RebuildCuelists() {
    m_cuelists->Restart(this);
    if (m_manager != nullptr) {
        SubjectListBuildCueList(this, m_cuelists.get(), m_manager);
    }
}

void CDialogPlaybackAssignment::GotoFirstSelected() {
    // The index must be tested before the cast: -1 would turn into 4294967295 as a 32-bit unsigned
    // row.
    if (const CPrxCuelist* first = Get(); first != nullptr && first->GetIndex() >= 0) {
        m_grid->Goto(static_cast<unsigned>(first->GetIndex()), false);
    }
}

void CDialogPlaybackAssignment::UpdateControls() {
    if (m_manager != nullptr) {
        // Only the number of rows is pushed to the grid, capped at what it accepts; texts and
        // icons are fetched by OnGetCell.
        m_grid->SetRows(std::min(m_manager->GetCount(), CAreaGrid::c_max_rows));
    }
}

// --- observers ---

void CDialogPlaybackAssignment::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (m_manager != nullptr && subject == static_cast<CSubject*>(m_manager)) {
        UpdateObserverManager(code);
    } else if (m_selection != nullptr && subject == static_cast<CSubject*>(m_selection)) {
        UpdateObserverSelection(code);
    } else if (const auto found = m_cuelists->GetSubjects().find(subject); found != m_cuelists->GetSubjects().end()) {
        // The lookup goes by pointer and yields an entry already typed as a cuelist, so the sender
        // need not be downcast, which matters when it is in the middle of its destruction. Senders
        // not in the list are ignored.
        UpdateObserverCuelist(*found, code);
    }
}

void CDialogPlaybackAssignment::UpdateObserverManager(unsigned code) {
    // Any other code is taken as a change to the set of cuelists. On a release, the rebuild would
    // query a manager that is going away.
    if (code == ncModified || code == ncRelease) {
        return;
    }
    RebuildCuelists();
    UpdateControls();
}

void CDialogPlaybackAssignment::UpdateObserverSelection(unsigned code) {
    if (code == ncAll || code == ncList) {
        // The whole grid is repainted because moving the selection changes both the row that loses
        // the highlight and the one that gains it. The echo of Set arrives here.
        m_grid->Invalidate();
        UpdateControls();
    }
}

void CDialogPlaybackAssignment::UpdateObserverCuelist(CPrxCuelist* cuelist, unsigned code) {
    if (code == ncModified) {
        return;
    }
    if (code == ncRelease) {
        // Told from the mirror's destructor: nothing of it is left to ask.
        m_cuelists->Remove(this, cuelist);
        return;
    }
    // One changed cuelist costs one row's repaint. A negative index means it has no row.
    if (const int index = cuelist->GetIndex(); index >= 0) {
        m_grid->InvalidateRow(static_cast<unsigned>(index));
    }
}

// --- handlers ---

void CDialogPlaybackAssignment::OnChange(CArea2* sender) {
    if (sender == m_cancel) {
        m_modal_result = mrCancel;
    } else if (sender == m_ok) {
        m_modal_result = mrOk;
    } else if (sender == m_clear) {
        // Clear ends with the same result as Ok. What differs is the emptied selection: Get then
        // returns null, and that is what the playbacks are assigned.
        if (m_selection != nullptr) {
            m_selection->Clear();
        }
        UpdateControls();
        m_modal_result = mrOk;
    }
}

void CDialogPlaybackAssignment::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    (void)row;
    // Row and column are not needed, since Get takes the choice from the selection and not from
    // the click.
    if (grid == m_grid) {
        // The first press of the double click has chosen the row.
        m_modal_result = mrOk;
    }
}

void CDialogPlaybackAssignment::OnDoSelection(CArea2* grid, TSelectionAction action) {
    if (grid != m_grid || m_selection == nullptr) {
        return;
    }
    // Nothing is repainted here; the highlight follows when the selection notifies and
    // UpdateObserverSelection runs.
    ApplySelectionAction(*m_selection, m_grid->GetItems(), action);
}

// --- grid ---

int CDialogPlaybackAssignment::OnGetCount(CArea2* grid) const {
    return grid == m_grid && m_manager != nullptr ? static_cast<int>(m_manager->GetCount()) : 0;
}

CPrxCuelist* CDialogPlaybackAssignment::OnGetItem(CArea2* grid, unsigned row) const {
    // Row and manager index are the same number. GotoFirstSelected and UpdateObserverCuelist
    // depend on this when they use GetIndex as a row.
    return grid == m_grid && m_manager != nullptr ? m_manager->GetItem(row) : nullptr;
}

void CDialogPlaybackAssignment::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    // The bound protects the caption array; for any other column the caller's string stays
    // untouched.
    if (grid == m_grid && column < c_columns) {
        caption = CApp::Translate(c_assignment_captions[column], true);
    }
}

void CDialogPlaybackAssignment::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text,
                                          CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) const {
    // The manager may have no cuelist for a row the grid still asks about; such a cell keeps its
    // text and gets the plain pen colour.
    const CPrxCuelist* cuelist = grid == m_grid && m_manager != nullptr ? m_manager->GetItem(row) : nullptr;
    if (cuelist == nullptr) {
        colour = m_colour_pen;
        return;
    }
    highlighted = m_selection != nullptr && m_selection->IsSelected(cuelist);
    colour = highlighted ? m_colour_brush : m_colour_pen;
    // A glyph the pages lack shows nothing: the grid would stretch the empty
    // picture over every pixel of its square.
    const auto add = [&icons](const COrvelImage& glyph) {
        if (glyph.GetWidth() > 0) {
            icons.push_back(glyph);
        }
    };
    if (column == 0) {
        text = cuelist->GetLabel();
    } else if (column == 1) {
        for (unsigned i = 0; i < cuelist->GetCountAttribute(); ++i) {
            add(Glyph("attribute", AttributeToString(cuelist->GetItemAttribute(i))));
        }
    } else if (column == 2 && m_fixtures != nullptr) {
        // Each target leads by its label to a fixture, then to the personality and its class.
        // There is one glyph per target, not per class, so three targets of one class give three
        // equal icons. Targets without a matching fixture are left out.
        for (unsigned i = 0; i < cuelist->GetCountTarget(); ++i) {
            const CPrxCueTarget* target = cuelist->GetItemTarget(i);
            const CPrxFixtureSub* sub = target == nullptr ? nullptr : m_fixtures->GetItemAll(target->GetLabel());
            if (sub != nullptr) {
                add(Glyph("class", FixtureClassToString(sub->GetPersonality().GetClass())));
            }
        }
    }
}

const COrvelImage& CDialogPlaybackAssignment::Glyph(const std::string& page, const std::string& name) const {
    // m_glyphs is mutable so that this const method can fill it while the grid paints.
    return CListParts::RowGlyph(m_glyphs, page, name, m_grid->GetRowHeight(), c_assignment_icon_size);
}

// --- keys, layout ---

CAreaButtonSoft* CDialogPlaybackAssignment::ButtonOfKey(int key) const {
    // Shared by key down and key up, so that a release reaches the same button as its press.
    switch (key) {
    case c_key_return:
        return m_ok;
    case c_key_escape:
        return m_cancel;
    case c_key_delete:
        return m_clear;
    default:
        return nullptr;
    }
}

void CDialogPlaybackAssignment::OnKeyDown(int key, bool& handled) {
    handled = true;
    if (CAreaButtonSoft* button = ButtonOfKey(key)) {
        button->ClickDown();
    } else if ((key == c_key_down || key == c_key_up) && m_selection != nullptr) {
        // Only the two arrow keys get this far, so anything but down means up. They move the
        // shared selection, not a cursor of the grid.
        key == c_key_down ? m_selection->Next() : m_selection->Previous();
        // The engine's echo comes later: this scrolls to the list of now.
        GotoFirstSelected();
    }
}

void CDialogPlaybackAssignment::OnKeyUp(int key, bool& handled) {
    handled = true;
    if (CAreaButtonSoft* button = ButtonOfKey(key)) {
        button->ClickUp();
    }
}

void CDialogPlaybackAssignment::OnResize() {
    // m_ok is the last control the constructor makes, so once it is set the others exist too. An
    // earlier resize can be skipped because the constructor ends with its own call.
    if (m_ok == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    CRect column;
    column.Init(w - c_assignment_button_width, 0, c_assignment_button_width, h);
    ArrangeCaptionAndColumn(m_caption, column, c_assignment_slots, {m_clear, m_ok, m_cancel}, 1, c_assignment_vertical);
    const int left = static_cast<int>(m_caption->GetWidth()) + c_assignment_gap;
    // With a dialog 700 wide and a caption 30 wide, the button column starts at 600, left is 34
    // and the grid gets 600 - 4 - 34 = 562. The clamp to 0 comes before the cast, since a negative
    // width would become a huge unsigned one.
    m_grid->SetWidth(static_cast<unsigned>(std::max(0, column.GetLeft() - c_assignment_gap - left)));
    m_grid->SetHeight(static_cast<unsigned>(std::max(0, h - m_caption->GetTop())));
    Place(m_grid, left, m_caption->GetTop());
    CDialog::OnResize();
}
