/*
 * Edits the attribute values of one cue in a grid whose rows are the cuelist's targets and whose
 * columns, after the label column, are its attributes. While visible, the window follows item 0 of
 * the cue selection and observes that cue with its streams and changes; hiding lets go of them.
 * Buttons and double clicks open dialogs, and OnClose writes an accepted answer to the selected
 * rows through the cue's streams. Edits are not painted directly: the mirrors' notifications lead
 * back to UpdateObserver, which rebuilds lists or invalidates rows.
 */
#include "gui/screens/cue/WindowCue.h"

#include "app/App.h"
#include "app/Arg.h"
#include "base/NotifyCode.h"
#include "gui/screens/common/DialogSelectAttribute.h"
#include "gui/screens/common/ListParts.h"
#include "gui/screens/cue/AreaGridAttribute.h"
#include "gui/screens/palette/DialogSelectPalette.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueChange.h"
#include "proxy/cue/PrxCueStream.h"
#include "proxy/cue/PrxCueTarget.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersonality.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int c_window_cue_gap = 4;
// Holds two step buttons and the gap between them: 48 + 4 + 48 = 100.
constexpr int c_window_cue_right_width = 100;
constexpr int c_window_cue_step_width = 48;
constexpr unsigned c_window_cue_icon_size = 32;
constexpr TOrientation c_window_cue_vertical = 0;
constexpr CColour8 c_window_cue_red = CColour8(255, 0, 0, 255);

// Each button made here reports to OnChange, which tells them apart by the sender's pointer.
CAreaButtonSoft* WindowCueButton(CWindowCue* window) {
    return CListParts::AddButton<&CWindowCue::OnChange>(window);
}

// The listed mirror that is the subject, found without casting a stranger.
template <class T> T* WindowCueListed(const CSubjectList<T>& list, const CSubject* subject) {
    const auto found = list.GetSubjects().find(subject);
    return found == list.GetSubjects().end() ? nullptr : *found;
}

} // namespace

// A null root leaves the mirror pointers null, and their users test for that. m_values is built
// from m_options, so m_options has to be declared before it. The selections and the options are
// not observed yet; OnVisible does that when the window is shown.
CWindowCue::CWindowCue(CArea2* parent, CProxyLantara* root)
    : CListWindow(parent, false, 400u, 300u), m_root(root),
      m_palettes(root == nullptr ? nullptr : root->GetPaletteManager()),
      m_gobos(root == nullptr ? nullptr : root->GetGoboManager()),
      m_fixtures(root == nullptr ? nullptr : root->GetFixtureManager()),
      m_selection_fixture(root == nullptr ? nullptr : root->GetSelectionFixture()),
      m_selection_cue(root == nullptr ? nullptr : root->GetSelectionCue()),
      m_display(root == nullptr ? nullptr : root->GetDashboardDisplay()),
      m_options(root == nullptr ? nullptr : root->GetOptions()),
      m_values(this, root, m_options, {.intensity_fx_as_fx = true}) {
    m_class_name = "CWindowCue";
    SetColourBrush(CColour8(0, 0, 0, 255));
    m_grid = new CAreaGridAttribute(this, m_gobos, true);
    m_grid->SetOnGetCaption(this, AreaCallback<&CWindowCue::OnGetCaption>);
    m_grid->SetOnGetCell(this, AreaCallback<&CWindowCue::OnGetCell>);
    m_grid->SetOnDblClick(this, AreaCallback<&CWindowCue::OnDblClick>);
    m_grid->SetOnGetAttribute(this, AreaCallback<&CWindowCue::OnGetAttribute>);
    m_grid->SetOnGetArgument(this, AreaCallback<&CWindowCue::OnGetArgument>);
    // A changed selection comes in as OnChange with the grid as sender, which refreshes the edit
    // buttons.
    m_grid->SetOnRectChanged(this, AreaCallback<&CWindowCue::OnChange>);
    AddArea(m_grid, false);
    m_insert = WindowCueButton(this);
    m_delete = WindowCueButton(this);
    m_set_value = WindowCueButton(this);
    m_set_palette = WindowCueButton(this);
    m_close = WindowCueButton(this);
    m_previous = WindowCueButton(this);
    m_previous->SetIcon(CToolkitPages::i_glyph_man.Get("display", "left", c_window_cue_icon_size));
    m_next = WindowCueButton(this);
    m_next->SetIcon(CToolkitPages::i_glyph_man.Get("display", "right", c_window_cue_icon_size));
    m_streams = std::make_unique<CSubjectList<CPrxCueStream>>();
    m_changes = std::make_unique<CSubjectList<CPrxCueChange>>();
    // Called directly to give the buttons their first labels, before the options are observed.
    UpdateObserverOptions(ncAll);
    UpdateControls();
}

// Streams, changes, cue and shared mirrors must all forget this observer before its members are
// destroyed.
CWindowCue::~CWindowCue() {
    m_streams->Restart(this);
    m_changes->Restart(this);
    Observe(nullptr);
    CListParts::RemoveSubjects(*this, {m_options, m_selection_cue, m_selection_fixture});
}

const CSubjectList<CPrxCueStream>& CWindowCue::GetStreamList() const {
    return *m_streams;
}

const CSubjectList<CPrxCueChange>& CWindowCue::GetChangeList() const {
    return *m_changes;
}

// --- state ---

CPrxCuelist* CWindowCue::Cuelist() const {
    return m_cue == nullptr ? nullptr : m_cue->GetCuelist();
}

// Column 0 holds the labels, so grid column n is attribute n - 1 of the cuelist: column 3 is
// attribute 2. The label column, or having no cuelist, gives atParked, which callers treat as no
// attribute.
TAttribute CWindowCue::AttributeOfColumn(unsigned column) const {
    const CPrxCuelist* cuelist = Cuelist();
    return column == 0 || cuelist == nullptr ? atParked : cuelist->GetItemAttribute(column - 1);
}

// Takes a signed row because selection rectangles are signed; a negative one gives null instead of
// wrapping to a huge index.
CPrxCueStream* CWindowCue::StreamAt(int row) const {
    return m_cue == nullptr || row < 0 ? nullptr : m_cue->GetItem(static_cast<unsigned>(row));
}

// Finds the fixture by the target's label. Null means that the target or the fixture manager is
// absent, or that the lookup found no fixture for the label.
CPrxFixtureSub* CWindowCue::FixtureAt(unsigned row) const {
    const CPrxCuelist* cuelist = Cuelist();
    const CPrxCueTarget* target = cuelist == nullptr ? nullptr : cuelist->GetItemTarget(row);
    return target == nullptr || m_fixtures == nullptr ? nullptr : m_fixtures->GetItemAll(target->GetLabel());
}

// Changes just the cue pointer and its observation. The stream and change lists still belong to
// the old cue until Rebuild or a restart, so callers follow up with one of those or wait for the
// releases.
void CWindowCue::Observe(CPrxCue* cue) {
    if (m_cue != nullptr) {
        RemoveSubject(m_cue);
    }
    m_cue = cue;
    if (m_cue != nullptr) {
        AddSubject(m_cue);
    }
}

void CWindowCue::Rebuild() {
    // Both lists are emptied even without a cue, which is how a null cue clears them.
    m_streams->Restart(this);
    m_changes->Restart(this);
    if (m_cue != nullptr) {
        SubjectListBuildCueStream(this, m_streams.get(), m_cue);
        SubjectListBuildCueChange(this, m_changes.get(), m_cue);
    }
}

void CWindowCue::SetCue(CPrxCue* cue) {
    if (cue == m_cue) {
        return;
    }
    // Rebuild reads m_cue, so the new cue has to be in place first.
    Observe(cue);
    Rebuild();
    UpdateControls();
    m_grid->Invalidate();
}

void CWindowCue::UpdateControls() {
    const CRect& rect = m_grid->GetSelectionRect();
    const CPrxCuelist* cuelist = Cuelist();
    unsigned rows = 0;
    unsigned columns = 0;
    bool insert = false;
    bool remove = false;
    bool edit = false;
    if (m_cue != nullptr) {
        // Counts the cue's own attributes, while the columns and the insert limit go by the
        // cuelist's.
        remove = m_cue->GetCountAttribute() > 0;
        // Editing needs exactly one column, not the label column, and at least one row. A
        // selection at left 2, width 1 and height 5 qualifies; the same with width 2 does not.
        edit = rect.GetLeft() > 0 && rect.GetWidth() == 1 && rect.GetHeight() > 0;
        if (cuelist != nullptr) {
            rows = cuelist->GetCountTarget();
            // One more for the label column: 3 attributes make 4 columns.
            columns = cuelist->GetCountAttribute() + 1;
            insert = cuelist->GetCountAttribute() < c_max_attributes;
        }
    }
    // The grid accepts no more than c_max_rows, so further targets get no row.
    m_grid->SetRows(std::min(rows, CAreaGrid::c_max_rows));
    m_grid->SetColumns(columns);
    m_insert->SetEnabled(insert);
    m_delete->SetEnabled(remove);
    m_set_value->SetEnabled(edit);
    m_set_palette->SetEnabled(edit);
}

// --- observers ---

void CWindowCue::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    // The cue is compared first and the lists are searched next; a subject that matches nothing
    // falls through without effect.
    if (m_cue != nullptr && subject == static_cast<CSubject*>(m_cue)) {
        UpdateObserverCue(code);
    } else if (CPrxCueStream* stream = WindowCueListed(*m_streams, subject); stream != nullptr) {
        UpdateObserverCueStream(stream, code);
    } else if (CPrxCueChange* change = WindowCueListed(*m_changes, subject); change != nullptr) {
        UpdateObserverCueChange(change, code);
    } else if (subject == static_cast<CSubject*>(m_selection_cue)) {
        UpdateObserverSelectionCue(code);
    } else if (subject == static_cast<CSubject*>(m_selection_fixture)) {
        UpdateObserverSelectionFixture(code);
    } else if (subject == static_cast<CSubject*>(m_options)) {
        UpdateObserverOptions(code);
    }
}

void CWindowCue::UpdateObserverCue(unsigned code) {
    if (code == ncRelease) {
        // The released cue's streams and changes report their own release.
        Observe(nullptr);
        UpdateControls();
        m_grid->Invalidate();
        return;
    }
    if (code == ncAll || code == ncAttributeBase) {
        // The attributes may have changed, and with them the columns and the set of streams and
        // changes, so everything is renewed.
        Rebuild();
        UpdateControls();
        m_grid->Invalidate();
    }
}

void CWindowCue::UpdateObserverCueStream(CPrxCueStream* stream, unsigned code) {
    if (code == ncRelease) {
        m_streams->Remove(this, stream);
        return;
    }
    if (code != ncAll) {
        return;
    }
    // The stream may have gained or lost changes. The list spans the whole cue, so it is rebuilt
    // whole, while one row is enough to repaint.
    m_changes->Restart(this);
    SubjectListBuildCueChange(this, m_changes.get(), m_cue);
    UpdateControls();
    if (const int index = stream->GetIndex(); index >= 0) {
        m_grid->InvalidateRow(static_cast<unsigned>(index));
    }
}

void CWindowCue::UpdateObserverCueChange(CPrxCueChange* change, unsigned code) {
    // Takes the change off the list before it goes, so that no later lookup finds it.
    if (code == ncRelease) {
        m_changes->Remove(this, change);
        return;
    }
    if (code != ncAll && code != ncArgument && code != ncPaletteIndex && code != ncAttributeBase) {
        return;
    }
    if (const CPrxCueStream* stream = change->GetStream(); stream != nullptr) {
        // A change knows its stream and the stream's index is the grid row, so a new value
        // repaints a single row.
        if (const int index = stream->GetIndex(); index >= 0) {
            m_grid->InvalidateRow(static_cast<unsigned>(index));
        }
    }
}

void CWindowCue::UpdateObserverSelectionCue(unsigned code) {
    // An emptied selection reports only ncList: the cue shown stays.
    if (code != ncAll) {
        return;
    }
    CPrxCue* cue = m_selection_cue->GetItem(0);
    // Skips the rebuild when the selection reports again with the same first cue.
    if (cue != m_cue) {
        SetCue(cue);
    }
}

void CWindowCue::UpdateObserverSelectionFixture(unsigned code) {
    // No list or count depends on the fixture selection, so repainting is enough.
    if (code == ncAll || code == ncList) {
        m_grid->Invalidate();
    }
}

void CWindowCue::UpdateObserverOptions(unsigned code) {
    if (code != ncAll && code != ncLanguage) {
        return;
    }
    CListParts::SetLabels({{m_insert, "Insert"},
                           {m_delete, "Delete"},
                           {m_set_value, "Set Value"},
                           {m_set_palette, "Set Palette"},
                           {m_close, "Close"}});
}

// --- handlers ---

void CWindowCue::OnChange(CArea2* sender) {
    // The grid and the close button come before the cue test, because they must work with no cue
    // shown.
    if (sender == m_grid) {
        UpdateControls();
        return;
    }
    if (sender == m_close) {
        CloseWindow(m_display);
        return;
    }
    // The branches below use m_cue and StepCue also uses m_selection_cue, neither testing again.
    if (m_cue == nullptr || m_selection_cue == nullptr) {
        return;
    }
    if (sender == m_insert) {
        m_dialog_insert = new CDialogSelectAttribute(this);
        AddPopup(m_dialog_insert, false);
    } else if (sender == m_delete) {
        m_dialog_delete = new CDialogSelectAttribute(this);
        // Offers the attributes of this cue, since others have nothing to remove.
        m_dialog_delete->SetList(m_cue->GetListAttribute());
        AddPopup(m_dialog_delete, false);
    } else if (sender == m_set_value) {
        SetValue();
    } else if (sender == m_set_palette) {
        SetPalette();
    } else if (sender == m_previous || sender == m_next) {
        StepCue(sender == m_next);
    }
}

// Wraps at both ends. With 5 cues, forward goes from index 3 to 4 and from 4 to 0, backward from 1
// to 0 and from 0 to 4. The caller has made sure of m_cue and m_selection_cue.
void CWindowCue::StepCue(bool forward) {
    const CPrxCuelist* cuelist = Cuelist();
    const int index = m_cue->GetIndex();
    if (cuelist == nullptr || index < 0) {
        return;
    }
    const int count = static_cast<int>(cuelist->GetCountCue());
    int target = 0;
    if (forward) {
        target = index < count - 1 ? index + 1 : 0;
    } else {
        target = (index < 1 ? count : index) - 1;
    }
    // An empty cuelist gives -1 when stepping back, which selects nothing.
    if (CPrxCue* cue = target < 0 ? nullptr : cuelist->GetItemCue(static_cast<unsigned>(target)); cue != nullptr) {
        // Changes the shared selection and not the window; the new cue is shown once the selection
        // reports ncAll.
        m_selection_cue->Set(cue);
    }
}

void CWindowCue::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    // The label column has no value to edit.
    if (grid == m_grid && column > 0) {
        SetValue(column, row);
    }
}

void CWindowCue::SetValue() {
    const CRect& rect = m_grid->GetSelectionRect();
    // Starts from the top row of the selection; the answer later goes to the whole selected
    // height.
    if (rect.GetWidth() == 1 && rect.GetHeight() > 0 && rect.GetLeft() >= 0 && rect.GetTop() >= 0) {
        SetValue(static_cast<unsigned>(rect.GetLeft()), static_cast<unsigned>(rect.GetTop()));
    }
}

void CWindowCue::SetValue(unsigned column, unsigned row) {
    if (column == 0 || m_cue == nullptr || Cuelist() == nullptr) {
        return;
    }
    CPrxCueStream* stream = StreamAt(static_cast<int>(row));
    if (stream == nullptr) {
        return;
    }
    const TAttribute attribute = AttributeOfColumn(column);
    CPrxCueChange* change = stream->GetItemByAttribute(attribute);
    CArg value = change != nullptr ? change->GetArgument() : CArg();
    // A cell without a change, or with one of unknown type, starts from the fixture's present
    // value, so the edit does not begin from nothing. If there is no fixture either, the value
    // stays unknown.
    if (value.GetType() == arUnknown) {
        if (const CPrxFixtureSub* sub = FixtureAt(row); sub != nullptr) {
            value = sub->GetAttribute(attribute);
        }
    }
    // Kept until the dialog closes, because ApplyDialog learns the popup but not the column it was
    // opened for.
    m_attribute = attribute;
    EditAttribute(change, attribute, value);
}

void CWindowCue::EditAttribute(CPrxCueChange* change, TAttribute attribute, const CArg& value) {
    (void)change;
    // A boolean for which nothing is opened is flipped and written at once: true becomes false.
    // Other types that Open declines are left as they are.
    if (!m_values.Open(attribute, value) && value.GetType() == arBool) {
        Set(m_attribute, CArg(!static_cast<bool>(value)));
    }
}

// Stricter than SetValue: the top selected row must already hold a change for the attribute, since
// the dialog starts from that change's palette.
void CWindowCue::SetPalette() {
    const CRect& rect = m_grid->GetSelectionRect();
    if (m_cue == nullptr || Cuelist() == nullptr || rect.GetWidth() != 1 || rect.GetHeight() == 0 ||
        rect.GetLeft() <= 0) {
        return;
    }
    m_attribute = AttributeOfColumn(static_cast<unsigned>(rect.GetLeft()));
    const CPrxCueStream* stream = StreamAt(rect.GetTop());
    const CPrxCueChange* change = stream == nullptr ? nullptr : stream->GetItemByAttribute(m_attribute);
    if (change == nullptr) {
        return;
    }
    const int index = change->GetPaletteIndex();
    m_dialog_palette = new CDialogSelectPalette(this, m_root);
    // A negative index means the change uses no palette, so the dialog starts with none chosen.
    m_dialog_palette->Set(index < 0 || m_palettes == nullptr ? nullptr
                                                             : m_palettes->GetItem(static_cast<unsigned>(index)));
    AddPopup(m_dialog_palette, false);
}

// Writes to the rows selected at this moment, not those selected when the dialog opened. Top 2 and
// height 3 write rows 2, 3 and 4; rows without a stream are skipped and an empty selection writes
// nothing.
void CWindowCue::Set(TAttribute attribute, const CArg& value) {
    const CRect& rect = m_grid->GetSelectionRect();
    if (m_cue == nullptr) {
        return;
    }
    for (int row = rect.GetTop(); row < rect.GetTop() + static_cast<int>(rect.GetHeight()); ++row) {
        if (CPrxCueStream* stream = StreamAt(row); stream != nullptr) {
            stream->Add(attribute, value);
        }
    }
}

void CWindowCue::Set(TAttribute attribute, const CPrxPalette* palette) {
    const CRect& rect = m_grid->GetSelectionRect();
    // Accepting the palette dialog with nothing chosen arrives here as null and changes nothing.
    if (m_cue == nullptr || palette == nullptr) {
        return;
    }
    for (int row = rect.GetTop(); row < rect.GetTop() + static_cast<int>(rect.GetHeight()); ++row) {
        if (CPrxCueStream* stream = StreamAt(row); stream != nullptr) {
            stream->Add(attribute, palette);
        }
    }
}

// --- dialogs ---

void CWindowCue::ApplyDialog(CArea2* popup) {
    // The value dialogs are asked first; an empty optional means the popup is not one of them, and
    // it is then matched against the other three.
    if (const std::optional<CArg> value = m_values.ValueOf(popup)) {
        Set(m_attribute, *value);
    } else if (popup == m_dialog_insert) {
        // The cue may have gone while the dialog was open, so it is tested again; atParked means
        // no attribute was picked.
        if (const TAttribute attribute = m_dialog_insert->GetAttribute(); m_cue != nullptr && attribute != atParked) {
            m_cue->Add(attribute);
        }
    } else if (popup == m_dialog_delete) {
        if (const TAttribute attribute = m_dialog_delete->GetAttribute(); m_cue != nullptr && attribute != atParked) {
            m_cue->Remove(attribute);
        }
    } else if (popup == m_dialog_palette) {
        Set(m_attribute, m_dialog_palette->Get());
    }
}

void CWindowCue::OnClose(CArea2* popup, TModalResult result) {
    if (popup == nullptr) {
        return;
    }
    // Any other result discards the input, but the pointers below are cleared either way.
    if (result == mrOk) {
        ApplyDialog(popup);
    }
    // Must follow ApplyDialog, which recognises the popup by these pointers.
    CListParts::Forget(popup, m_dialog_insert, m_dialog_delete, m_dialog_palette);
    m_values.Forget(popup);
}

// --- clipboard ---

void CWindowCue::Copy() {
    if (g_clipboard == nullptr || m_cue == nullptr) {
        return;
    }
    // The old contents go even if the selection turns out to hold no change, which leaves the
    // clipboard empty.
    g_clipboard->Clear();
    if (Cuelist() == nullptr) {
        return;
    }
    const CRect& rect = m_grid->GetSelectionRect();
    // Adds clips row by row and from left to right within a row. Pasting depends on this order, as
    // it takes the first match.
    for (int row = rect.GetTop(); row < rect.GetTop() + static_cast<int>(rect.GetHeight()); ++row) {
        const CPrxCueStream* stream = StreamAt(row);
        if (stream == nullptr) {
            continue;
        }
        for (int column = rect.GetLeft(); column < rect.GetLeft() + static_cast<int>(rect.GetWidth()); ++column) {
            // A negative column must not reach the cast to unsigned.
            const TAttribute attribute = column < 0 ? atParked : AttributeOfColumn(static_cast<unsigned>(column));
            if (const CPrxCueChange* change = stream->GetItemByAttribute(attribute); change != nullptr) {
                CPrxClip clip;
                clip = *change;
                g_clipboard->Add(clip);
            }
        }
    }
}

void CWindowCue::Paste() {
    if (m_cue == nullptr || Cuelist() == nullptr) {
        return;
    }
    const CRect& rect = m_grid->GetSelectionRect();
    for (int row = rect.GetTop(); row < rect.GetTop() + static_cast<int>(rect.GetHeight()); ++row) {
        CPrxCueStream* stream = StreamAt(row);
        if (stream == nullptr) {
            continue;
        }
        for (int column = rect.GetLeft(); column < rect.GetLeft() + static_cast<int>(rect.GetWidth()); ++column) {
            const TAttribute attribute = column < 0 ? atParked : AttributeOfColumn(static_cast<unsigned>(column));
            // Pasting replaces values and does not create them: a cell that holds no change yet is
            // passed over.
            if (attribute == atParked || stream->GetItemByAttribute(attribute) == nullptr) {
                continue;
            }
            CPrxClipCueChange clip;
            int palette = -1;
            // A clip of the same attribute wins; failing that, a palette from the clipboard is
            // applied, whatever attribute it was copied from.
            if (GetClipFromClipboard(clip, attribute)) {
                stream->Add(clip);
            } else if (GetPaletteFromClipboard(palette) && m_palettes != nullptr) {
                // A palette index that names no palette is skipped.
                if (const CPrxPalette* found = m_palettes->GetItem(static_cast<unsigned>(palette)); found != nullptr) {
                    stream->Add(attribute, found);
                }
            }
        }
    }
}

// Returns the first change clip of the attribute, without regard to the row it came from. After
// copying 10, 20 and 30 from three rows of one column, each pasted row of that column gets 10.
bool CWindowCue::GetClipFromClipboard(CPrxClipCueChange& clip, TAttribute attribute) const {
    if (g_clipboard == nullptr) {
        return false;
    }
    for (unsigned i = 0; i < g_clipboard->GetCount(); ++i) {
        const CPrxClip item = g_clipboard->GetItem(i);
        if (item.GetType() == ctChange && item.GetChange().GetAttribute() == attribute) {
            clip = item.GetChange();
            return true;
        }
    }
    return false;
}

// Finds the first change clip that uses a palette. The index is written only on success and is
// then 0 or more, so the caller may cast it to unsigned.
bool CWindowCue::GetPaletteFromClipboard(int& index) const {
    if (g_clipboard == nullptr) {
        return false;
    }
    for (unsigned i = 0; i < g_clipboard->GetCount(); ++i) {
        const CPrxClip item = g_clipboard->GetItem(i);
        if (item.GetType() == ctChange && item.GetChange().GetPaletteIndex() >= 0) {
            index = item.GetChange().GetPaletteIndex();
            return true;
        }
    }
    return false;
}

void CWindowCue::OnUserEvent(int event, bool& handled) {
    // Leaves the event unhandled when there is no clipboard or cue, so others may still take it.
    if (handled || g_clipboard == nullptr || m_cue == nullptr) {
        return;
    }
    switch (event) {
    case c_event_cut:
    case c_event_copy:
        // Cut removes nothing: a cue change is taken out by deleting its
        // attribute.
        Copy();
        handled = true;
        break;
    case c_event_paste:
        Paste();
        handled = true;
        break;
    default:
        break;
    }
}

// --- grid ---

void CWindowCue::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (grid != m_grid || m_cue == nullptr) {
        return;
    }
    if (column == 0) {
        // The index counts from 0 and the caption from 1, so the first cue reads "CUE 1".
        caption = "CUE " + std::to_string(m_cue->GetIndex() + 1);
    } else if (Cuelist() != nullptr) {
        caption = AttributeToString(AttributeOfColumn(column));
    }
}

void CWindowCue::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                           bool& highlighted, std::vector<COrvelImage>& icons) const {
    (void)highlighted;
    const CPrxCuelist* cuelist = Cuelist();
    const CPrxCueTarget* target = cuelist == nullptr ? nullptr : cuelist->GetItemTarget(row);
    if (grid != m_grid || target == nullptr) {
        return;
    }
    colour = m_colour_pen;
    // Attribute cells get just the pen colour here; their values come through OnGetArgument.
    if (column != 0) {
        return;
    }
    text = target->GetLabel();
    const CPrxFixtureSub* sub = FixtureAt(row);
    if (sub == nullptr) {
        // Red marks a target whose label leads to no fixture; it also gets no class icon, as there
        // is no personality to read.
        colour = c_window_cue_red;
        return;
    }
    icons.push_back(CToolkitPages::i_glyph_man.Get("class", FixtureClassToString(sub->GetPersonality().GetClass()),
                                                   c_window_cue_icon_size));
}

void CWindowCue::OnGetAttribute(CArea2* grid, unsigned column, TAttribute& attribute) const {
    const CPrxCuelist* cuelist = Cuelist();
    // With 3 attributes, columns 1 to 3 map to attributes 0 to 2. Outside that range the caller's
    // attribute is left alone.
    if (grid == m_grid && cuelist != nullptr && column >= 1 && column <= cuelist->GetCountAttribute()) {
        attribute = cuelist->GetItemAttribute(column - 1);
    }
}

void CWindowCue::OnGetArgument(CArea2* grid, unsigned column, unsigned row, TAttribute& attribute, CArg& value,
                               bool& selected, CPrxPersonality& personality, int& palette) const {
    (void)selected;
    if (grid != m_grid || m_cue == nullptr) {
        return;
    }
    attribute = AttributeOfColumn(column);
    // Without a fixture the caller's personality stays as passed in, but the value below is still
    // filled.
    if (const CPrxFixtureSub* sub = FixtureAt(row); sub != nullptr) {
        personality = sub->GetPersonality();
    }
    const CPrxCueStream* stream = StreamAt(static_cast<int>(row));
    if (const CPrxCueChange* change = stream == nullptr ? nullptr : stream->GetItemByAttribute(attribute);
        change != nullptr) {
        value = change->GetArgument();
        // Shifted by one so that 0 can mean no palette: index -1 gives 0 and index 0 gives 1.
        palette = change->GetPaletteIndex() + 1;
    }
}

// --- wrappers ---

// --- keys, layout, visibility ---

CAreaButtonSoft* CWindowCue::ButtonOfKey(int key) const {
    return CListParts::ButtonOfKey({{c_key_escape, m_close},
                                    {c_key_delete, m_delete},
                                    {c_key_insert, m_insert},
                                    {c_key_right, m_next},
                                    {c_key_left, m_previous}},
                                   key);
}

void CWindowCue::OnResize() {
    // The constructor makes this button after the grid and the other buttons, so once it exists
    // they can all be laid out.
    if (m_next == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_window_cue_gap;
    CRect column;
    column.Init(w - c_window_cue_right_width, 0, c_window_cue_right_width, h);
    ArrangeControls({m_previous, m_insert, m_delete, m_set_value, m_set_palette, m_close}, column, gap,
                    c_window_cue_vertical);
    // The two step buttons share the top cell.
    CRect cell = m_previous->GetRect();
    // Narrows the previous button from the full column to 48 and keeps the row's top and height,
    // which the next button then takes over at the right edge.
    cell.Init(cell.GetLeft(), cell.GetTop(), c_window_cue_step_width, static_cast<int>(cell.GetHeight()));
    m_previous->SetRect(cell);
    cell.Init(w - c_window_cue_step_width, cell.GetTop(), c_window_cue_step_width, static_cast<int>(cell.GetHeight()));
    m_next->SetRect(cell);
    CRect grid;
    // The grid takes what is left of the buttons; the clamp keeps its width from going negative in
    // a very narrow window.
    grid.Init(0, 0, std::max(0, m_delete->GetLeft() - gap), h);
    m_grid->SetRect(grid);
}

void CWindowCue::OnVisible() {
    const std::vector<CSubject*> watched = {m_selection_cue, m_selection_fixture, m_options};
    if (GetVisible()) {
        // The selection may have moved while the window was hidden, so the cue is read anew. This
        // has to come before Rebuild, which lists the streams and changes of m_cue.
        Observe(m_selection_cue == nullptr ? nullptr : m_selection_cue->GetItem(0));
        CListParts::AddSubjects(*this, watched);
        Rebuild();
        UpdateControls();
        m_grid->Invalidate();
        // A language change made while hidden was not reported here, so the labels are set again.
        UpdateObserverOptions(ncAll);
        UpdateControls();
        return;
    }
    CListParts::RemoveSubjects(*this, watched);
    // Hidden, the cue is never read: no pointer to a cue that may go.
    Observe(nullptr);
    m_streams->Restart(this);
    m_changes->Restart(this);
    // A dialog left open edits nothing once the window is hidden.
    if (GetPopup() != nullptr) {
        // Comes after the cue is dropped, so that even an accepted result finds m_cue null and
        // writes nothing.
        ClosePopup();
    }
}
