/*
 * Lists the patched fixtures in a grid and edits them through popup dialogs. Grid callbacks read a
 * fixture's state when a cell is asked for, so an observer call has to do no more than repaint,
 * refresh the buttons or rebuild the fixture list. An edit runs the other way: a button, double
 * click or cell range opens a dialog, its pointer is kept in a member, and OnClose recognises the
 * popup by it and applies the result. The proxies are watched only while the window is visible,
 * and showing it catches up on what was missed.
 */
#include "gui/screens/patch/ViewPatch.h"

#include "app/App.h"
#include "base/Attribute.h"
#include "base/DmxAddress.h"
#include "base/NotifyCode.h"
#include "engine/fixture/BaseFixtureManager.h"
#include "engine/universe/BaseUniverseManager.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/common/ListParts.h"
#include "gui/screens/patch/DialogFixtureProperties.h"
#include "gui/screens/patch/DialogPersonality.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogDmxAddress.h"
#include "gui/toolkit/dialogs/DialogNotification.h"
#include "gui/toolkit/dialogs/DialogUnsigned.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/network/PrxUniverseManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersonality.h"

#include <algorithm>

namespace {

constexpr int c_patch_gap = 4;
constexpr int c_patch_button_gap = 3;
constexpr int c_patch_left_width = 100;
constexpr int c_patch_universe_width = 40;
// Column width plus 2: the left universe column starts this far before the right one, which leaves
// 2 pixels between them.
constexpr int c_patch_universe_step = 42;
constexpr unsigned c_patch_slots = 9;
constexpr unsigned c_patch_icon_size = 32;
constexpr unsigned c_patch_width_universe = 60;
constexpr unsigned c_patch_width_address = 60;
constexpr unsigned c_patch_width_properties = 80;
constexpr unsigned c_patch_width_names = 180;
constexpr unsigned c_patch_universe_dialog_max = 70;
constexpr unsigned c_patch_channels = 512;
constexpr TOrientation c_patch_vertical = 0;
const CColour8 c_patch_red(255, 0, 0, 255);
const CColour8 c_patch_yellow(255, 255, 0, 255);

// Indexed by the grid's column number and translated in OnGetCaption, so the order here has to
// match the cc constants used in OnGetCell.
constexpr const char* c_patch_captions[CViewPatch::c_columns] = {"label",        "universe", "address", "properties",
                                                                 "manufacturer", "model",    "mode"};

CAreaButtonSoft* PatchButton(CViewPatch* view) {
    return CListParts::AddButton<&CViewPatch::OnChange>(view);
}

// Looks the sender up by its address as a plain subject, so it is treated as a fixture only after
// the list has proved it to be one. Null when it is not listed.
CPrxFixture* PatchListed(const CSubjectList<CPrxFixture>& list, const CSubject* subject) {
    const auto found = list.GetSubjects().find(subject);
    return found == list.GetSubjects().end() ? nullptr : *found;
}

// The picker's reference is made from the library's entries and keeps no
// texts, so the reference's own equality would tell it from a fixture's.
bool SameType(const CPrxPersonality& a, const CPrxPersonality& b) {
    // Two references without a manufacturer count as different, so a replacement is not skipped
    // merely because both sides are empty.
    return a.GetManufacturer() == b.GetManufacturer() && a.GetModel() == b.GetModel() && a.GetMode() == b.GetMode() &&
           a.GetSub() == b.GetSub() && a.GetManufacturer() != nullptr;
}

// A small window makes the layout's subtractions negative; such a width or height becomes 0 here.
CRect PatchRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, std::max(0, width), std::max(0, height));
    return rect;
}

} // namespace

// With a null root every proxy pointer stays null, which is why the handlers below test them
// before use. Nothing is watched yet: the subscriptions start in OnVisible.
CViewPatch::CViewPatch(CArea2* parent, CProxyLantara* root)
    : CListWindow(parent, false, 400u, 300u), m_root(root),
      m_manager(root == nullptr ? nullptr : root->GetFixtureManager()),
      m_universes(root == nullptr ? nullptr : root->GetUniverseManager()),
      m_selection(root == nullptr ? nullptr : root->GetSelectionFixture()),
      m_options(root == nullptr ? nullptr : root->GetOptions()),
      m_fixtures(std::make_unique<CSubjectList<CPrxFixture>>()) {
    m_class_name = "CViewPatch";
    m_grid = new CAreaGridSmart<CPrxFixture>(this, true, false);
    m_grid->SetOnGetCount(this, AreaCallback<&CViewPatch::OnGetCount>);
    m_grid->SetOnGetItem(this, AreaCallback<&CViewPatch::OnGetItem>);
    m_grid->SetOnDoSelection(this, AreaCallback<&CViewPatch::OnDoSelection>);
    m_grid->SetOnGetCaption(this, AreaCallback<&CViewPatch::OnGetCaption>);
    m_grid->SetOnGetCell(this, AreaCallback<&CViewPatch::OnGetCell>);
    m_grid->SetOnDblClick(this, AreaCallback<&CViewPatch::OnDblClick>);
    m_grid->SetAutoWidth(false);
    m_grid->SetColumns(c_columns);
    AddArea(m_grid, false);
    m_add = PatchButton(this);
    m_remove = PatchButton(this);
    m_remove->SetOnClickLong(this, AreaCallback<&CViewPatch::OnLongClick>);
    m_replace = PatchButton(this);
    m_rename = PatchButton(this);
    m_address = PatchButton(this);
    m_properties = PatchButton(this);
    m_up = PatchButton(this);
    m_down = PatchButton(this);
    CListParts::SetArrows(m_up, m_down, c_patch_icon_size);
    m_all = PatchButton(this);
    // The position in the vector is the universe number counted from 0, which UpdateControls,
    // OnChange and ButtonOfKey rely on; the label counts from 1.
    for (unsigned i = 0; i < c_universe_buttons; ++i) {
        CAreaButtonSoft* button = PatchButton(this);
        // Numbers are not translated.
        button->SetLabel(std::to_string(i + 1), false, false, false);
        m_universe_buttons.push_back(button);
    }
    // Nothing has been subscribed yet, so the labels are set by calling the handler directly.
    // UpdateControls has to wait until all buttons exist, since it indexes the whole vector.
    UpdateObserverOptions(ncAll);
    UpdateControls();
}

CViewPatch::~CViewPatch() {
    m_fixtures->Restart(this);
    CListParts::RemoveSubjects(*this, {m_manager, m_universes, m_selection, m_options});
}

CAreaButtonSoft* CViewPatch::GetUniverseButton(unsigned i) const {
    return i < m_universe_buttons.size() ? m_universe_buttons[i] : nullptr;
}

const CSubjectList<CPrxFixture>& CViewPatch::GetFixtureList() const {
    return *m_fixtures;
}

// --- state ---

CPrxFixture* CViewPatch::FirstSelected() const {
    return m_selection == nullptr ? nullptr : m_selection->GetItemFixture(0);
}

// Gives the insert position right after the first selected fixture, counted without the leading
// entries, or -1 when nothing is selected. With 2 leading entries and the fixture at index 5 it is
// 5 - 2 + 1 = 4.
int CViewPatch::Landing() const {
    const CPrxFixture* first = FirstSelected();
    const int index = first == nullptr || m_manager == nullptr ? -1 : first->GetIndex();
    return index < 0 ? -1 : index - static_cast<int>(m_manager->GetCountLeading()) + 1;
}

void CViewPatch::RebuildFixtures() {
    SubjectListBuildFixture(this, m_fixtures.get(), m_manager);
}

void CViewPatch::UpdateControls() {
    const unsigned universes = m_universes == nullptr ? 0u : m_universes->GetCount();
    for (unsigned i = 0; i < c_universe_buttons; ++i) {
        m_universe_buttons[i]->SetOn(m_manager != nullptr && m_manager->GetFilterUniverse(i));
        m_universe_buttons[i]->SetEnabled(i < universes);
    }
    const std::vector<CAreaButtonSoft*> named = {m_add,        m_remove, m_replace, m_rename, m_address,
                                                 m_properties, m_up,     m_down,    m_all};
    if (m_manager == nullptr || m_selection == nullptr) {
        for (CAreaButtonSoft* button : named) {
            button->SetEnabled(false);
        }
        m_grid->SetRows(0);
        return;
    }
    const unsigned patched = m_manager->GetCount(false);
    m_add->SetEnabled(patched < CBaseFixtureManager::c_max_fixtures);
    m_remove->SetEnabled(patched > 0);
    // Both counts are needed: the selection as a whole must hold one entry, and that entry must be
    // a fixture. This is also what allows FirstSelected to be used without a null test on the next
    // line.
    const bool one = m_selection->GetCount() == 1 && m_selection->GetCountFixture() == 1;
    const int index = one ? FirstSelected()->GetIndex() : -1;
    // Up stops at the leading entries: with 2 of them, index 2 fails 2 > 2. Down stops at the end:
    // with 10 in all, index 9 fails 9 + 1 < 10. An index of -1 disables both.
    m_up->SetEnabled(one && index > static_cast<int>(m_manager->GetCountLeading()));
    m_down->SetEnabled(one && index >= 0 && index + 1 < static_cast<int>(m_manager->GetCount(true)));
    const bool any = m_selection->GetCountFixture() > 0;
    for (CAreaButtonSoft* button : {m_replace, m_rename, m_address, m_properties}) {
        button->SetEnabled(any);
    }
    m_all->SetEnabled(true);
    m_grid->SetRows(std::min(m_manager->GetCountFiltered(), CAreaGrid::c_max_rows));
}

// --- observers ---

void CViewPatch::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    // Subjects are told apart by address. A fixture is looked up in m_fixtures, so one that is not
    // in the current list is ignored.
    if (m_manager != nullptr && subject == static_cast<CSubject*>(m_manager)) {
        UpdateObserverFixtureManager(code);
    } else if (CPrxFixture* fixture = PatchListed(*m_fixtures, subject); fixture != nullptr) {
        UpdateObserverFixture(fixture, code);
    } else if (m_universes != nullptr && subject == static_cast<CSubject*>(m_universes)) {
        UpdateObserverUniverseManager(code);
    } else if (m_selection != nullptr && subject == static_cast<CSubject*>(m_selection)) {
        UpdateObserverSelectionFixture(code);
    } else if (m_options != nullptr && subject == static_cast<CSubject*>(m_options)) {
        UpdateObserverOptions(code);
    }
}

void CViewPatch::UpdateObserverFixtureManager(unsigned code) {
    // The list is rebuilt before the grid repaints, so that notifications from the new fixtures
    // are recognised in UpdateObserver. A change of the filter flags alone refreshes only the
    // buttons and the row count.
    if (code == ncAll || code == ncFilteredList) {
        RebuildFixtures();
        UpdateControls();
        m_grid->Invalidate();
    } else if (code == ncUniverseFilter) {
        UpdateControls();
    }
}

void CViewPatch::UpdateObserverFixture(CPrxFixture* fixture, unsigned code) {
    if (code == ncRelease) {
        // Told from the subject's destructor: nothing of it is left to ask.
        m_fixtures->Remove(this, fixture);
        return;
    }
    // A fixture the universe filter hides has no row. Leaving here also keeps a negative index
    // from becoming a huge row number in the cast below.
    const int row = fixture->GetIndexFiltered();
    if (row < 0) {
        return;
    }
    // An address repaints every row: another row's may have become legal or
    // illegal.
    CListParts::Repaint(*m_grid, static_cast<unsigned>(row), code, {ncAddress},
                        {ncPositionFlag, ncPersonality, ncCaption, ncVirtualDimmer, ncLabel});
}

void CViewPatch::UpdateObserverUniverseManager(unsigned code) {
    if (code == ncAll || code == ncList) {
        UpdateControls();
        m_grid->Invalidate();
    }
}

void CViewPatch::UpdateObserverSelectionFixture(unsigned code) {
    (void)code;
    // A select all of 512 fixtures tells each entry: the buttons follow
    // once a frame.
    m_controls_stale = true;
    // OnTimer may have gone idle, and without this call the stale flag would wait. The grid is
    // repainted without that delay because OnGetCell takes its highlight from the selection, not
    // from the buttons.
    WakeTimers();
    m_grid->Invalidate();
}

void CViewPatch::OnTimer(float /*delta*/) {
    // While the window is hidden the flag stays set and the timers are not sent idle, so the
    // refresh waits for a tick after the window is shown.
    if (m_controls_stale && GetVisible()) {
        m_controls_stale = false;
        UpdateControls();
    }
    // A selection change wakes the timers again.
    if (!m_controls_stale) {
        TimerIdle();
    }
}

void CViewPatch::UpdateObserverOptions(unsigned code) {
    if (code != ncAll && code != ncLanguage) {
        return;
    }
    CListParts::SetLabels({{m_add, "Add"},
                           {m_remove, "Remove"},
                           {m_replace, "Replace"},
                           {m_rename, "Rename"},
                           {m_address, "Address"},
                           {m_properties, "Properties"},
                           {m_all, "All"}});
    m_grid->Invalidate();
}

// --- dialogs ---

void CViewPatch::OpenPicker(bool add) {
    // Both forms are the same class; which of the two members holds the pointer is what tells
    // OnClose to add fixtures or to reload the selected ones.
    auto* picker = new CDialogPersonality(this, m_root, add);
    (add ? m_dialog_add : m_dialog_replace) = picker;
    AddPopup(picker, true);
}

void CViewPatch::OpenRename(const std::vector<CPrxFixture*>& fixtures) {
    auto* dialog = new CDialogRename(this, m_manager);
    dialog->Set(fixtures);
    AddPopup(dialog, false);
    m_dialog_rename = dialog;
}

void CViewPatch::OpenUniverse(const CPrxFixture* fixture) {
    auto* dialog = new CDialogUnsigned(this);
    dialog->SetLabel("Set Universe");
    dialog->SetMin(1);
    dialog->SetMax(c_patch_universe_dialog_max);
    // Addresses hold the universe counted from 0 and the dialog shows it from 1, so universe 0
    // appears as 1. OnClose subtracts the 1 again.
    dialog->SetValue(fixture->GetAddress().universe + 1u);
    AddPopup(dialog, false);
    m_dialog_universe = dialog;
}

void CViewPatch::OpenAddress(const CPrxFixture* fixture, bool withUniverse) {
    auto* dialog = new CDialogDmxAddress(this, withUniverse);
    // The fixture's full address is loaded in both forms, because ApplyAddress uses the universe
    // as well as the channel of the value returned.
    dialog->SetValue(fixture->GetAddress());
    AddPopup(dialog, false);
    m_dialog_address = dialog;
}

void CViewPatch::OpenProperties(const std::vector<CPrxFixture*>& fixtures) {
    auto* dialog = new CDialogFixtureProperties(this, m_root);
    // The Properties button passes no fixtures, so Set is not called for it. Whichever fixtures
    // filled the dialog, Ok writes the text to the whole selection in OnClose.
    if (!fixtures.empty()) {
        dialog->Set(fixtures);
    }
    AddPopup(dialog, false);
    m_dialog_properties = dialog;
}

// Patches the selected fixtures one behind the other, in the order of the selection's list.
// Starting at universe 0, channel 505 with 8 channels each, the second would start at 513, which
// becomes channel 1 of universe 1.
void CViewPatch::ApplyAddress(const CDmxAddress& start) {
    unsigned universe = start.universe;
    unsigned channel = start.address;
    for (CPrxFixture* fixture : m_selection->GetListFixture()) {
        CDmxAddress address;
        // The running universe is wider than the 8 bits of an address; the cap at 255 keeps it
        // from wrapping to 0.
        address.universe = static_cast<uint8_t>(std::min(universe, 255u));
        address.address = static_cast<uint16_t>(channel);
        fixture->SetAddress(address);
        channel += fixture->GetPersonality().GetCountChannel();
        if (channel > c_patch_channels) {
            ++universe;
            channel -= c_patch_channels;
        }
    }
}

void CViewPatch::ApplyUniverse(unsigned universe) {
    for (CPrxFixture* fixture : m_selection->GetListFixture()) {
        CDmxAddress address = fixture->GetAddress();
        address.universe = static_cast<uint8_t>(universe);
        fixture->SetAddress(address);
    }
}

void CViewPatch::OnClose(CArea2* popup, TModalResult result) {
    if (popup == nullptr) {
        return;
    }
    // The null checks are folded into ok, so the branches below may use both pointers freely. Each
    // branch clears its member whatever the result, since a closed dialog must not be reached
    // through it later.
    const bool ok = result == mrOk && m_manager != nullptr && m_selection != nullptr;
    if (popup == m_dialog_add) {
        if (ok) {
            // The position is worked out now, not when the dialog was opened, so a selection
            // changed in the meantime counts.
            m_manager->Add(m_dialog_add->GetPersonality(), m_dialog_add->GetCount(), Landing());
        }
        m_dialog_add = nullptr;
    } else if (popup == m_dialog_replace) {
        if (ok) {
            const CPrxPersonality personality = m_dialog_replace->GetPersonality();
            for (CPrxFixture* fixture : m_selection->GetListFixture()) {
                if (!SameType(fixture->GetPersonality(), personality)) {
                    fixture->Reload(personality);
                }
            }
        }
        m_dialog_replace = nullptr;
    } else if (popup == m_dialog_properties) {
        if (ok) {
            const std::string properties = m_dialog_properties->Get();
            for (CPrxFixture* fixture : m_selection->GetListFixture()) {
                fixture->SetProperties(properties);
            }
        }
        m_dialog_properties = nullptr;
    } else if (popup == m_dialog_rename) {
        // The rename dialog applies the new labels itself.
        m_dialog_rename = nullptr;
    } else if (popup == m_dialog_address) {
        if (ok) {
            ApplyAddress(m_dialog_address->GetValue());
        }
        m_dialog_address = nullptr;
    } else if (popup == m_dialog_universe) {
        if (ok) {
            ApplyUniverse(m_dialog_universe->GetValue() - 1u);
        }
        m_dialog_universe = nullptr;
    } else if (popup == m_dialog_remove_all) {
        if (ok) {
            m_manager->Clear();
        }
        m_dialog_remove_all = nullptr;
    }
}

void CViewPatch::DropDialogs() {
    const auto drop = [this](auto*& dialog) {
        if (dialog != nullptr) {
            RemoveArea(dialog);
            dialog = nullptr;
        }
    };
    drop(m_dialog_add);
    drop(m_dialog_replace);
    drop(m_dialog_properties);
    drop(m_dialog_rename);
    drop(m_dialog_address);
}

// --- handlers ---

void CViewPatch::OnChange(CArea2* sender) {
    if (m_manager == nullptr || m_selection == nullptr) {
        return;
    }
    CPrxFixture* first = FirstSelected();
    if (sender == m_add) {
        OpenPicker(true);
    } else if (sender == m_remove) {
        m_manager->Remove(m_selection->GetListFixture());
        // The grid's rectangle still marks the rows of the removed fixtures, which now belong to
        // others or to none, so it is emptied.
        m_grid->SetSelectionRect(PatchRect(0, 0, 0, 0));
    } else if (sender == m_replace) {
        OpenPicker(false);
    } else if (sender == m_rename) {
        OpenRename(m_selection->GetListFixture());
    } else if (sender == m_address) {
        if (first != nullptr) {
            OpenAddress(first, true);
        }
    } else if (sender == m_properties) {
        OpenProperties({});
    } else if (sender == m_up || sender == m_down) {
        // The count is tested again here because the buttons may be a frame behind the selection.
        if (m_selection->GetCount() == 1 && first != nullptr) {
            m_manager->Move(first, sender == m_up ? -1 : 1);
        }
    } else if (sender == m_all) {
        m_manager->ToggleAllFilterUniverse();
    } else {
        // Any other sender is looked up among the universe buttons; its offset there is the
        // universe to toggle, so the button labelled 3 toggles universe 2.
        const auto found = std::find(m_universe_buttons.begin(), m_universe_buttons.end(), sender);
        if (found != m_universe_buttons.end()) {
            m_manager->ToggleFilterUniverse(static_cast<unsigned>(found - m_universe_buttons.begin()));
        }
    }
}

void CViewPatch::OnLongClick(CArea2* sender) {
    if (sender != m_remove || m_manager == nullptr) {
        return;
    }
    // A long press never clicks on release; the button only looks up again.
    m_remove->SetDown(false);
    // Nothing is removed here. The fixtures go only when OnClose sees mrOk for this question, and
    // the enabled Cancel gives a way out.
    auto* question = new CDialogNotification(this);
    question->SetEnableCancel(true);
    question->SetColourPen(c_patch_yellow);
    question->SetCaption("Remove all", true);
    question->SetMessage1("Removing all fixtures...", true);
    question->SetMessage2("Are you sure?", true);
    AddPopup(question, false);
    m_dialog_remove_all = question;
}

void CViewPatch::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    (void)row;
    // The clicked row is ignored: the dialog starts from the first selected fixture, and on Ok an
    // address, universe or properties text goes to the entire selection.
    CPrxFixture* first = FirstSelected();
    if (grid != m_grid || m_manager == nullptr || first == nullptr) {
        return;
    }
    switch (column) {
    case ccLabel:
        OpenRename({first});
        break;
    case ccUniverse:
        OpenUniverse(first);
        break;
    case ccAddress:
        OpenAddress(first, true);
        break;
    case ccProperties:
        OpenProperties({first});
        break;
    default:
        break;
    }
}

void CViewPatch::OnChangeChange() {
    if (m_manager == nullptr || m_selection == nullptr) {
        return;
    }
    const CRect range = m_grid->GetSelectionRect();
    std::vector<CPrxFixture*> collected;
    for (int row = range.GetTop(); row < range.GetTop() + static_cast<int>(range.GetHeight()); ++row) {
        // Guards against a range that starts above the first row. The max keeps the cast from
        // producing a huge row, and the row >= 0 test then drops what was fetched.
        if (CPrxFixture* fixture = OnGetItem(m_grid, static_cast<unsigned>(std::max(row, 0)));
            fixture != nullptr && row >= 0) {
            collected.push_back(fixture);
        }
    }
    const CPrxFixture* top = range.GetTop() < 0 ? nullptr : OnGetItem(m_grid, static_cast<unsigned>(range.GetTop()));
    if (top == nullptr) {
        return;
    }
    const int left = range.GetLeft();
    const unsigned width = range.GetWidth();
    // Universe alone asks for a universe, universe and address together for both, address alone
    // for the channel only. The two-column case relies on the address column directly following
    // the universe column.
    if (left == ccUniverse && width == 1) {
        OpenUniverse(top);
    } else if (left == ccUniverse && width == 2) {
        OpenAddress(top, true);
    } else if (left == ccAddress && width == 1) {
        OpenAddress(top, false);
    } else if (left == ccProperties && width == 1) {
        OpenProperties(collected);
    } else if (left == ccLabel && width == 1) {
        OpenRename(collected);
    } else if (left > static_cast<int>(ccProperties)) {
        // A range that starts in one of the type columns opens the replace form, whatever its
        // width.
        OpenPicker(false);
    }
}

void CViewPatch::OnDoSelection(CArea2* grid, TSelectionAction action) {
    if (grid != m_grid || m_selection == nullptr) {
        return;
    }
    ApplySelectionAction(*m_selection, m_grid->GetItems(), action);
}

// --- clipboard ---

void CViewPatch::Copy(bool cut) {
    g_clipboard->Clear();
    const std::vector<CPrxFixture*> selected = m_selection->GetListFixture();
    for (const CPrxFixture* fixture : selected) {
        CPrxClip clip;
        clip = *fixture;
        g_clipboard->Add(clip);
    }
    if (cut) {
        // Removal comes last, because each clip is filled from its live fixture. The same list
        // serves both steps, so exactly the copied fixtures go.
        m_manager->Remove(selected);
    }
}

void CViewPatch::OnUserEvent(int event, bool& handled) {
    if (handled || g_clipboard == nullptr || m_manager == nullptr || m_selection == nullptr) {
        return;
    }
    // The last callback selects from the filtered list, so fixtures hidden by the universe filter
    // are not picked up.
    handled = CListParts::ClipboardEvent(
        event, [this](bool cut) { Copy(cut); },
        [this] {
            // The position is passed as unsigned here, so a negative landing, meaning no place of
            // its own, becomes ~0u; a landing of 4 goes through as 4.
            const int landing = Landing();
            m_manager->Add(g_clipboard, landing < 0 ? ~0u : static_cast<unsigned>(landing));
        },
        [this] { m_selection->Set(m_manager->GetListFiltered()); });
}

// --- grid ---

int CViewPatch::OnGetCount(CArea2* grid) const {
    return grid == m_grid && m_manager != nullptr ? static_cast<int>(m_manager->GetCountFiltered()) : 0;
}

CPrxFixture* CViewPatch::OnGetItem(CArea2* grid, unsigned row) const {
    return grid == m_grid && m_manager != nullptr ? m_manager->GetItemFiltered(row) : nullptr;
}

void CViewPatch::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (grid == m_grid && column < c_columns) {
        caption = CApp::Translate(c_patch_captions[column], true);
    }
}

void CViewPatch::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                           bool& selected, std::vector<COrvelImage>& icons) const {
    const CPrxFixture* fixture = OnGetItem(grid, row);
    if (fixture == nullptr) {
        return;
    }
    selected = m_selection != nullptr && m_selection->IsSelected(fixture);
    // Selected rows take the brush colour for their text. This has to come before the switch,
    // where red for an illegal universe or address overrides it.
    colour = selected ? m_colour_brush : m_colour_pen;
    const CPrxPersonality personality = fixture->GetPersonality();
    const CDmxAddress& address = fixture->GetAddress();
    const unsigned universes = m_universes == nullptr ? 0u : m_universes->GetCount();
    switch (column) {
    case ccLabel:
        if (personality.GetModel() != nullptr) {
            icons.push_back(ClassGlyph(FixtureClassToString(personality.GetClass())));
        }
        text = fixture->GetLabelRef();
        break;
    case ccUniverse:
        text = std::to_string(address.universe + 1u);
        // The stored universe counts from 0: with 4 universes the value 4 is shown as 5 and turns
        // red, while 3 is shown as 4 and does not.
        if (address.universe >= universes) {
            colour = c_patch_red;
        }
        break;
    case ccAddress:
        text = std::to_string(address.address);
        if (m_universes == nullptr || !m_universes->IsAddressLegal(address, personality.GetCountChannel())) {
            colour = c_patch_red;
        }
        break;
    case ccProperties:
        text = fixture->GetProperties();
        break;
    case ccManufacturer:
        if (const CPrxPersManufacturer* manufacturer = personality.GetManufacturer(); manufacturer != nullptr) {
            text = (manufacturer->GetUser() ? "[User]" : "") + manufacturer->GetLabel();
        }
        break;
    case ccModel:
        if (const CPrxPersModel* model = personality.GetModel(); model != nullptr) {
            text = model->GetLabel();
        }
        break;
    case ccMode:
        if (const CPrxPersMode* mode = personality.GetMode(); mode != nullptr) {
            text = mode->GetLabel();
        }
        break;
    default:
        break;
    }
}

const COrvelImage& CViewPatch::ClassGlyph(const std::string& name) const {
    return CListParts::RowGlyph(m_glyphs, "class", name, m_grid->GetRowHeight(), c_patch_icon_size);
}

// --- keys, layout, visibility ---

CAreaButtonSoft* CViewPatch::ButtonOfKey(int key) const {
    // The digit keys follow the labels, not the indexes: 3 gives index 2, and 0 stands for the
    // tenth button, index 9.
    if (key >= '1' && key <= '9') {
        return m_universe_buttons[static_cast<unsigned>(key - '1')];
    }
    switch (key) {
    case '0':
        return m_universe_buttons[9];
    case c_key_delete:
        return m_remove;
    case c_key_insert:
        return m_add;
    case c_key_up:
        return m_up;
    case c_key_down:
        return m_down;
    case c_key_all:
        return m_all;
    default:
        return nullptr;
    }
}

void CViewPatch::OnResize() {
    // The universe buttons are made last, so a full vector proves that the other controls exist; a
    // resize before that is ignored.
    if (m_universe_buttons.size() != c_universe_buttons) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    // Nine slots: six named buttons, two empty, the two arrows.
    std::vector<CRect> slots(c_patch_slots);
    std::vector<CRect*> slot_pointers;
    for (CRect& slot : slots) {
        slot_pointers.push_back(&slot);
    }
    ArrangeControls(slot_pointers, PatchRect(0, 0, c_patch_left_width, h), c_patch_button_gap, c_patch_vertical);
    CAreaButtonSoft* const named[] = {m_add, m_remove, m_replace, m_rename, m_address, m_properties};
    for (size_t i = 0; i < std::size(named); ++i) {
        named[i]->SetRect(slots[i]);
    }
    const CRect& last = slots[c_patch_slots - 1];
    const int half = (static_cast<int>(last.GetWidth()) - c_patch_gap) / 2;
    m_up->SetRect(PatchRect(last.GetLeft(), last.GetTop(), half, static_cast<int>(last.GetHeight())));
    m_down->SetRect(
        PatchRect(last.GetLeft() + half + c_patch_gap, last.GetTop(), half, static_cast<int>(last.GetHeight())));
    // Even universes in the right column, odd ones beside them, one "All"
    // over both.
    const int right = w - c_patch_universe_width;
    const int left = right - c_patch_universe_step;
    // m_all heads both lists, so each column reserves its top slot for it and the universe buttons
    // start below.
    std::vector<CArea2*> evens = {m_all};
    std::vector<CArea2*> odds = {m_all};
    for (unsigned i = 0; i < c_universe_buttons; ++i) {
        (i % 2 == 0 ? odds : evens).push_back(m_universe_buttons[i]);
    }
    ArrangeControls(evens, PatchRect(right, 0, c_patch_universe_width, h), 1, c_patch_vertical);
    ArrangeControls(odds, PatchRect(left, 0, c_patch_universe_width, h), 1, c_patch_vertical);
    // The second arrangement left m_all in the left column. Its top and height are kept, and it is
    // widened to the window's edge to cover both columns.
    const CRect all = m_all->GetRect();
    m_all->SetRect(PatchRect(left, all.GetTop(), w - left, static_cast<int>(all.GetHeight())));
    // The grid takes what remains between the named buttons and the universe columns, so both must
    // be placed first.
    const int grid_left = m_add->GetLeft() + static_cast<int>(m_add->GetWidth()) + c_patch_gap;
    m_grid->SetRect(PatchRect(grid_left, 0, m_all->GetLeft() - c_patch_gap - grid_left, h));
    m_grid->SetCustomWidth(ccUniverse, c_patch_width_universe);
    m_grid->SetCustomWidth(ccAddress, c_patch_width_address);
    m_grid->SetCustomWidth(ccProperties, c_patch_width_properties);
    for (const unsigned column : {ccManufacturer, ccModel, ccMode}) {
        m_grid->SetCustomWidth(column, c_patch_width_names);
    }
    // The label column gets the rest. It is set to 0 first so that its former width does not count
    // as used, and it comes last because the other widths, 60 + 60 + 80 + 3 * 180 = 740, must be
    // fixed by then.
    m_grid->SetCustomWidth(ccLabel, 0);
    m_grid->SetCustomWidth(ccLabel, m_grid->GetColumnWidthLeft(0, 0));
}

void CViewPatch::OnVisible() {
    const std::vector<CSubject*> watched = {m_manager, m_universes, m_selection, m_options};
    if (GetVisible()) {
        // Subscribing comes first, then a full refresh, as changes made while hidden went unheard.
        // The fixture manager's handler also refreshes the buttons and the grid, so the selection
        // and the universes need no call of their own.
        CListParts::AddSubjects(*this, watched);
        UpdateObserverOptions(ncAll);
        UpdateObserverFixtureManager(ncAll);
        return;
    }
    DropDialogs();
    CListParts::RemoveSubjects(*this, watched);
    m_fixtures->Restart(this);
}
