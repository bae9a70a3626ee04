/*
 * Lists the universes in a grid and edits the selected rows through buttons, popup dialogs and the
 * clipboard. A grid row is the universe's position in the manager, so the selection rectangle
 * leads straight to the universes. Edit opens the dialog that fits the selected column, and
 * OnClose applies its result to the rows selected at that moment. Changes are sent to the universe
 * mirrors, and notifications come back through UpdateObserver, which rebuilds the observed lists
 * or repaints. OnVisible starts and ends that observation.
 */
#include "gui/screens/patch/WindowUniverse.h"

#include "app/App.h"
#include "base/Connection.h"
#include "base/NotifyCode.h"
#include "engine/universe/BaseUniverseManager.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/common/ListParts.h"
#include "gui/screens/patch/DialogArtNet.h"
#include "gui/screens/patch/DialogConnection.h"
#include "gui/screens/patch/DialogSAcn.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/device/PrxCore.h"
#include "proxy/device/PrxCoreManager.h"
#include "proxy/network/PrxUniverse.h"
#include "proxy/network/PrxUniverseManager.h"

#include <algorithm>

namespace {

constexpr int c_universe_gap = 4;
constexpr unsigned c_universe_slot_gap = 3;
constexpr int c_universe_left_width = 100;
// The left column is cut into nine slots: Add, Remove and Change take the first three, the two
// arrows share the last, and those between stay empty.
constexpr unsigned c_universe_slots = 9;
constexpr unsigned c_universe_icon_size = 32;
constexpr TOrientation c_universe_vertical = 0;
// The highest universe number sACN allows for data; ApplysAcn hands out no number above it.
constexpr unsigned c_universe_max_sacn = 63999;

struct SUniverseColumn {
    const char* caption;
    // False for captions that are shown as written and skip CApp::Translate.
    bool translated;
    unsigned width;
};

// Width 0: the column takes what the others leave.
constexpr SUniverseColumn c_universe_columns[CWindowUniverse::c_columns] = {
    {"#", false, 20},      {"Label", true, 0},      {"Master", true, 50},
    {"Outlet", true, 150}, {"Art-Net", false, 150}, {"sACN", false, 150},
};

CAreaButtonSoft* UniverseButton(CWindowUniverse* window) {
    return CListParts::AddButton<&CWindowUniverse::OnChange>(window);
}

// Turns the bare subject of a notification into the typed entry of the list, or null when the list
// doesn't hold it, so the caller needs no downcast.
template <class T> T* UniverseListed(const CSubjectList<T>& list, const CSubject* subject) {
    const auto found = list.GetSubjects().find(subject);
    return found == list.GetSubjects().end() ? nullptr : *found;
}

} // namespace

// A null root leaves the manager, cores and options null; the window then counts no universes and
// its Add, Remove and Change buttons stay disabled.
CWindowUniverse::CWindowUniverse(CArea2* parent, CProxyLantara* root)
    : CListWindow(parent, 400u, 300u), m_root(root), m_manager(root == nullptr ? nullptr : root->GetUniverseManager()),
      m_cores(root == nullptr ? nullptr : root->GetCoreManager()),
      m_options(root == nullptr ? nullptr : root->GetOptions()),
      m_universes(std::make_unique<CSubjectList<CPrxUniverse>>(c_list_capacity)),
      m_cores_list(std::make_unique<CSubjectList<CPrxCore>>(c_list_capacity)) {
    m_class_name = "CWindowUniverse";
    m_grid = new CAreaGrid(this, true, true);
    m_grid->SetOnGetCaption(this, AreaCallback<&CWindowUniverse::OnGetCaption>);
    m_grid->SetOnGetCell(this, AreaCallback<&CWindowUniverse::OnGetCell>);
    m_grid->SetOnDblClick(this, AreaCallback<&CWindowUniverse::OnDblClick>);
    m_grid->SetOnRectChanged(this, AreaCallback<&CWindowUniverse::OnRectChanged>);
    // OnResize sets each column's width itself.
    m_grid->SetAutoWidth(false);
    m_grid->SetColumns(c_columns);
    AddArea(m_grid, false);
    m_add = UniverseButton(this);
    m_remove = UniverseButton(this);
    m_remove->SetOnClickLong(this, AreaCallback<&CWindowUniverse::OnLongClick>);
    m_change = UniverseButton(this);
    m_up = UniverseButton(this);
    m_down = UniverseButton(this);
    CListParts::SetArrows(m_up, m_down, c_universe_icon_size);
    UpdateControls();
}

// Does the same release as hiding, for a window destroyed while it is still shown: a subject that
// kept it as observer would notify a dead object.
CWindowUniverse::~CWindowUniverse() {
    m_universes->Restart(this);
    m_cores_list->Restart(this);
    CListParts::RemoveSubjects(*this, {m_manager, m_cores, m_options});
}

const CSubjectList<CPrxUniverse>& CWindowUniverse::GetUniverseList() const {
    return *m_universes;
}

const CSubjectList<CPrxCore>& CWindowUniverse::GetCoreList() const {
    return *m_cores_list;
}

// --- selection ---

CRect CWindowUniverse::Selection() const {
    // Counted in grid cells, not pixels: left and width are columns, top and height are rows.
    return m_grid->GetSelectionRect().Absolute();
}

// Gives the universe whose values preset the dialogs. It is null for an empty selection, for one
// that starts above row 0, and for a row past the end of the list.
CPrxUniverse* CWindowUniverse::TopUniverse() const {
    const CRect rect = Selection();
    if (m_manager == nullptr || rect.GetWidth() <= 0 || rect.GetHeight() <= 0 || rect.GetTop() < 0) {
        return nullptr;
    }
    return m_manager->GetItem(static_cast<unsigned>(rect.GetTop()));
}

// Rows come out in ascending order, which the counting in the Apply methods and the reversed
// removal in OnChange depend on. With top 2 and bottom 5 these are rows 2, 3 and 4; a negative top
// is clipped to 0, and rows without a universe are skipped.
std::vector<CPrxUniverse*> CWindowUniverse::Selected() const {
    std::vector<CPrxUniverse*> universes;
    const CRect rect = Selection();
    if (m_manager == nullptr || rect.GetWidth() <= 0) {
        return universes;
    }
    for (int row = std::max(0, rect.GetTop()); row < rect.GetBottom(); ++row) {
        if (CPrxUniverse* universe = m_manager->GetItem(static_cast<unsigned>(row)); universe != nullptr) {
            universes.push_back(universe);
        }
    }
    return universes;
}

void CWindowUniverse::UpdateControls() {
    const unsigned count = m_manager == nullptr ? 0 : m_manager->GetCount();
    const CRect rect = Selection();
    // The grid takes no more than c_max_rows, so the row count is capped while the limit for Add
    // uses the true count.
    m_grid->SetRows(std::min(count, CAreaGrid::c_max_rows));
    m_add->SetEnabled(m_manager != nullptr && count < CBaseUniverseManager::c_max_universes);
    // Needs no selection, because a long click on this button clears the whole list.
    m_remove->SetEnabled(count > 0);
    // Edit picks its dialog by the one selected column, so a selection several columns wide can't
    // be changed.
    m_change->SetEnabled(rect.GetWidth() == 1 && rect.GetHeight() >= 1 && TopUniverse() != nullptr);
}

// --- observers ---

void CWindowUniverse::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    // Subjects are told apart by address: the three fixed mirrors by comparison, universes and
    // cores by lookup in the lists built for them. A subject that matches none of these is
    // ignored.
    if (m_manager != nullptr && subject == static_cast<CSubject*>(m_manager)) {
        UpdateObserverUniverseManager(code);
    } else if (CPrxUniverse* universe = UniverseListed(*m_universes, subject); universe != nullptr) {
        UpdateObserverUniverse(universe, code);
    } else if (m_cores != nullptr && subject == static_cast<CSubject*>(m_cores)) {
        UpdateObserverCoreManager(code);
    } else if (CPrxCore* core = UniverseListed(*m_cores_list, subject); core != nullptr) {
        UpdateObserverCore(core, code);
    } else if (m_options != nullptr && subject == static_cast<CSubject*>(m_options)) {
        UpdateObserverOptions(code);
    }
}

void CWindowUniverse::UpdateObserverUniverseManager(unsigned code) {
    if (code == ncAll || code == ncList) {
        // A list change adds or drops universes, so the observed set is renewed before the repaint
        // and the new row count.
        RebuildUniverses();
    }
    if (code == ncAll || code == ncList || code == ncArtNetIp || code == ncLabel) {
        m_grid->Invalidate();
        UpdateControls();
    }
}

void CWindowUniverse::UpdateObserverUniverse(CPrxUniverse* universe, unsigned code) {
    switch (code) {
    case ncRelease:
        // The universe is going away and must not stay listed. The grid's row count is brought up
        // to date when the manager reports ncList.
        m_universes->Remove(this, universe);
        return;
    case ncEnabled:
    case ncArtNetIp:
    case ncSubnet:
        // The Art-Net cells of the universes it clashes with, or clashed
        // with, change colour too.
        m_grid->InvalidateContent();
        UpdateControls();
        return;
    case ncAll:
    case ncConnection:
    case ncValidSubnet:
    case ncMaster:
    case ncsAcnUniverse:
    case ncLabel:
        // A negative index means the universe has no row to repaint.
        if (const int index = universe->GetIndex(); index >= 0) {
            m_grid->InvalidateRow(static_cast<unsigned>(index));
        }
        UpdateControls();
        return;
    default:
        return;
    }
}

void CWindowUniverse::UpdateObserverCoreManager(unsigned code) {
    if (code == ncAll || code == ncList) {
        // ConnectionColour looks devices up by address, so a device that appears or vanishes can
        // recolour any connection cell.
        RebuildCores();
        m_grid->Invalidate();
    }
}

void CWindowUniverse::UpdateObserverCore(CPrxCore* core, unsigned code) {
    if (code == ncRelease) {
        m_cores_list->Remove(this, core);
    } else if (code == ncAll || code == ncMaster || code == ncCoreFirmware || code == ncCoreType ||
               code == ncArtNetIp) {
        // The type, firmware and address a device reports after the list
        // decide a connection's colour as much as its master does.
        m_grid->Invalidate();
    }
}

// OnVisible also calls this with ncAll, which is how the buttons get their labels; the constructor
// sets none.
void CWindowUniverse::UpdateObserverOptions(unsigned code) {
    if (code != ncAll && code != ncLanguage) {
        return;
    }
    CListParts::SetLabels({{m_add, "Add"}, {m_remove, "Remove"}, {m_change, "Change"}});
    // The column captions are translated in OnGetCaption each time they are asked for, so a
    // repaint is enough to change their language.
    m_grid->Invalidate();
}

void CWindowUniverse::RebuildUniverses() {
    // Lets go of the earlier entries before the manager fills the list again. Without a manager
    // the list stays empty.
    m_universes->Restart(this);
    if (m_manager != nullptr) {
        m_manager->SubjectListBuild(this, m_universes.get());
    }
}

void CWindowUniverse::RebuildCores() {
    m_cores_list->Restart(this);
    CPrxCoreManager::SubjectListBuild(this, m_cores_list.get(), m_cores);
}

// --- grid ---

void CWindowUniverse::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (grid != m_grid || column >= c_columns) {
        return;
    }
    const SUniverseColumn& row = c_universe_columns[column];
    std::string text = row.caption;
    // The outlet column is headed "Outlet" in apLantaraPro and "Corble" in other applications.
    // Either word is then translated, as the column's entry asks.
    if (column == ccConnection && CApp::i_application != apLantaraPro) {
        text = "Corble";
    }
    caption = row.translated ? CApp::Translate(text, true) : text;
}

// The first test that applies wins, so a device with old firmware that also has another master
// shows c_colour_old_firmware. A connection whose address matches no known device shows
// c_colour_absent.
CColour8 CWindowUniverse::ConnectionColour(const CConnection& connection) const {
    const CPrxCore* core = m_cores == nullptr ? nullptr : m_cores->GetItem(connection.GetIp());
    if (core == nullptr) {
        return c_colour_absent;
    }
    if (!core->IsMininumSupportedVersionForLantara()) {
        return c_colour_old_firmware;
    }
    if (!core->MyMaster()) {
        return c_colour_other_master;
    }
    return m_grid->GetColourFont();
}

// Runs for each Art-Net cell drawn and stops at the first clash. The loop doesn't leave out the
// universe itself, so it relies on ArtNetClashesWith answering false for that pair.
bool CWindowUniverse::ArtNetClashes(const CPrxUniverse& universe) const {
    for (unsigned i = 0; m_manager != nullptr && i < m_manager->GetCount(); ++i) {
        if (const CPrxUniverse* other = m_manager->GetItem(i); other != nullptr && universe.ArtNetClashesWith(*other)) {
            return true;
        }
    }
    return false;
}

void CWindowUniverse::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool&,
                                std::vector<COrvelImage>&) const {
    const CPrxUniverse* universe = grid == m_grid && m_manager != nullptr ? m_manager->GetItem(row) : nullptr;
    if (universe == nullptr) {
        return;
    }
    switch (column) {
    case ccNumber:
        // Rows count from 0 and the shown numbers from 1.
        text = std::to_string(row + 1);
        break;
    case ccLabel:
        text = universe->GetLabel();
        break;
    case ccMaster:
        text = universe->GetMaster() ? "Yes" : "No";
        break;
    case ccConnection:
        text = universe->GetConnection().GetString();
        // The colour is written only when it differs from the grid's font colour, so an ordinary
        // connection keeps whatever colour the grid passed in.
        if (const CColour8 shown = ConnectionColour(universe->GetConnection()); !(shown == m_grid->GetColourFont())) {
            colour = shown;
        }
        break;
    case ccArtNet:
        text = universe->GetArtNetString();
        if (ArtNetClashes(*universe)) {
            colour = c_colour_clash;
        }
        break;
    case ccsAcn:
        text = universe->GetsAcnString();
        break;
    default:
        break;
    }
}

void CWindowUniverse::OnDblClick(CArea2* grid, unsigned column, unsigned) {
    // The first click has set the selection.
    if (grid == m_grid && column >= ccLabel && column <= ccsAcn) {
        Edit();
    }
}

void CWindowUniverse::OnRectChanged(CArea2*) {
    // Whether Change is enabled depends on the width and top row of the selection.
    UpdateControls();
}

// --- buttons and dialogs ---

template <class TDialog> TDialog* CWindowUniverse::Open(TDialog* dialog, TDialog*& field) {
    // OnClose recognises a popup by these fields, so the field is set before the popup is added
    // and could close.
    field = dialog;
    AddPopup(dialog, false);
    return dialog;
}

// Works on a selection exactly one column wide. The connection, Art-Net and sACN dialogs start
// with the top row's values, whatever the other selected rows hold.
void CWindowUniverse::Edit() {
    const CRect rect = Selection();
    CPrxUniverse* top = TopUniverse();
    if (top == nullptr || rect.GetWidth() != 1) {
        return;
    }
    switch (rect.GetLeft()) {
    case ccLabel:
        Open(new CDialogRename(this, m_manager), m_dialog_rename)->Set(Selected());
        break;
    case ccMaster: {
        // The whole selection gets the opposite of the top row instead of each row flipping: Yes,
        // No, No becomes No, No, No.
        const bool master = !top->GetMaster();
        for (CPrxUniverse* universe : Selected()) {
            universe->SetMaster(master);
        }
        break;
    }
    case ccConnection:
        Open(new CDialogConnection(this, m_root), m_dialog_connection)->Set(top->GetConnection());
        break;
    case ccArtNet: {
        CDialogArtNet* dialog = Open(new CDialogArtNet(this), m_dialog_artnet);
        dialog->SetArtNetEnabled(top->GetArtNetEnabled());
        dialog->SetIp(top->GetArtNetIp());
        dialog->SetSubUni(top->GetArtNetSubUni());
        break;
    }
    case ccsAcn: {
        CDialogSAcn* dialog = Open(new CDialogSAcn(this), m_dialog_sacn);
        dialog->SetSAcnEnabled(top->GetsAcnEnabled());
        dialog->SetUniverse(top->GetsAcnUniverse());
        break;
    }
    default:
        break;
    }
}

void CWindowUniverse::OnChange(CArea2* sender) {
    if (m_manager == nullptr || sender == nullptr) {
        return;
    }
    if (sender == m_add) {
        // Handled before the selection is looked at, so that a universe can be added to an empty
        // list.
        m_manager->Add();
        return;
    }
    CPrxUniverse* top = TopUniverse();
    if (top == nullptr) {
        return;
    }
    if (sender == m_remove) {
        // Bottom row first: the engine removes by position, and the mirror
        // learns of each removal only after all were sent.
        const std::vector<CPrxUniverse*> selected = Selected();
        // With rows 1 and 2 selected, removing row 1 first would move row 2 up to position 1, and
        // the second removal would then hit the former row 3.
        for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
            m_manager->Remove(*it);
        }
    } else if (sender == m_up || sender == m_down) {
        // Only a single row moves; with several rows selected the arrows do nothing.
        if (Selection().GetHeight() == 1) {
            m_manager->Move(top, sender == m_up ? -1 : 1);
        }
    } else if (sender == m_change) {
        Edit();
    }
}

void CWindowUniverse::OnLongClick(CArea2* sender) {
    if (sender == m_remove && m_manager != nullptr) {
        // Clears every universe whatever is selected, and no dialog asks first.
        m_manager->Clear();
    }
}

void CWindowUniverse::ApplyConnections() {
    const unsigned count = m_dialog_connection->GetCount();
    unsigned i = 0;
    for (CPrxUniverse* universe : Selected()) {
        // The chosen connections repeat over the rows: two of them on five rows give items 0, 1,
        // 0, 1, 0. With none chosen each row gets a default connection, and the test also keeps
        // the modulo from dividing by zero.
        universe->SetConnection(count == 0 ? CConnection() : m_dialog_connection->GetItem(i % count));
        ++i;
    }
}

void CWindowUniverse::ApplyArtNet() {
    unsigned sub_uni = m_dialog_artnet->GetSubUni();
    for (CPrxUniverse* universe : Selected()) {
        universe->SetArtNetEnabled(m_dialog_artnet->GetArtNetEnabled());
        universe->SetArtNetIp(m_dialog_artnet->GetIp());
        // The upper four bits are the subnet and the lower four the universe within it. Starting
        // at 0x2F, three rows get 2/15, 3/0 and 3/1; after 0xFF the count wraps to 0.
        universe->SetArtNetSubUni(sub_uni >> 4, sub_uni & 0x0Fu);
        sub_uni = (sub_uni + 1) & 0xFFu;
    }
}

void CWindowUniverse::ApplysAcn() {
    unsigned number = m_dialog_sacn->GetUniverse();
    for (CPrxUniverse* universe : Selected()) {
        // Set on every selected row, including those that get no new number. Starting at 63998
        // with four rows, the first two get 63998 and 63999 and the last two change only their
        // enabled state.
        universe->SetsAcnEnabled(m_dialog_sacn->GetSAcnEnabled());
        // Counting up never passes the highest sACN universe: the rows
        // beyond keep their number.
        if (number <= c_universe_max_sacn) {
            universe->SetsAcnUniverse(number);
        }
        ++number;
    }
}

void CWindowUniverse::OnClose(CArea2* popup, TModalResult result) {
    if (popup == nullptr) {
        return;
    }
    const bool ok = result == mrOk;
    if (popup == m_dialog_connection) {
        if (ok) {
            // The Apply methods read the values from the dialog through its field, so the field is
            // cleared only afterwards. It is cleared on cancel too, since the popup is finished
            // either way.
            ApplyConnections();
        }
        m_dialog_connection = nullptr;
    } else if (popup == m_dialog_artnet) {
        if (ok) {
            ApplyArtNet();
        }
        m_dialog_artnet = nullptr;
    } else if (popup == m_dialog_sacn) {
        if (ok) {
            ApplysAcn();
        }
        m_dialog_sacn = nullptr;
    } else if (popup == m_dialog_rename) {
        // The rename dialog renames the universes itself.
        m_dialog_rename = nullptr;
    }
}

// --- clipboard ---

void CWindowUniverse::Copy(bool cut) {
    // The clipboard is emptied first, so copying a range that neither branch below handles leaves
    // it empty.
    g_clipboard->Clear();
    const CRect rect = Selection();
    const std::vector<CPrxUniverse*> selected = Selected();
    // A copy takes whole universes only when the selection spans all columns. A cut always takes
    // them, because it removes whole rows.
    if (cut || rect.GetWidth() == static_cast<int>(c_columns)) {
        for (const CPrxUniverse* universe : selected) {
            CPrxClip clip;
            clip = *universe;
            g_clipboard->Add(clip);
        }
    } else if (rect.GetWidth() == 1 && rect.GetLeft() == ccConnection) {
        for (const CPrxUniverse* universe : selected) {
            CPrxClip clip;
            // Only the address is kept of a connection; for an address clip, Paste builds a new
            // connection from it.
            clip = universe->GetConnection().GetIp();
            g_clipboard->Add(clip);
        }
    }
    if (cut && !selected.empty()) {
        // A filled selection implies a manager, as Selected returns nothing without one.
        m_manager->Remove(selected);
    }
}

void CWindowUniverse::Paste() {
    if (g_clipboard == nullptr || m_manager == nullptr || g_clipboard->GetCount() == 0) {
        return;
    }
    const unsigned items = g_clipboard->GetCount();
    // The first item decides how the whole clipboard is pasted.
    const TClipboardType type = g_clipboard->GetItem(0).GetType();
    if (type == ctUniverse) {
        std::vector<CPrxClipUniverse> clips;
        for (unsigned i = 0; i < items; ++i) {
            const CPrxClip clip = g_clipboard->GetItem(i);
            if (clip.GetType() == ctUniverse) {
                clips.push_back(clip.GetUniverse());
            }
        }
        // Universes are pasted as new ones, without regard to the selection; clips of other types
        // among them were skipped above.
        m_manager->Add(clips);
        return;
    }
    const CRect rect = Selection();
    // Addresses and connections go only onto a selection that is just the connection column.
    if ((type != ctIpAddress && type != ctConnection) || rect.GetWidth() != 1 || rect.GetLeft() != ccConnection) {
        return;
    }
    for (int row = std::max(0, rect.GetTop()), i = 0; row < rect.GetBottom(); ++row, ++i) {
        CPrxUniverse* universe = m_manager->GetItem(static_cast<unsigned>(row));
        if (universe == nullptr) {
            continue;
        }
        // Items repeat when there are more rows than items: two addresses on three rows give the
        // first, the second and the first again. A row without a universe still uses up its turn.
        const CPrxClip clip = g_clipboard->GetItem(static_cast<unsigned>(i) % items);
        universe->SetConnection(type == ctIpAddress ? CConnection(clip.GetIpAddress()) : clip.GetConnection());
    }
}

void CWindowUniverse::OnUserEvent(int event, bool& handled) {
    // Copy uses the clipboard without testing it and relies on this check.
    if (handled || g_clipboard == nullptr || m_manager == nullptr) {
        return;
    }
    // Select all is taken and does nothing: the list selects by rectangle.
    handled = CListParts::ClipboardEvent(
        event, [this](bool cut) { Copy(cut); }, [this] { Paste(); }, [] {});
}

// --- keys, layout, visibility ---

CAreaButtonSoft* CWindowUniverse::ButtonOfKey(int key) const {
    // Delete and Insert stand for the Remove and Add buttons.
    return CListParts::ButtonOfKey({{c_key_delete, m_remove}, {c_key_insert, m_add}}, key);
}

void CWindowUniverse::OnOtherKey(int key, bool pressed, bool& handled) {
    // Takes the release of the space key, so that it counts as handled.
    if (!pressed && key == c_key_space) {
        handled = true;
    }
}

void CWindowUniverse::OnResize() {
    // The last control the constructor creates; once it exists the others do too, and a resize
    // before that has nothing to place.
    if (m_down == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    CRect column;
    column.Init(0, 0, c_universe_left_width, h);
    CRect slots[c_universe_slots];
    std::vector<CRect*> cells;
    for (CRect& slot : slots) {
        cells.push_back(&slot);
    }
    ArrangeControls(cells, column, c_universe_slot_gap, c_universe_vertical);
    m_add->SetRect(slots[0]);
    m_remove->SetRect(slots[1]);
    m_change->SetRect(slots[2]);
    const CRect& last = slots[c_universe_slots - 1];
    // A slot 100 wide gives (100 - 4) / 2 = 48 for each arrow: Down starts at the slot's left edge
    // and Up 52 further right. A slot narrower than the gap gives 0, not a negative width.
    const int half = std::max(0, (last.GetWidth() - c_universe_gap) / 2);
    CRect cell;
    cell.Init(last.GetLeft(), last.GetTop(), half, last.GetHeight());
    m_down->SetRect(cell);
    cell.Init(last.GetLeft() + half + c_universe_gap, last.GetTop(), half, last.GetHeight());
    m_up->SetRect(cell);
    // Measured from where Add really ended up, so the grid follows the arranged buttons and not
    // the nominal column width.
    const int left = m_add->GetLeft() + static_cast<int>(m_add->GetWidth()) + c_universe_gap;
    CRect grid;
    grid.Init(left, 0, std::max(0, w - left), h);
    m_grid->SetRect(grid);
    for (unsigned i = 0; i < c_columns; ++i) {
        m_grid->SetCustomWidth(i, c_universe_columns[i].width);
    }
    // Label has width 0 in the table. Its share can be worked out only now that the grid has its
    // rectangle and the fixed columns have their widths, 20 + 50 + 3 * 150 = 520 together.
    m_grid->SetCustomWidth(ccLabel, m_grid->GetColumnWidthLeft(ccLabel, ccLabel));
}

void CWindowUniverse::OnVisible() {
    const std::vector<CSubject*> watched = {m_manager, m_options, m_cores};
    if (GetVisible()) {
        CListParts::AddSubjects(*this, watched);
        // Nothing was observed while hidden, so both lists, the labels and the button states are
        // brought up to date on each showing.
        RebuildUniverses();
        RebuildCores();
        m_grid->Invalidate();
        UpdateObserverOptions(ncAll);
        UpdateControls();
        return;
    }
    CListParts::RemoveSubjects(*this, watched);
    m_universes->Restart(this);
    m_cores_list->Restart(this);
}
