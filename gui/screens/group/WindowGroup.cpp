/*
 * Shows one group's members beside the lists of fixtures and parts, and turns presses, double
 * clicks and keys into calls on the group and the selections. Control runs in a loop: a gesture
 * calls the proxy, UpdateObserver routes the notifications that come back by pointer, and the
 * handlers rebuild the member list, run UpdateControls and invalidate grids. The grids pull
 * counts, items and cells through shared callbacks. OnVisible attaches and detaches the subjects,
 * and SetGroup swaps the group, so rows, buttons and caption follow from those two.
 */
#include "gui/screens/group/WindowGroup.h"

#include "app/App.h"
#include "base/Attribute.h"
#include "base/NotifyCode.h"
#include "gui/screens/common/DialogRename.h"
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
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxGroupMember.h"
#include "proxy/programmer/PrxSelectionGroup.h"
#include "proxy/programmer/PrxSelectionGroupMember.h"

#include <algorithm>

namespace {

constexpr int c_group_gap = 4;
constexpr int c_group_add_width = 60;
constexpr int c_group_right_width = 100;
constexpr unsigned c_group_right_slots = 6;
constexpr unsigned c_group_icon_size = 32;
constexpr TOrientation c_group_vertical = 0;

CAreaButtonSoft* GroupButton(CWindowGroup* window) {
    return CListParts::AddButton<&CWindowGroup::OnChange>(window);
}

// The three grids get the same callbacks, so those must tell the grids apart by pointer. The item
// callback is set by the constructor, since its type differs between members and fixtures or
// parts.
template <class T> CAreaGridSmart<T>* GroupGrid(CWindowGroup* window) {
    auto* grid = new CAreaGridSmart<T>(window, true, false);
    grid->SetOnGetCaption(window, AreaCallback<&CWindowGroup::OnGetCaption>);
    grid->SetOnGetCell(window, AreaCallback<&CWindowGroup::OnGetCell>);
    grid->SetOnGetCount(window, AreaCallback<&CWindowGroup::OnGetCount>);
    grid->SetOnDoSelection(window, AreaCallback<&CWindowGroup::OnDoSelection>);
    grid->SetColumns(1);
    window->AddArea(grid, false);
    return grid;
}

COrvelImage GroupClassGlyph(const CPrxFixtureSub* sub) {
    return CToolkitPages::i_glyph_man.Get("class", FixtureClassToString(sub->GetPersonality().GetClass()),
                                          c_group_icon_size);
}

// Returns the typed member when the subject is in the list, else null. The lookup goes by the base
// pointer, so a subject of unknown kind never has to be cast down.
CPrxGroupMember* GroupListed(const CSubjectList<CPrxGroupMember>& list, const CSubject* subject) {
    const auto found = list.GetSubjects().find(subject);
    return found == list.GetSubjects().end() ? nullptr : *found;
}

unsigned GroupRows(unsigned count) {
    return std::min(count, CAreaGrid::c_max_rows);
}

} // namespace

CWindowGroup::CWindowGroup(CArea2* parent, CProxyLantara* root)
    : CListWindow(parent, c_width, c_height), m_root(root),
      m_group_manager(root == nullptr ? nullptr : root->GetGroupManager()),
      m_fixture_manager(root == nullptr ? nullptr : root->GetFixtureManager()),
      m_selection_group(root == nullptr ? nullptr : root->GetSelectionGroup()),
      m_selection_member(root == nullptr ? nullptr : root->GetSelectionMember()),
      m_selection_fixture(root == nullptr ? nullptr : root->GetSelectionFixture()),
      m_display(root == nullptr ? nullptr : root->GetDashboardDisplay()),
      m_members(std::make_unique<CSubjectList<CPrxGroupMember>>()) {
    m_class_name = "CWindowGroup";
    m_grid_members = GroupGrid<CPrxGroupMember>(this);
    m_grid_members->SetOnGetItem(this, AreaCallback<&CWindowGroup::OnGetMember>);
    m_grid_fixtures = GroupGrid<CPrxFixtureSub>(this);
    m_grid_fixtures->SetOnGetItem(this, AreaCallback<&CWindowGroup::OnGetFixtureSub>);
    m_grid_fixtures->SetOnDblClick(this, AreaCallback<&CWindowGroup::OnDblClick>);
    m_grid_parts = GroupGrid<CPrxFixtureSub>(this);
    m_grid_parts->SetOnGetItem(this, AreaCallback<&CWindowGroup::OnGetFixtureSub>);
    m_close = GroupButton(this);
    m_class = GroupButton(this);
    m_selection = GroupButton(this);
    m_odd = GroupButton(this);
    m_even = GroupButton(this);
    m_remove = GroupButton(this);
    m_remove->SetOnClickLong(this, AreaCallback<&CWindowGroup::OnLongClick>);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetColourPen(c_colour_caption);
    AddArea(m_caption, false);
    // Between them these two calls touch the grids, the buttons and the caption, so they come
    // after all of these exist. With no group yet, UpdateControls sets zero rows and leaves only
    // Close enabled.
    Relabel();
    UpdateControls();
    if (m_selection_member != nullptr && m_selection_member->GetCount() > 0) {
        // A negative index is treated as no row, here and below; cast to a 32-bit unsigned, -1
        // would become row 4294967295.
        if (const int index = m_selection_member->GetItem(0)->GetIndex(); index >= 0) {
            m_grid_members->Goto(static_cast<unsigned>(index), true);
        }
    }
}

CWindowGroup::~CWindowGroup() {
    DropGroup();
    for (CSubject* subject : Watched()) {
        RemoveSubject(subject);
    }
}

const CSubjectList<CPrxGroupMember>& CWindowGroup::GetMemberList() const {
    return *m_members;
}

// One list serves attaching, detaching and the destructor, so a subject added here is handled in
// all three. Null pointers are left out. The group manager is not in it, since it is used only to
// open the rename dialog.
std::vector<CSubject*> CWindowGroup::Watched() const {
    std::vector<CSubject*> watched;
    for (CSubject* subject : {static_cast<CSubject*>(m_selection_member), static_cast<CSubject*>(m_selection_fixture),
                              static_cast<CSubject*>(m_selection_group), static_cast<CSubject*>(m_display),
                              static_cast<CSubject*>(m_fixture_manager)}) {
        if (subject != nullptr) {
            watched.push_back(subject);
        }
    }
    return watched;
}

void CWindowGroup::Relabel() {
    const std::pair<CAreaButtonSoft*, const char*> translated[] = {{m_close, "Close"}, {m_remove, "Remove"}};
    for (const auto& [button, caption] : translated) {
        button->SetLabel(caption, true, false, false);
    }
    m_class->SetLabel(">>", false, false, false);
    m_selection->SetLabel(">>", false, false, false);
    m_odd->SetLabel(CApp::Translate("Odd", false) + " >>", false, false, false);
    m_even->SetLabel(CApp::Translate("Even", false) + " >>", false, false, false);
}

// --- the current group ---

void CWindowGroup::SetGroup(CPrxGroup* group) {
    if (group == m_group) {
        return;
    }
    // DropGroup sets m_group to null, so it has to run before the new group is stored. A null
    // group is allowed and leaves the window empty.
    DropGroup();
    m_group = group;
    if (m_group != nullptr) {
        AddSubject(m_group);
    }
    RebuildMembers();
    UpdateControls();
}

// Leaves the grids and controls as they are; callers other than the destructor follow with
// UpdateControls, because the row counts still belong to the old group.
void CWindowGroup::DropGroup() {
    m_members->Restart(this);
    if (m_group != nullptr) {
        RemoveSubject(m_group);
        m_group = nullptr;
    }
}

void CWindowGroup::RebuildMembers() {
    m_members->Restart(this);
    if (m_group != nullptr) {
        SubjectListBuildMember(this, m_members.get(), m_group);
    }
    m_grid_members->Invalidate();
}

// Without a group the three grids get zero rows and every button but Close is off, so the fixture
// lists are empty too. OnGetCount reads these rows back, so call this after a change to the group
// or the fixtures.
void CWindowGroup::UpdateControls() {
    const bool group = m_group != nullptr;
    const unsigned fixtures = group && m_fixture_manager != nullptr ? m_fixture_manager->GetCount(true) : 0;
    const bool picked = group && m_selection_fixture != nullptr && m_selection_fixture->GetCount() > 0;
    m_grid_members->SetRows(GroupRows(group ? m_group->GetCount() : 0));
    m_grid_fixtures->SetRows(GroupRows(fixtures));
    m_grid_parts->SetRows(GroupRows(group && m_fixture_manager != nullptr ? m_fixture_manager->GetCountSubOnly() : 0));
    m_close->SetEnabled(true);
    m_class->SetEnabled(picked);
    m_selection->SetEnabled(picked);
    // The first fixture has position 0 and counts as odd, so one fixture is enough for Odd, while
    // Even needs a second at position 1.
    m_odd->SetEnabled(fixtures >= 1);
    m_even->SetEnabled(fixtures >= 2);
    // Depends on the group having members and not on a selected one, because a long press removes
    // them all.
    m_remove->SetEnabled(group && m_group->GetCount() > 0);
    if (picked) {
        // The button shows the class it would add, that of the first selected item; with nothing
        // selected the last icon stays.
        if (const CPrxFixtureSub* first = m_selection_fixture->GetItem(0); first != nullptr) {
            m_class->SetIcon(GroupClassGlyph(first));
        }
    }
    m_caption->SetLabel(group ? m_group->GetLabel() : std::string(), false, false, true);
    m_caption->Invalidate();
}

// --- observers ---

void CWindowGroup::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (m_group != nullptr && subject == static_cast<CSubject*>(m_group)) {
        UpdateObserverGroup(code);
    } else if (CPrxGroupMember* member = GroupListed(*m_members, subject); member != nullptr) {
        UpdateObserverMember(member, code);
    } else if (subject == static_cast<CSubject*>(m_selection_member)) {
        UpdateObserverSelectionMember(code);
    } else if (subject == static_cast<CSubject*>(m_selection_fixture)) {
        UpdateObserverSelectionFixture(code);
    } else if (subject == static_cast<CSubject*>(m_selection_group)) {
        UpdateObserverSelectionGroup(code);
    } else if (subject == static_cast<CSubject*>(m_display)) {
        UpdateObserverDashboardDisplay(code);
    } else if (subject == static_cast<CSubject*>(m_fixture_manager)) {
        UpdateObserverFixtureManager(code);
    }
}

// A code other than ncModified and ncRelease is taken as a possible change of membership, so the
// member list is built anew. On ncRelease the pointer is dropped and the window empties until
// another group is set.
void CWindowGroup::UpdateObserverGroup(unsigned code) {
    if (code == ncModified) {
        return;
    }
    if (code == ncRelease) {
        DropGroup();
    } else {
        RebuildMembers();
    }
    UpdateControls();
}

void CWindowGroup::UpdateObserverMember(CPrxGroupMember* member, unsigned code) {
    if (code == ncRelease) {
        m_members->Remove(this, member);
    } else if (const int index = member->GetIndex(); index >= 0) {
        m_grid_members->InvalidateRow(static_cast<unsigned>(index));
    }
}

void CWindowGroup::UpdateObserverSelectionMember(unsigned) {
    for (unsigned i = 0; i < m_selection_member->GetCountChanged(); ++i) {
        if (const int index = m_selection_member->GetItemChanged(i)->GetIndex(); index >= 0) {
            m_grid_members->InvalidateRow(static_cast<unsigned>(index));
        }
    }
    UpdateControls();
    m_grid_members->Invalidate();
}

void CWindowGroup::UpdateObserverSelectionFixture(unsigned) {
    m_grid_fixtures->Invalidate();
    m_grid_parts->Invalidate();
    UpdateControls();
}

// Whatever the code, the first selected group is read again; when it is unchanged SetGroup returns
// at once, so repeated notifications cost no rebuild.
void CWindowGroup::UpdateObserverSelectionGroup(unsigned) {
    SetGroup(m_selection_group->GetItem(0));
}

void CWindowGroup::UpdateObserverDashboardDisplay(unsigned code) {
    // The display announces renames of other kinds too, so only those for a group are taken. A
    // request while the dialog is open is ignored, and OnClose clears the pointer to allow the
    // next.
    if (code != ncRename || m_display->GetRenameObject() != "group" || m_group == nullptr ||
        m_group_manager == nullptr || m_dialog_rename != nullptr) {
        return;
    }
    m_dialog_rename = new CDialogRename(this, m_group_manager);
    m_dialog_rename->SetGroup(m_group);
    AddPopup(m_dialog_rename, false);
}

void CWindowGroup::UpdateObserverFixtureManager(unsigned code) {
    // Patching or removing fixtures changes the rows and what member labels
    // name.
    if (code == ncModified || code == ncRelease) {
        return;
    }
    UpdateControls();
    for (CAreaGrid* grid : {static_cast<CAreaGrid*>(m_grid_members), static_cast<CAreaGrid*>(m_grid_fixtures),
                            static_cast<CAreaGrid*>(m_grid_parts)}) {
        grid->Invalidate();
    }
}

// --- grids ---

void CWindowGroup::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (column != 0) {
        return;
    }
    const char* text = grid == m_grid_members ? "Members" : grid == m_grid_fixtures ? "Fixtures" : "Subs";
    caption = CApp::Translate(text, true);
}

// An early return before the text is set leaves the caller's values untouched. A member whose
// label finds nothing, say "Spot 4", still gets its text and highlight, but with the unknown
// colour and no icon.
void CWindowGroup::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                             bool& highlighted, std::vector<COrvelImage>& icons) const {
    if (column != 0 || m_group == nullptr || m_selection_member == nullptr || m_selection_fixture == nullptr ||
        m_fixture_manager == nullptr) {
        return;
    }
    const CPrxFixtureSub* sub = nullptr;
    if (grid == m_grid_members) {
        const CPrxGroupMember* member = m_group->GetItem(row);
        if (member == nullptr) {
            return;
        }
        text = member->GetLabel();
        highlighted = m_selection_member->IsSelected(member);
        sub = m_fixture_manager->GetItemAll(text);
        if (sub == nullptr) {
            colour = c_colour_unknown;
            return;
        }
    } else {
        sub = OnGetFixtureSub(grid, row);
        if (sub == nullptr) {
            return;
        }
        text = sub->GetLabel();
        highlighted = m_selection_fixture->IsSelected(sub);
    }
    colour = highlighted ? m_colour_brush : m_colour_pen;
    icons.push_back(GroupClassGlyph(sub));
}

// The cast holds because only grids are given this callback. The number is the one UpdateControls
// set, already capped, and not a fresh count.
int CWindowGroup::OnGetCount(CArea2* grid) const {
    return static_cast<int>(static_cast<CAreaGrid*>(grid)->GetRows());
}

CPrxGroupMember* CWindowGroup::OnGetMember(CArea2* grid, unsigned row) const {
    return grid == m_grid_members && m_group != nullptr ? m_group->GetItem(row) : nullptr;
}

// A fixture is returned as a CPrxFixtureSub, so both lists share one item type and one selection.
// The row is the position in the same list that EveryOther walks, so Odd matches rows 0, 2, 4.
CPrxFixtureSub* CWindowGroup::OnGetFixtureSub(CArea2* grid, unsigned row) const {
    if (m_group == nullptr || m_fixture_manager == nullptr) {
        return nullptr;
    }
    if (grid == m_grid_fixtures) {
        return m_fixture_manager->GetItem(row, true);
    }
    return grid == m_grid_parts ? m_fixture_manager->GetItemSubOnly(row) : nullptr;
}

void CWindowGroup::OnDoSelection(CArea2* grid, TSelectionAction action) {
    // The grid last pressed is the one select all acts on.
    grid->SetFocus();
    if (m_selection_fixture == nullptr || m_selection_member == nullptr) {
        return;
    }
    if (grid == m_grid_fixtures || grid == m_grid_parts) {
        ApplySelectionAction(*m_selection_fixture, static_cast<CAreaGridSmart<CPrxFixtureSub>*>(grid)->GetItems(),
                             action);
        return;
    }
    if (grid != m_grid_members) {
        return;
    }
    const std::vector<CPrxGroupMember*>& items = m_grid_members->GetItems();
    switch (action) {
    case saClear:
        m_selection_member->Clear(false);
        break;
    case saAdd:
        m_selection_member->Add(items);
        break;
    case saSet:
        m_selection_member->Set(items);
        break;
    case saToggle:
        m_selection_member->Toggle(items);
        break;
    }
}

// Replaces the fixture selection with the parts of the fixture double-clicked: one with three
// parts leads to a Clear and three Adds. A fixture without parts leaves just the Clear.
void CWindowGroup::OnDblClick(CArea2* grid, unsigned, unsigned row) {
    if (grid != m_grid_fixtures || m_group == nullptr || m_selection_member == nullptr ||
        m_selection_fixture == nullptr) {
        return;
    }
    const CPrxFixture* fixture = m_fixture_manager->GetItem(row, true);
    if (fixture == nullptr) {
        return;
    }
    m_selection_fixture->Clear();
    for (unsigned i = 0; i < fixture->GetCount(); ++i) {
        if (CPrxFixtureSub* part = fixture->GetItem(i); part != nullptr) {
            m_selection_fixture->Add(part);
        }
    }
}

// --- buttons ---

std::vector<CPrxFixtureSub*> CWindowGroup::EveryOther(unsigned first) const {
    // Five fixtures give positions 0, 2, 4 from first 0 and 1, 3 from first 1; a first at or past
    // the count gives an empty list.
    std::vector<CPrxFixtureSub*> fixtures;
    const unsigned count = m_fixture_manager == nullptr ? 0 : m_fixture_manager->GetCount(true);
    for (unsigned i = first; i < count; i += 2) {
        fixtures.push_back(m_fixture_manager->GetItem(i, true));
    }
    return fixtures;
}

void CWindowGroup::OnChange(CArea2* sender) {
    // Close is handled before the group test so that it works with no group shown.
    if (sender == m_close) {
        CloseWindow(m_display);
        return;
    }
    if (m_group == nullptr) {
        return;
    }
    if (sender == m_odd || sender == m_even) {
        m_group->Add(EveryOther(sender == m_odd ? 0 : 1));
    } else if (sender == m_remove) {
        // Remove works on selected members, so it comes before the test of the fixture selection,
        // which would otherwise block it.
        if (m_selection_member != nullptr) {
            m_group->Remove(m_selection_member->GetList());
        }
    } else if (m_selection_fixture == nullptr || m_selection_fixture->GetCount() == 0) {
        return;
    } else if (sender == m_class) {
        m_group->Add(m_selection_fixture->GetItem(0)->GetPersonality().GetClass());
    } else if (sender == m_selection) {
        m_group->Add(m_selection_fixture->GetList());
    }
}

void CWindowGroup::OnLongClick(CArea2* sender) {
    if (sender == m_remove && m_group != nullptr) {
        m_group->Clear();
    }
}

void CWindowGroup::OnClose(CArea2* popup, TModalResult) {
    if (popup != nullptr && popup == m_dialog_rename) {
        // The dialog relabels the group itself.
        m_dialog_rename = nullptr;
    }
}

void CWindowGroup::OnUserEvent(int event, bool& handled) {
    if (handled || event != c_event_select_all || g_clipboard == nullptr || m_selection_fixture == nullptr) {
        return;
    }
    // The event counts as handled even when neither fixture list has focus, so select all with the
    // member grid focused is consumed and changes nothing.
    handled = true;
    if (HasFocus(m_grid_fixtures)) {
        m_selection_fixture->AllFixtures();
    } else if (HasFocus(m_grid_parts)) {
        m_selection_fixture->AllSubs();
    }
}

// --- keys, layout, visibility ---

CAreaButtonSoft* CWindowGroup::ButtonOfKey(int key) const {
    return key == c_key_escape || key == c_key_return ? m_close : nullptr;
}

void CWindowGroup::OnOtherKey(int key, bool pressed, bool& handled) {
    (void)handled;
    if (!pressed && (key == c_key_down || key == c_key_up)) {
        StepMember(key == c_key_down ? 1 : -1);
    }
}

void CWindowGroup::StepMember(int step) {
    if (m_group == nullptr || m_selection_member == nullptr || m_selection_member->GetCount() == 0) {
        return;
    }
    const int first = m_group->IndexOf(m_selection_member->GetItem(0));
    const int index = first + step;
    // first is tested on its own: if it were -1, a step of 1 would give index 0, which looks
    // valid. Stepping up from member 0 gives -1 and stops here; stepping past the end is caught by
    // the null item below.
    if (first < 0 || index < 0) {
        return;
    }
    CPrxGroupMember* next = m_group->GetItem(static_cast<unsigned>(index));
    if (next == nullptr) {
        return;
    }
    m_selection_member->Set(next, false);
    m_grid_members->Goto(static_cast<unsigned>(index), false);
}

// Columns run from the left: caption, fixtures, parts, add buttons; the members take what is left
// before the right column. The parts and the add buttons are placed from the rect of the column
// before, so the order matters. At a width of 800 a quarter is 200, so the parts grid starts 204
// after the fixtures grid.
void CWindowGroup::OnResize() {
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int quarter = w / 4;
    CRect rect;
    rect.Init(0, 0, static_cast<int>(m_caption->GetWidth()), h);
    m_caption->SetRect(rect);
    rect.Init(static_cast<int>(m_caption->GetWidth()) + c_group_gap, 0, quarter, h);
    m_grid_fixtures->SetRect(rect);
    rect.Init(rect.GetLeft() + quarter + c_group_gap, 0, quarter, h);
    m_grid_parts->SetRect(rect);
    rect.Init(rect.GetLeft() + quarter + c_group_gap, 0, c_group_add_width, h);
    ArrangeControls({m_class, m_odd, m_even, m_selection}, rect, c_group_gap, c_group_vertical);
    const int add_right = rect.GetLeft() + c_group_add_width;
    CRect column;
    column.Init(w - c_group_right_width, 0, c_group_right_width, h);
    CRect slots[c_group_right_slots];
    std::vector<CRect*> cells;
    for (CRect& slot : slots) {
        cells.push_back(&slot);
    }
    ArrangeControls(cells, column, c_group_gap, c_group_vertical);
    m_remove->SetRect(slots[0]);
    m_close->SetRect(slots[c_group_right_slots - 1]);
    const int left = add_right + c_group_gap;
    // The member grid is placed last since it fits between the add buttons and Close, both already
    // set. In a narrow window the width would turn negative, as with Close at 200 and left at 226:
    // 200 - 4 - 226 = -30, so it is held at 0.
    rect.Init(left, m_grid_parts->GetTop(), std::max(0, m_close->GetLeft() - c_group_gap - left),
              static_cast<int>(m_grid_parts->GetHeight()));
    m_grid_members->SetRect(rect);
}

void CWindowGroup::OnVisible() {
    if (GetVisible()) {
        for (CSubject* subject : Watched()) {
            if (!IsSubject(subject)) {
                AddSubject(subject);
            }
        }
        Relabel();
        if (m_selection_group != nullptr) {
            UpdateObserverSelectionGroup(ncAll);
        }
        // Needed although SetGroup also calls it: with no group selected SetGroup returns early,
        // and the fixtures may have changed while hidden.
        UpdateControls();
        return;
    }
    for (CSubject* subject : Watched()) {
        RemoveSubject(subject);
    }
    // Once the group is dropped, the next show finds m_group null and so builds the members
    // afresh, since changes made while hidden were not heard.
    if (m_group != nullptr) {
        DropGroup();
        UpdateControls();
    }
}
