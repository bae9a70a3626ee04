/*
 * Edits one palette in a grid with a row per fixture and a column per attribute, after a first
 * column of fixture names. While visible, the window follows the first palette of the palette
 * selection; SetPalette, Observe and Rebuild keep the palette, its streams and its changes
 * observed together. Buttons, keys and double clicks open dialogs, and OnClose writes an accepted
 * result to the palette. The palette's notices then bring the edit back into the grid. Hiding the
 * window drops the palette and closes an open dialog.
 */
#include "gui/screens/palette/WindowPalette.h"

#include "app/App.h"
#include "app/Arg.h"
#include "base/NotifyCode.h"
#include "engine/programmer/BasePalette.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/common/DialogSelectAttribute.h"
#include "gui/screens/common/DialogSelectFixture.h"
#include "gui/screens/common/ListParts.h"
#include "gui/screens/cue/AreaGridAttribute.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersonality.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteChange.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxPaletteStream.h"
#include "proxy/programmer/PrxSelectionPalette.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int c_window_palette_gap = 4;
constexpr int c_window_palette_button_width = 100;
constexpr unsigned c_window_palette_icon_size = 32;
constexpr TOrientation c_window_palette_vertical = 0;
constexpr CColour8 c_window_palette_red = CColour8(255, 0, 0, 255);
constexpr CColour8 c_window_palette_green = CColour8(0, 255, 0, 255);

// The buttons made here share OnChange as their click handler, which compares the sender with the
// members.
CAreaButtonSoft* WindowPaletteButton(CWindowPalette* window) {
    return CListParts::AddButton<&CWindowPalette::OnChange>(window);
}

// The listed mirror that is the subject, found without casting a stranger.
template <class T> T* WindowPaletteListed(const CSubjectList<T>& list, const CSubject* subject) {
    // The lookup compares addresses, so a subject of another type is simply not found. A match
    // returns the list's own typed pointer.
    const auto found = list.GetSubjects().find(subject);
    return found == list.GetSubjects().end() ? nullptr : *found;
}

} // namespace

// A null root leaves the proxy pointers null, and the window then stays empty. No subject is
// observed yet: OnVisible does that once the window is shown.
CWindowPalette::CWindowPalette(CArea2* parent, CProxyLantara* root)
    : CListWindow(parent, false, 400u, 300u), m_root(root),
      m_palettes(root == nullptr ? nullptr : root->GetPaletteManager()),
      m_display(root == nullptr ? nullptr : root->GetDashboardDisplay()),
      m_fixtures(root == nullptr ? nullptr : root->GetFixtureManager()),
      m_selection_fixture(root == nullptr ? nullptr : root->GetSelectionFixture()),
      m_selection_palette(root == nullptr ? nullptr : root->GetSelectionPalette()),
      m_gobos(root == nullptr ? nullptr : root->GetGoboManager()),
      m_options(root == nullptr ? nullptr : root->GetOptions()),
      m_values(this, root, m_options, {.fx_dialog = atShape}) {
    m_class_name = "CWindowPalette";
    SetColourBrush(CColour8(0, 0, 0, 255));
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetColourPen(c_window_palette_green);
    AddArea(m_caption, false);
    m_grid = new CAreaGridAttribute(this, m_gobos, true);
    m_grid->SetOnGetCaption(this, AreaCallback<&CWindowPalette::OnGetCaption>);
    m_grid->SetOnGetCell(this, AreaCallback<&CWindowPalette::OnGetCell>);
    m_grid->SetOnDblClick(this, AreaCallback<&CWindowPalette::OnDblClick>);
    m_grid->SetOnGetAttribute(this, AreaCallback<&CWindowPalette::OnGetAttribute>);
    m_grid->SetOnGetArgument(this, AreaCallback<&CWindowPalette::OnGetArgument>);
    m_grid->SetOnRectChanged(this, AreaCallback<&CWindowPalette::OnChange>);
    AddArea(m_grid, false);
    m_add_fixture = WindowPaletteButton(this);
    m_remove_fixture = WindowPaletteButton(this);
    m_remove_fixture->SetOnClickLong(this, AreaCallback<&CWindowPalette::OnLongClick>);
    m_add_attribute = WindowPaletteButton(this);
    m_delete = WindowPaletteButton(this);
    m_change = WindowPaletteButton(this);
    // Made last of the controls, since OnResize takes a set m_close as the sign that the others
    // exist.
    m_close = WindowPaletteButton(this);
    m_streams = std::make_unique<CSubjectList<CPrxPaletteStream>>();
    m_changes = std::make_unique<CSubjectList<CPrxPaletteChange>>();
    // The buttons have no text until this call; ncAll makes it set the labels as a change of
    // language would.
    UpdateObserverOptions(ncAll);
    UpdateControls();
}

CWindowPalette::~CWindowPalette() {
    // The observed objects can outlive the window, so it detaches from the streams, the changes,
    // the palette and the shared subjects before its members go.
    m_streams->Restart(this);
    m_changes->Restart(this);
    Observe(nullptr);
    CListParts::RemoveSubjects(*this, {m_options, m_selection_palette, m_selection_fixture, m_display});
}

const CSubjectList<CPrxPaletteStream>& CWindowPalette::GetStreamList() const {
    return *m_streams;
}

const CSubjectList<CPrxPaletteChange>& CWindowPalette::GetChangeList() const {
    return *m_changes;
}

// --- state ---

TAttribute CWindowPalette::AttributeOfColumn(unsigned column) const {
    // Column 0 names the fixtures, so the attributes start one column later: column 3 shows the
    // attribute at position 2. atParked stands for "no attribute" here and is tested as such by
    // the callers that write.
    return column == 0 || m_palette == nullptr ? atParked : m_palette->GetItemAttribute(column - 1);
}

CPrxPaletteStream* CWindowPalette::StreamAt(int row) const {
    // A grid row is the stream's position in the palette. A negative row is turned away before the
    // cast, which would make it a huge position.
    return m_palette == nullptr || row < 0 ? nullptr : m_palette->GetItem(static_cast<unsigned>(row));
}

CPrxFixtureSub* CWindowPalette::FixtureAt(unsigned row) const {
    const CPrxPaletteStream* stream = StreamAt(static_cast<int>(row));
    // The stream's label is the key by which the fixture is found. The result is null when the
    // manager has no such fixture, and callers have to expect that.
    return stream == nullptr || m_fixtures == nullptr ? nullptr : m_fixtures->GetItemAll(stream->GetLabel());
}

// Switches the observed palette but leaves the streams and changes alone. A caller has to bring
// both lists in line, with Rebuild for a new palette or Restart for none.
void CWindowPalette::Observe(CPrxPalette* palette) {
    if (m_palette != nullptr) {
        RemoveSubject(m_palette);
    }
    m_palette = palette;
    if (m_palette != nullptr) {
        AddSubject(m_palette);
    }
}

void CWindowPalette::Rebuild() {
    // Both lists are built from the same palette, so a notice from a stream or a change can be
    // matched to its row.
    CPrxPalette::SubjectListBuild(m_palette, this, m_streams.get());
    CPrxPalette::SubjectListBuild(m_palette, this, m_changes.get());
}

void CWindowPalette::Refresh() {
    UpdateControls();
    m_grid->Invalidate();
}

void CWindowPalette::InvalidateRowOf(const CPrxPaletteStream* stream) {
    // A stream with a negative index has no row, so nothing is drawn for it.
    if (const int index = stream == nullptr ? -1 : stream->GetIndex(); index >= 0) {
        m_grid->InvalidateRow(static_cast<unsigned>(index));
    }
}

void CWindowPalette::SetPalette(CPrxPalette* palette) {
    // Calling this again with the shown palette costs nothing, but it also repaints nothing;
    // callers that need a repaint ask for it themselves.
    if (palette == m_palette) {
        return;
    }
    Observe(palette);
    Rebuild();
    Refresh();
}

void CWindowPalette::UpdateControls() {
    const CRect& rect = m_grid->GetSelectionRect();
    unsigned rows = 0;
    // Without a palette the grid keeps its fixture column and has no rows.
    unsigned columns = 1;
    bool have = m_palette != nullptr;
    unsigned streams = 0;
    unsigned attributes = 0;
    if (have) {
        rows = m_palette->GetCountFixture();
        attributes = m_palette->GetCountAttribute();
        // One column more than there are attributes, for the fixture names: two attributes and
        // five fixtures give three columns and five rows.
        columns = attributes + 1;
        streams = m_palette->GetCount();
    }
    // The grid takes at most c_max_rows rows; fixtures beyond that are not listed.
    m_grid->SetRows(std::min(rows, CAreaGrid::c_max_rows));
    m_grid->SetColumns(columns);
    // At c_max_stream streams the palette counts as full, and "Add Fixture" is disabled.
    m_add_fixture->SetEnabled(have && streams < static_cast<unsigned>(CBasePalette::c_max_stream));
    m_remove_fixture->SetEnabled(have && streams > 0);
    m_add_attribute->SetEnabled(have);
    m_delete->SetEnabled(have && attributes > 0);
    // "Change" edits a single attribute, so the selection has to be one column wide and lie right
    // of the fixture names. A selection with left 2, width 1 and height 3 enables it for three
    // fixtures.
    m_change->SetEnabled(have && rect.GetLeft() > 0 && rect.GetWidth() == 1 && rect.GetHeight() > 0);
    m_caption->SetLabel(have ? m_palette->GetLabel() : std::string(), false, true, true);
    m_caption->Invalidate();
}

// --- observers ---

void CWindowPalette::UpdateObserver(CSubject* subject, unsigned code) {
    // Proxy pointers may be null here. A null subject would compare equal to one of them below,
    // and its handler would then read through null.
    if (subject == nullptr) {
        return;
    }
    if (m_palette != nullptr && subject == static_cast<CSubject*>(m_palette)) {
        UpdateObserverPalette(code);
    } else if (CPrxPaletteStream* stream = WindowPaletteListed(*m_streams, subject); stream != nullptr) {
        UpdateObserverStream(stream, code);
    } else if (CPrxPaletteChange* change = WindowPaletteListed(*m_changes, subject); change != nullptr) {
        UpdateObserverChange(change, code);
    } else if (subject == static_cast<CSubject*>(m_selection_palette)) {
        UpdateObserverSelectionPalette(code);
    } else if (subject == static_cast<CSubject*>(m_selection_fixture)) {
        UpdateObserverSelectionFixture(code);
    } else if (subject == static_cast<CSubject*>(m_options)) {
        UpdateObserverOptions(code);
    } else if (subject == static_cast<CSubject*>(m_display)) {
        UpdateObserverDashboardDisplay(code);
    }
}

void CWindowPalette::UpdateObserverPalette(unsigned code) {
    if (code == ncRelease) {
        // The released palette's streams and changes report their own release.
        Observe(nullptr);
        // The palette is let go first, then its parts, and Refresh runs last, so it already finds
        // no palette and empties the grid.
        m_streams->Restart(this);
        m_changes->Restart(this);
        Refresh();
    } else if (code == ncAll || code == ncList) {
        Rebuild();
        Refresh();
    } else if (code == ncFixtureList || code == ncAttributeBase) {
        // The row and column counts are taken again, while the observed streams and changes are
        // kept as they are.
        Refresh();
    } else if (code == ncLabel) {
        UpdateControls();
    }
}

void CWindowPalette::UpdateObserverStream(CPrxPaletteStream* stream, unsigned code) {
    if (code == ncRelease) {
        m_streams->Remove(this, stream);
    } else if (code == ncAll || code == ncList) {
        // The stream may hold other change objects now. The list covers the whole palette, so it
        // is built again as a whole, while the repaint is limited to this stream's row.
        CPrxPalette::SubjectListBuild(m_palette, this, m_changes.get());
        UpdateControls();
        InvalidateRowOf(stream);
    } else if (code == ncLabel) {
        InvalidateRowOf(stream);
    }
}

void CWindowPalette::UpdateObserverChange(CPrxPaletteChange* change, unsigned code) {
    if (code == ncRelease) {
        m_changes->Remove(this, change);
    } else if (code == ncAll || code == ncArgument || code == ncAttributeBase) {
        // An edited value shows in one row, so the rest of the grid is not drawn again.
        InvalidateRowOf(change->GetStream());
    }
}

void CWindowPalette::UpdateObserverSelectionPalette(unsigned code) {
    if (code != ncAll) {
        return;
    }
    // With several palettes selected, the window shows the first.
    SetPalette(m_selection_palette->GetItem(0));
    // SetPalette returns early when the first palette is still the same, so the repaint is asked
    // for here.
    m_grid->Invalidate();
}

void CWindowPalette::UpdateObserverSelectionFixture(unsigned code) {
    if (code == ncAll || code == ncList) {
        m_grid->Invalidate();
    }
}

void CWindowPalette::UpdateObserverOptions(unsigned code) {
    if (code != ncAll && code != ncLanguage) {
        return;
    }
    CListParts::SetLabels({{m_add_fixture, "Add Fixture"},
                           {m_remove_fixture, "Remove Fixture"},
                           {m_add_attribute, "Add Attribute"},
                           {m_delete, "Delete"},
                           {m_change, "Change"},
                           {m_close, "Close"}});
}

void CWindowPalette::UpdateObserverDashboardDisplay(unsigned code) {
    // The display sends the same notice for different kinds of objects and names the kind;
    // requests for others are not for this window.
    if (code == ncRename && m_display->GetRenameObject() == "palette") {
        OpenRename();
    }
}

void CWindowPalette::OpenRename() {
    if (m_palette == nullptr || m_palettes == nullptr) {
        return;
    }
    // A rename dialog still open is closed and forgotten through OnClose.
    auto* dialog = new CDialogRename(this, m_palettes);
    dialog->SetPalette(m_palette);
    AddPopup(dialog, false);
    m_dialog_rename = dialog;
}

// --- handlers ---

void CWindowPalette::OnChange(CArea2* sender) {
    // Closing and selecting cells work without a palette, so both are handled before the test that
    // the other buttons need.
    if (sender == m_close) {
        CloseWindow(m_display);
        return;
    }
    if (sender == m_grid) {
        // A new selection rectangle can change whether "Change" is possible.
        UpdateControls();
        return;
    }
    if (m_palette == nullptr || m_selection_palette == nullptr) {
        return;
    }
    if (sender == m_add_attribute) {
        m_dialog_add = new CDialogSelectAttribute(this);
        AddPopup(m_dialog_add, false);
    } else if (sender == m_delete) {
        // Offers the palette's own attributes, where the dialog for adding is opened without such
        // a list.
        m_dialog_delete = new CDialogSelectAttribute(this, m_palette->GetListAttribute());
        AddPopup(m_dialog_delete, false);
    } else if (sender == m_add_fixture) {
        // The dialog's result is not read from the dialog itself: on "Ok", ApplyDialog takes the
        // fixtures from the shared fixture selection.
        m_dialog_fixture = new CDialogSelectFixture(this, m_root);
        AddPopup(m_dialog_fixture, false);
    } else if (sender == m_remove_fixture) {
        RemoveFixtures();
    } else if (sender == m_change) {
        const CRect& rect = m_grid->GetSelectionRect();
        // Tested again rather than relying on the button's state. The top row is checked here as
        // well because it is cast to unsigned. Editing starts from the top row's value, and a
        // value accepted in a dialog goes to the whole selection.
        if (rect.GetLeft() > 0 && rect.GetWidth() == 1 && rect.GetHeight() > 0 && rect.GetTop() >= 0) {
            SetValue(static_cast<unsigned>(rect.GetLeft()), static_cast<unsigned>(rect.GetTop()));
        }
    }
}

void CWindowPalette::OnLongClick(CArea2* sender) {
    if (sender == m_remove_fixture && m_palette != nullptr) {
        // A long press clears the whole palette, whatever is selected; a short click takes out the
        // selected rows.
        m_palette->Clear();
    }
}

void CWindowPalette::RemoveFixtures() {
    const CRect& rect = m_grid->GetSelectionRect();
    // Rows are removed when the selection starts in the fixture column. One that starts in an
    // attribute column is about values and removes nothing.
    if (rect.GetLeft() != 0 || rect.GetHeight() == 0) {
        return;
    }
    // Collected first and removed in one call: StreamAt goes by position, and removing inside the
    // loop could shift the rows still to come. A top of 2 and a height of 3 collect rows 2, 3 and
    // 4.
    std::vector<CPrxPaletteStream*> streams;
    for (int row = rect.GetTop(); row < rect.GetTop() + static_cast<int>(rect.GetHeight()); ++row) {
        if (CPrxPaletteStream* stream = StreamAt(row); stream != nullptr) {
            streams.push_back(stream);
        }
    }
    if (!streams.empty()) {
        m_palette->Remove(streams);
    }
}

void CWindowPalette::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    // The fixture column holds no value to edit.
    if (grid == m_grid && column > 0) {
        SetValue(column, row);
    }
}

void CWindowPalette::SetValue(unsigned column, unsigned row) {
    CPrxPaletteStream* stream = StreamAt(static_cast<int>(row));
    if (column == 0 || stream == nullptr) {
        return;
    }
    const TAttribute attribute = AttributeOfColumn(column);
    CPrxPaletteChange* change = stream->GetItemByAttribute(attribute);
    // The stream may have no entry for this attribute, and then there is nothing to edit.
    if (change == nullptr) {
        return;
    }
    CArg value = change->GetArgument();
    // An entry without a known value starts from what the fixture has at the moment, so the editor
    // gets a typed value where there is one.
    if (value.GetType() == arUnknown) {
        if (const CPrxFixtureSub* sub = FixtureAt(row); sub != nullptr) {
            value = sub->GetAttribute(attribute);
        }
    }
    // Kept until the dialog closes: ApplyDialog gets just the popup and takes the attribute from
    // here.
    m_attribute = attribute;
    EditAttribute(change, attribute, value);
}

void CWindowPalette::EditAttribute(CPrxPaletteChange* change, TAttribute attribute, const CArg& value) {
    // When no dialog opens for the value, a boolean is flipped on the spot: true is stored as
    // false. This touches the one change passed in, while a dialog's result goes to the selected
    // rows.
    if (change != nullptr && !m_values.Open(attribute, value) && value.GetType() == arBool) {
        change->SetArgument(CArg(!static_cast<bool>(value)));
    }
}

void CWindowPalette::Set(TAttribute attribute, const CArg& value) {
    const CRect& rect = m_grid->GetSelectionRect();
    if (m_palette == nullptr || attribute == atParked) {
        return;
    }
    // Writes to the rows of the current selection, whatever its columns are, since the attribute
    // is passed in. A top of 1 and a height of 2 reach rows 1 and 2; rows without a stream are
    // skipped.
    for (int row = rect.GetTop(); row < rect.GetTop() + static_cast<int>(rect.GetHeight()); ++row) {
        if (CPrxPaletteStream* stream = StreamAt(row); stream != nullptr) {
            stream->Add(attribute, value);
        }
    }
}

// --- dialogs ---

void CWindowPalette::ApplyDialog(CArea2* popup) {
    // The value dialogs are asked first. An empty answer means the popup gave no value, and it is
    // then compared with the window's own dialogs.
    if (const std::optional<CArg> value = m_values.ValueOf(popup)) {
        Set(m_attribute, *value);
    } else if (popup == m_dialog_add) {
        // 60 is "nothing picked": added, it would be a junk change in every stream.
        if (const TAttribute attribute = m_dialog_add->GetAttribute(); m_palette != nullptr && attribute != atParked) {
            m_palette->Add(attribute);
        }
    } else if (popup == m_dialog_delete) {
        // With atParked nothing was picked, and the palette stays as it is.
        if (const TAttribute attribute = m_dialog_delete->GetAttribute();
            m_palette != nullptr && attribute != atParked) {
            m_palette->Remove(attribute);
        }
    } else if (popup == m_dialog_fixture) {
        // The palette is tested again in these branches because it may have been released while
        // the dialog was open.
        if (m_palette != nullptr && m_selection_fixture != nullptr) {
            m_palette->Add(m_selection_fixture->GetList());
        }
    }
}

void CWindowPalette::OnClose(CArea2* popup, TModalResult result) {
    if (popup == nullptr) {
        return;
    }
    if (result == mrOk) {
        // Applied before the pointers are forgotten, since ApplyDialog recognises the popup by
        // comparing it with them.
        ApplyDialog(popup);
    }
    // Done whatever the result, so that a cancelled dialog leaves no pointer behind either.
    CListParts::Forget(popup, m_dialog_add, m_dialog_delete, m_dialog_fixture, m_dialog_rename);
    m_values.Forget(popup);
}

// --- grid ---

void CWindowPalette::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (grid != m_grid || m_palette == nullptr) {
        return;
    }
    if (column == 0) {
        // The first column is headed by the palette's name, the others by their attribute.
        caption = m_palette->GetLabel();
    } else {
        caption = AttributeToString(AttributeOfColumn(column));
    }
}

void CWindowPalette::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                               bool& highlighted, std::vector<COrvelImage>& icons) const {
    (void)highlighted;
    const CPrxPaletteStream* stream = StreamAt(static_cast<int>(row));
    if (grid != m_grid || stream == nullptr) {
        return;
    }
    colour = m_colour_pen;
    // Attribute cells get no text here; their values reach the grid through OnGetArgument.
    if (column != 0) {
        return;
    }
    text = stream->GetLabel();
    const CPrxFixtureSub* sub = FixtureAt(row);
    // The palette can store a fixture the manager doesn't know. Its label is then shown in red and
    // without a class glyph, as there is no personality to take the class from.
    if (sub == nullptr) {
        colour = c_window_palette_red;
        return;
    }
    icons.push_back(CToolkitPages::i_glyph_man.Get("class", FixtureClassToString(sub->GetPersonality().GetClass()),
                                                   c_window_palette_icon_size));
}

void CWindowPalette::OnGetAttribute(CArea2* grid, unsigned column, TAttribute& attribute) const {
    // For the fixture column the attribute stays as the grid passed it in.
    if (grid == m_grid && column >= 1 && m_palette != nullptr) {
        attribute = AttributeOfColumn(column);
    }
}

void CWindowPalette::OnGetArgument(CArea2* grid, unsigned column, unsigned row, TAttribute& attribute, CArg& value,
                                   bool& selected, CPrxPersonality& personality, int& palette) const {
    (void)selected;
    (void)palette;
    if (grid != m_grid || m_palette == nullptr) {
        return;
    }
    // Set before the column test, so the fixture column gets the personality too. For an unknown
    // fixture the grid's own value stays.
    if (const CPrxFixtureSub* sub = FixtureAt(row); sub != nullptr) {
        personality = sub->GetPersonality();
    }
    if (column == 0) {
        return;
    }
    attribute = AttributeOfColumn(column);
    const CPrxPaletteStream* stream = StreamAt(static_cast<int>(row));
    // The value stays untouched when the stream has no entry for the attribute, so the grid can
    // tell an empty cell by its own default.
    if (const CPrxPaletteChange* change = stream == nullptr ? nullptr : stream->GetItemByAttribute(attribute);
        change != nullptr) {
        value = change->GetArgument();
    }
}

// --- keys, layout, visibility ---

CAreaButtonSoft* CWindowPalette::ButtonOfKey(int key) const {
    return CListParts::ButtonOfKey({{c_key_escape, m_close}, {c_key_delete, m_delete}, {c_key_insert, m_add_attribute}},
                                   key);
}

void CWindowPalette::OnResize() {
    // A resize can come before the buttons exist, and there is nothing to arrange then.
    if (m_close == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_window_palette_gap;
    CRect bar;
    // The caption keeps its width and is stretched to the full height at the left edge.
    bar.Init(0, 0, static_cast<int>(m_caption->GetWidth()), h);
    m_caption->SetRect(bar);
    const int left = static_cast<int>(m_caption->GetWidth()) + gap;
    CRect column;
    column.Init(left, 0, c_window_palette_button_width, h);
    // The third slot stays empty.
    ArrangeControls({m_add_fixture, m_remove_fixture, nullptr, m_add_attribute, m_delete, m_change, m_close}, column,
                    gap, c_window_palette_vertical);
    // Caption, buttons and grid stand side by side. With a caption 24 wide, the buttons start at
    // 28 and the grid at 28 + 100 + 4 = 132, which leaves 268 in a window of 400.
    const int grid_left = left + c_window_palette_button_width + gap;
    // Read after the buttons are arranged, so that the grid starts level with the first one.
    const int top = m_add_fixture->GetTop();
    CRect grid;
    // In a window too small for the grid, its size stops at 0 instead of turning negative.
    grid.Init(grid_left, top, std::max(0, w - grid_left), std::max(0, h - top));
    m_grid->SetRect(grid);
}

void CWindowPalette::OnVisible() {
    const std::vector<CSubject*> watched = {m_selection_palette, m_selection_fixture, m_options, m_display};
    if (GetVisible()) {
        CListParts::AddSubjects(*this, watched);
        // A hidden window gets no selection notices, so the current selection is read when it is
        // shown.
        SetPalette(m_selection_palette == nullptr ? nullptr : m_selection_palette->GetItem(0));
        // The language may have changed while the options were not observed.
        UpdateObserverOptions(ncAll);
        // SetPalette skips its own update when the palette is the same, for example when there is
        // still none.
        UpdateControls();
        return;
    }
    CListParts::RemoveSubjects(*this, watched);
    // Hidden, the palette is never read: no pointer to a palette that may go.
    if (m_palette != nullptr) {
        Observe(nullptr);
        // Both lists belong to the palette just dropped and must not keep its streams and changes
        // observed.
        m_streams->Restart(this);
        m_changes->Restart(this);
        Refresh();
    }
    // A dialog left open edits nothing once the window is hidden.
    if (GetPopup() != nullptr) {
        // Closing comes after the palette is dropped, so the tests for a null palette hold back a
        // late result.
        ClosePopup();
    }
}
