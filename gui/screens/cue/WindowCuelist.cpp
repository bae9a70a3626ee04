/*
 * Shows the first selected cuelist in two grids, its cues and its targets, one at a time, with
 * controls for adding, removing, editing and relabelling and for the playback options. The
 * selections decide what is shown: a change of the cuelist selection swaps the observed mirror,
 * the lists of observed cues, targets and actions are rebuilt from it, and the grids fetch their
 * cells through callbacks while painting. Edits are calls on the mirrors, and the display follows
 * from the notifications that UpdateObserver sorts by subject. Dialogs are opened by one method
 * and applied in OnClose, mostly to the grid's selection rectangle as it stands then. The window
 * subscribes when it becomes visible and lets go when hidden, so showing it has to fetch the
 * current state afresh.
 */
#include "gui/screens/cue/WindowCuelist.h"

#include "app/App.h"
#include "base/Attribute.h"
#include "base/NotifyCode.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/common/DialogSelectFixture.h"
#include "gui/screens/common/ListParts.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/AreaGroup.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaRadio.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogDuration.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxSelectionAction.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueTarget.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/cue/PrxSelectionCueTarget.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersonality.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr int c_window_cuelist_gap = 4;
constexpr int c_window_cuelist_left_width = 170;
constexpr int c_window_cuelist_right_width = 90;
constexpr unsigned c_window_cuelist_icon_size = 32;
constexpr unsigned c_window_cuelist_release_font = 12;
constexpr TAlignment c_window_cuelist_centred = 2;
constexpr TOrientation c_window_cuelist_vertical = 0;
constexpr CColour8 c_window_cuelist_red = CColour8(255, 0, 0, 255);
constexpr CColour8 c_window_cuelist_yellow = CColour8(255, 255, 0, 255);
constexpr CColour8 c_window_cuelist_green = CColour8(0, 255, 0, 255);
// The position cell by cue state 0 to 3.
constexpr CColour8 c_window_cuelist_state_colours[] = {CColour8(87, 253, 233, 255), CColour8(255, 255, 0, 255),
                                                       CColour8(0, 255, 0, 255), CColour8(255, 0, 0, 255)};

// Column widths of the cues grid, wide and narrow; the label column's entry
// is what the others leave of the grid. The wide set only while it leaves
// the label room: on the 1024 x 768 console the grid is 545 wide, and the
// wide set's columns lay Condition over an empty label column.
constexpr unsigned c_window_cuelist_widths_wide[CWindowCuelist::ccCount] = {35, 70, 590, 80, 80, 80, 80, 70, 70};
// In both sets the label entry is the space kept for the other columns, not a width of its own.
// The wide columns without it add up to 565 and the entry is 590; the narrow ones add up to 440
// and the entry is 480. A changed column width needs the label entry adjusted with it, or the
// label column covers or loses space.
constexpr unsigned c_window_cuelist_widths_narrow[CWindowCuelist::ccCount] = {30, 60, 480, 70, 60, 60, 60, 50, 50};

// Indexed by grid column, so the order has to follow the column constants. The texts go through
// CApp::Translate while the grid paints.
constexpr const char* c_window_cuelist_cue_captions[CWindowCuelist::ccCount] = {
    "cue", "position", "label", "condition", "delay", "fade in", "fade out", "Tasks", "Link"};

CAreaButtonSoft* WindowCuelistButton(CWindowCuelist* window) {
    return CListParts::AddButton<&CWindowCuelist::OnChange>(window);
}

// Fills the options in index order. The index is later cast straight to an enum value, so the
// order the caller gives the texts in is part of the meaning.
CAreaRadio* WindowCuelistRadio(CWindowCuelist* window, const std::vector<const char*>& options) {
    auto* radio = new CAreaRadio(window, static_cast<unsigned>(options.size()));
    for (unsigned i = 0; i < options.size(); ++i) {
        radio->SetString(i, options[i]);
    }
    radio->SetCallback(window, AreaCallback<&CWindowCuelist::OnChange>);
    window->AddArea(radio, false);
    return radio;
}

// Gives both grids the same window handlers, which tell them apart by the grid argument. It is a
// template because the two grids hold different item types. Automatic widths are turned off so
// that the custom column widths count.
template <class TGrid> void WindowCuelistBindGrid(CWindowCuelist* window, TGrid* grid, unsigned columns) {
    grid->SetOnGetCount(window, AreaCallback<&CWindowCuelist::OnGetCount>);
    grid->SetOnDoSelection(window, AreaCallback<&CWindowCuelist::OnDoSelection>);
    grid->SetOnGetCaption(window, AreaCallback<&CWindowCuelist::OnGetCaption>);
    grid->SetOnGetCellProgress(window, AreaCallback<&CWindowCuelist::OnGetCell>);
    grid->SetOnDblClick(window, AreaCallback<&CWindowCuelist::OnDblClick>);
    grid->SetColumns(columns);
    grid->SetAutoWidth(false);
    window->AddArea(grid, false);
}

// Writes major and minor with a dot between, so major 12 and minor 5 give "12.5". Two 32-bit
// numbers, the dot and the terminator need at most 22 characters of the buffer.
std::string WindowCuelistNumber(const CCueNumber& number) {
    char text[32];
    std::snprintf(text, sizeof(text), "%u.%u", static_cast<unsigned>(number.GetMajor()),
                  static_cast<unsigned>(number.GetMinor()));
    return text;
}

// What the number and link dialogs take: the "%u.%u" they show, a major
// number with an optional minor one, each within 16 bits as a cue number
// keeps it, so that no text is read as another number.
bool WindowCuelistNumberTakes(const std::string& text) {
    // "12" and "12.5" pass. "12." fails because the second part has no digit, "70000" because it
    // exceeds 65535, and "1.2.3" because a second dot follows the minor part. "123456" fails too:
    // reading stops after five digits and the sixth is not a dot. The digit limit also keeps the
    // value far from overflowing.
    constexpr unsigned c_largest_part = 65535;
    constexpr std::size_t c_part_digits = 5;
    std::size_t at = 0;
    for (int part = 0; part < 2; ++part) {
        const std::size_t start = at;
        unsigned value = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < c_part_digits) {
            value = value * 10 + static_cast<unsigned>(text[at] - '0');
            ++at;
        }
        if (at == start || value > c_largest_part) {
            return false;
        }
        // The text may end after either part, which is what makes the minor number optional.
        if (at == text.size()) {
            return true;
        }
        if (text[at] != '.' || part == 1) {
            return false;
        }
        ++at;
    }
    return false;
}

// A bar's share; a zero divisor gives a full bar for a positive numerator.
float WindowCuelistShare(float numerator, float divisor) {
    if (divisor == 0.0f) {
        return numerator > 0.0f ? 1.0f : 0.0f;
    }
    return numerator / divisor;
}

// The listed mirror that is the subject, found without casting a stranger.
template <class T> T* WindowCuelistListed(const CSubjectList<T>& list, const CSubject* subject) {
    const auto found = list.GetSubjects().find(subject);
    return found == list.GetSubjects().end() ? nullptr : *found;
}

} // namespace

// A null root is tolerated by leaving the proxies null, which is why the handlers test them before
// use. The controls are created here, but nothing is observed yet; OnVisible does that.
CWindowCuelist::CWindowCuelist(CArea2* parent, CProxyLantara* root)
    : CListWindow(parent, false, 400u, 300u), m_root(root),
      m_fixtures(root == nullptr ? nullptr : root->GetFixtureManager()),
      m_selection_fixture(root == nullptr ? nullptr : root->GetSelectionFixture()),
      m_selection_cuelist(root == nullptr ? nullptr : root->GetSelectionCuelist()),
      m_selection_cue(root == nullptr ? nullptr : root->GetSelectionCue()),
      m_selection_target(root == nullptr ? nullptr : root->GetSelectionTarget()),
      m_selection_action(root == nullptr ? nullptr : root->GetSelectionAction()),
      m_options(root == nullptr ? nullptr : root->GetOptions()),
      m_display(root == nullptr ? nullptr : root->GetDashboardDisplay()) {
    m_class_name = "CWindowCuelist";
    SetColourBrush(CColour8(0, 0, 0, 255));
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetColourPen(c_window_cuelist_yellow);
    AddArea(m_caption, false);
    m_grid_targets = new CAreaGridSmart<CPrxCueTarget>(this, true, true);
    // The item, count and selection callbacks are bound separately for each grid type, since the
    // item type differs: this grid hands out targets, the other one cues.
    m_grid_targets->SetOnGetItem(this, AreaCallback<&CWindowCuelist::OnGetItemTarget>);
    // Change follows the targets picked as well.
    m_grid_targets->SetOnRectChanged(this, AreaCallback<&CWindowCuelist::OnChange>);
    WindowCuelistBindGrid(this, m_grid_targets, 2);
    m_grid_targets->SetCustomWidth(0, 60);
    m_grid_targets->SetCustomWidth(1, 300);
    m_grid_cues = new CAreaGridSmart<CPrxCue>(this, true, true);
    m_grid_cues->SetOnGetItem(this, AreaCallback<&CWindowCuelist::OnGetItemCue>);
    m_grid_cues->SetOnRectChanged(this, AreaCallback<&CWindowCuelist::OnChange>);
    WindowCuelistBindGrid(this, m_grid_cues, ccCount);
    m_add = WindowCuelistButton(this);
    m_remove = WindowCuelistButton(this);
    // Remove has two meanings: a click removes the selected entries, while a long click goes to
    // OnLongClick and clears the list on show.
    m_remove->SetOnClickLong(this, AreaCallback<&CWindowCuelist::OnLongClick>);
    m_edit = WindowCuelistButton(this);
    m_change = WindowCuelistButton(this);
    m_close = WindowCuelistButton(this);
    m_release_group = new CAreaGroup(this);
    m_release_group->SetOnClick(this, AreaCallback<&CWindowCuelist::OnChange>);
    AddArea(m_release_group, false);
    // The label lies inside the group and would take the click itself, so both get the same
    // handler and OnChange accepts either as sender.
    m_release_label = new CAreaLabel(m_release_group, false, false);
    m_release_label->SetMultiline(false);
    m_release_label->SetAlignment(c_window_cuelist_centred);
    m_release_label->SetFontSize(c_window_cuelist_release_font);
    m_release_label->SetOnClick(this, AreaCallback<&CWindowCuelist::OnChange>);
    m_release_group->AddArea(m_release_label, false);
    // The position of each text is the number of the enum value it stands for: OnChange casts the
    // index to the enum and UpdateControls casts it back. Reordering the texts would change what a
    // choice writes.
    m_precedence = WindowCuelistRadio(this, {"HTP", "LTP"});
    m_view = WindowCuelistRadio(this, {"Cues", "Targets"});
    m_repeat = WindowCuelistRadio(this, {"Loop", "Bounce", "Random", "Off"});
    m_chase = new CAreaCheckbox(this, true);
    m_chase->SetOnChange(this, AreaCallback<&CWindowCuelist::OnChange>);
    AddArea(m_chase, false);
    m_cues = std::make_unique<CSubjectList<CPrxCue>>();
    m_targets = std::make_unique<CSubjectList<CPrxCueTarget>>();
    m_actions = std::make_unique<CSubjectList<CPrxAction>>();
    // Comes after the controls are created, because SetMode shows and hides them, lays them out
    // and fills them.
    SetMode(vclmCues);
    UpdateObserverOptions(ncAll);
    if (CPrxCue* cue = FirstSelectedCue(); cue != nullptr && cue->GetIndex() >= 0) {
        // Scrolls to what is already selected. The index is tested before the cast, since a
        // negative one would turn into a huge row number.
        m_grid_cues->Goto(static_cast<unsigned>(cue->GetIndex()), false);
    }
    if (m_selection_target != nullptr && m_selection_target->GetCount() > 0) {
        if (const CPrxCueTarget* target = m_selection_target->GetItem(0);
            target != nullptr && target->GetIndex() >= 0) {
            m_grid_targets->Goto(static_cast<unsigned>(target->GetIndex()), false);
        }
    }
}

CWindowCuelist::~CWindowCuelist() {
    // Lets go of what may still be observed if the window is destroyed while shown. The lists go
    // first, then the cuelist, then the selections and options.
    m_actions->Restart(this);
    m_cues->Restart(this);
    m_targets->Restart(this);
    Observe(nullptr);
    CListParts::RemoveSubjects(*this, {m_options, m_selection_cuelist, m_selection_target, m_selection_cue});
}

const CSubjectList<CPrxCue>& CWindowCuelist::GetCueList() const {
    return *m_cues;
}

const CSubjectList<CPrxCueTarget>& CWindowCuelist::GetTargetList() const {
    return *m_targets;
}

// --- state ---

void CWindowCuelist::Observe(CPrxCuelist* cuelist) {
    // Moves the observation from the old cuelist to the new one; null is allowed on both sides. It
    // refreshes nothing, so the callers follow it with an update or a rebuild.
    if (m_cuelist != nullptr) {
        RemoveSubject(m_cuelist);
    }
    m_cuelist = cuelist;
    if (m_cuelist != nullptr) {
        AddSubject(m_cuelist);
    }
}

void CWindowCuelist::SetCuelist(CPrxCuelist* cuelist) {
    // Setting the cuelist already on show costs no rebuild. Otherwise the update with ncAll
    // refills the window, and a null cuelist leads to the empty state in UpdateObserver.
    if (cuelist == m_cuelist) {
        return;
    }
    Observe(cuelist);
    UpdateObserver(m_cuelist, ncAll);
}

// Switches between the two grids. It does not move the view radio, so a caller that did not come
// from the radio sets that index itself.
void CWindowCuelist::SetMode(TViewCueListMode mode) {
    m_mode = mode;
    // The children are shown only while the window itself is visible. OnVisible therefore calls
    // this again with the mode unchanged to bring them back.
    const bool visible = GetVisible();
    if (mode == vclmCues || mode == vclmTargets) {
        m_grid_cues->SetVisible(mode == vclmCues && visible);
        m_grid_targets->SetVisible(mode == vclmTargets && visible);
        for (CAreaButtonSoft* button : {m_add, m_remove, m_edit, m_change}) {
            button->SetVisible(visible);
        }
    }
    OnResize();
    UpdateControls();
}

CPrxCue* CWindowCuelist::FirstSelectedCue() const {
    return m_selection_cue == nullptr ? nullptr : m_selection_cue->GetItem(0);
}

CPrxCue* CWindowCuelist::CueAt(int row) const {
    // Rows arrive as signed numbers from the selection rectangle. Without the test, row -1 would
    // be cast to 4294967295 before the cuelist is asked.
    return m_cuelist == nullptr || row < 0 ? nullptr : m_cuelist->GetItemCue(static_cast<unsigned>(row));
}

CPrxCueTarget* CWindowCuelist::TargetAt(int row) const {
    return m_cuelist == nullptr || row < 0 ? nullptr : m_cuelist->GetItemTarget(static_cast<unsigned>(row));
}

// Tells whether the Change button has an editor for the picked cells. The leftmost column chooses
// the editor and the width has to fit it. The cuelist and the cue selection must not be null;
// UpdateControls tests both before calling.
bool CWindowCuelist::ChangeEnabled() const {
    const CRect& rect = m_grid_cues->GetSelectionRect();
    const int width = static_cast<int>(rect.GetWidth());
    const bool chase = m_cuelist->GetChase();
    const bool one_cue = m_selection_cue->GetCount() == 1 && FirstSelectedCue() != nullptr;
    switch (rect.GetLeft()) {
    case ccNumber:
    case ccLink:
        return width == 1;
    case ccLabel:
    case ccTasks:
        return width == 1 && one_cue;
    case ccCondition:
    case ccFadeOut:
        return width == 1 && !chase;
    // The three time columns lie side by side, so a rectangle may span them and take one time for
    // the lot. From Delay it may be three wide, from Fade In two, from Fade Out one. Three columns
    // from Fade In would reach Tasks, so the button stays off. A chase disables the times and the
    // condition.
    case ccDelay:
        return width <= 3 && !chase;
    case ccFadeIn:
        return width <= 2 && !chase;
    default:
        return false;
    }
}

// Works out the state of the controls from the mirrors in one place and then writes it. The
// starting values are the state without a cuelist, so that case needs no branch of its own.
void CWindowCuelist::UpdateControls() {
    std::string caption = "unknown";
    std::string release;
    // These match the radio texts by position: precedence 1 is "LTP" and repeat 3 is "Off".
    unsigned precedence = 1;
    unsigned repeat = 3;
    bool chase = false;
    unsigned rows_cues = 0;
    unsigned rows_targets = 0;
    bool add = false;
    bool remove = false;
    bool edit = false;
    bool change = false;
    if (m_cuelist != nullptr && m_selection_cue != nullptr) {
        release = m_cuelist->GetReleaseTime().GetStringSmart();
        chase = m_cuelist->GetChase();
        repeat = static_cast<unsigned>(m_cuelist->GetRepeat());
        precedence = static_cast<unsigned>(m_cuelist->GetPrecedence());
        caption = m_cuelist->GetLabel();
        const unsigned cues = m_cuelist->GetCountCue();
        const unsigned targets = m_cuelist->GetCountTarget();
        // Only the counts of the mode on show are filled in, so the hidden grid ends up with 0
        // rows and gets its rows back when the mode changes.
        if (m_mode == vclmCues) {
            rows_cues = cues;
            remove = cues > 0;
            // Add stops at c_max_items. The row count below has a limit of its own, c_max_rows,
            // applied when the grid is set.
            add = cues < c_max_items;
            edit = m_selection_cue->GetCount() == 1 && FirstSelectedCue() != nullptr;
            change = ChangeEnabled();
        } else if (m_mode == vclmTargets) {
            rows_targets = targets;
            remove = targets > 0;
            add = targets < c_max_items;
            // Relabelling needs a target at the top of the picked rows.
            const CRect& rect = m_grid_targets->GetSelectionRect();
            change = rect.GetHeight() > 0 && TargetAt(rect.GetTop()) != nullptr;
        }
    }
    m_caption->SetLabel(caption, false, false, true);
    // Setting a grid's rows repaints all of them: only a new count does.
    const std::pair<CAreaGrid*, unsigned> rows[] = {{m_grid_cues, rows_cues}, {m_grid_targets, rows_targets}};
    for (const auto& [grid, count] : rows) {
        if (const unsigned limited = std::min(count, CAreaGrid::c_max_rows); limited != grid->GetRows()) {
            grid->SetRows(limited);
        }
    }
    m_add->SetEnabled(add);
    m_remove->SetEnabled(remove);
    m_edit->SetEnabled(edit);
    m_change->SetEnabled(change);
    m_repeat->SetIndex(repeat);
    m_precedence->SetIndex(precedence);
    m_chase->SetOn(chase);
    m_release_label->SetLabel(release, false, false, false);
}

// The actions are collected from the cue list, so the cues have to be rebuilt first. It also works
// with a null cuelist, which leaves no cue marked.
void CWindowCuelist::RebuildCues() {
    m_cues->Restart(this);
    SubjectListBuildCue(this, m_cues.get(), m_cuelist);
    m_actions->Restart(this);
    for (const CPrxCue* cue : m_cues->GetSubjects()) {
        m_actions->Visit(this, cue->GetAction());
    }
    // The rows are painted in full after a rebuild, and a forgotten mirror's
    // address may come back as a new cue's.
    const std::vector<CPrxCue*> none;
    const std::vector<CPrxCue*>& selected = m_selection_cue == nullptr ? none : m_selection_cue->GetList();
    // Remembers what the coming full repaint will show, so that the next selection or index change
    // can be compared with it and repaint just the differing rows.
    m_highlighted_cues.assign(selected.begin(), selected.end());
    m_marked_cue = m_cuelist == nullptr ? -1 : static_cast<int>(m_cuelist->GetCueIndex());
}

// Repaints the row of one cue. Callers may pass an address remembered from an earlier selection;
// it is looked up in the list before anything is read through it.
void CWindowCuelist::InvalidateCueRow(const CPrxCue* cue) {
    // A mirror no longer listed may be gone: only its address is compared.
    if (cue == nullptr || m_cues->GetSubjects().find(cue) == m_cues->GetSubjects().end()) {
        return;
    }
    if (const int index = cue->GetIndex(); index >= 0) {
        m_grid_cues->InvalidateRow(static_cast<unsigned>(index));
    }
}

// Repaints the rows whose highlight differs between the remembered and the current selection. With
// A and B remembered and B and C selected now, A and C are repainted and B is left alone. It needs
// a cue selection that is not null, which holds because it runs on that selection's own
// notification.
void CWindowCuelist::InvalidateSelectedCues() {
    const std::vector<CPrxCue*>& selected = m_selection_cue->GetList();
    for (const CPrxCue* cue : m_highlighted_cues) {
        if (std::find(selected.begin(), selected.end(), cue) == selected.end()) {
            InvalidateCueRow(cue);
        }
    }
    for (const CPrxCue* cue : selected) {
        if (std::find(m_highlighted_cues.begin(), m_highlighted_cues.end(), cue) == m_highlighted_cues.end()) {
            InvalidateCueRow(cue);
        }
    }
    // Stored last, since both loops compare against the old set.
    m_highlighted_cues.assign(selected.begin(), selected.end());
}

// Moves the ">" of the number column. Going from row 3 to row 4 repaints these two rows; going
// from -1, which stands for no mark, to row 0 repaints row 0 alone. The cuelist must not be null.
void CWindowCuelist::InvalidateMarkedCue() {
    const int index = static_cast<int>(m_cuelist->GetCueIndex());
    if (index == m_marked_cue) {
        return;
    }
    for (const int row : {m_marked_cue, index}) {
        if (row >= 0) {
            m_grid_cues->InvalidateRow(static_cast<unsigned>(row));
        }
    }
    m_marked_cue = index;
}

void CWindowCuelist::RebuildTargets() {
    m_targets->Restart(this);
    SubjectListBuildCueTarget(this, m_targets.get(), m_cuelist);
}

// --- observers ---

void CWindowCuelist::UpdateObserver(CSubject* subject, unsigned code) {
    // Null is not a real notification: the window passes it to itself when no cuelist is left.
    // Testing it first also keeps a null proxy member from matching in the comparisons below.
    if (subject == nullptr) {
        // No cuelist: the empty state.
        UpdateControls();
        m_grid_cues->Invalidate();
        m_grid_targets->Invalidate();
        return;
    }
    // The sender is identified by address. The listed mirrors are looked up first, and the lookup
    // yields the pointer with its real type, so no cast of an unknown subject is needed.
    if (m_cuelist != nullptr && subject == static_cast<CSubject*>(m_cuelist)) {
        UpdateObserverCueList(code);
    } else if (CPrxCueTarget* target = WindowCuelistListed(*m_targets, subject); target != nullptr) {
        UpdateObserverTarget(target, code);
    } else if (CPrxCue* cue = WindowCuelistListed(*m_cues, subject); cue != nullptr) {
        UpdateObserverCue(cue, code);
    } else if (CPrxAction* action = WindowCuelistListed(*m_actions, subject); action != nullptr) {
        UpdateObserverAction(action, code);
    } else if (subject == static_cast<CSubject*>(m_selection_cuelist)) {
        UpdateObserverSelectionCueList(code);
    } else if (subject == static_cast<CSubject*>(m_selection_target)) {
        UpdateObserverSelectionTarget(code);
    } else if (subject == static_cast<CSubject*>(m_selection_cue)) {
        UpdateObserverSelectionCue(code);
    } else if (subject == static_cast<CSubject*>(m_options)) {
        UpdateObserverOptions(code);
    }
}

// Repaints as little as the code allows. A change of the list rebuilds both lists, a change of the
// targets rebuilds one, and a change of a setting refreshes the controls.
void CWindowCuelist::UpdateObserverCueList(unsigned code) {
    switch (code) {
    case ncAll:
    case ncList:
        RebuildTargets();
        RebuildCues();
        UpdateControls();
        m_grid_cues->Invalidate();
        m_grid_targets->Invalidate();
        break;
    case ncTarget:
        UpdateControls();
        RebuildTargets();
        m_grid_targets->Invalidate();
        break;
    // A chase replaces the text of the condition and time cells in each cue row, and decides
    // whether Change is enabled, so the whole cue grid and the controls are refreshed.
    case ncChase:
        UpdateControls();
        m_grid_cues->Invalidate();
        break;
    // Only the mark moves, so the two rows concerned are enough and nothing is rebuilt.
    case ncIndex:
        InvalidateMarkedCue();
        break;
    case ncState:
    case ncPrecedence:
    case ncTempoDivider:
    case ncReleaseTime:
    case ncRepeat:
    case ncLoop:
    case ncSpeed:
    case ncFadeIn:
    case ncFadeOut:
    case ncDelay:
        UpdateControls();
        break;
    default:
        break;
    }
}

void CWindowCuelist::UpdateObserverTarget(CPrxCueTarget* target, unsigned code) {
    // A released target leaves the list and the method returns at once, before the code below
    // would ask it for its index.
    if (code == ncRelease) {
        m_targets->Remove(this, target);
        return;
    }
    if (code == ncAll) {
        UpdateControls();
    }
    if (code == ncAll || code == ncClass || code == ncLabel) {
        if (const int index = target->GetIndex(); index >= 0) {
            m_grid_targets->InvalidateRow(static_cast<unsigned>(index));
        }
    }
}

void CWindowCuelist::UpdateObserverAction(CPrxAction* action, unsigned code) {
    if (code == ncRelease) {
        // Dropping the action leaves the cue's row alone. A changed task list does repaint it,
        // because the Tasks cell shows the count.
        m_actions->Remove(this, action);
    } else if (code == ncList) {
        InvalidateCueRow(action->GetCue());
    }
}

void CWindowCuelist::UpdateObserverCue(CPrxCue* cue, unsigned code) {
    switch (code) {
    case ncRelease:
        // The address may still stand in m_highlighted_cues. That does no harm, since
        // InvalidateCueRow looks an address up in this list before reading through it.
        m_cues->Remove(this, cue);
        break;
    case ncAll:
        UpdateControls();
        InvalidateCueRow(cue);
        break;
    case ncState:
    case ncFadeIn:
    case ncFadeOut:
    case ncDelay:
    case ncCondition:
    case ncWait:
    case ncCueRowA:
    case ncCueRowB:
    case ncCueRowC:
    case ncCueLink:
    case ncCueNumber:
    case ncAttributeBase:
    case ncLabel:
        // These codes change nothing but the cue's own cells, so one row is repainted and the
        // controls keep their state.
        if (const int index = cue->GetIndex(); index >= 0) {
            m_grid_cues->InvalidateRow(static_cast<unsigned>(index));
        }
        break;
    default:
        break;
    }
}

void CWindowCuelist::UpdateObserverSelectionCueList(unsigned code) {
    if (code != ncAll && code != ncList) {
        return;
    }
    // With several cuelists selected the first one is shown; an empty selection means none.
    CPrxCuelist* cuelist = m_selection_cuelist->GetCount() == 0 ? nullptr : m_selection_cuelist->GetItem(0);
    if (cuelist != m_cuelist) {
        // The mirror is exchanged before UpdateObserver is called, because that method recognises
        // the cuelist by comparing the subject with m_cuelist.
        Observe(cuelist);
        if (m_cuelist != nullptr) {
            UpdateObserver(m_cuelist, ncAll);
        } else {
            // The lists of a cuelist gone from the selection go with it.
            RebuildCues();
            RebuildTargets();
            m_grid_cues->Invalidate();
            m_grid_targets->Invalidate();
        }
    }
    UpdateControls();
}

void CWindowCuelist::UpdateObserverSelectionTarget(unsigned code) {
    if (code != ncAll && code != ncList) {
        return;
    }
    // The selection lists the items whose state changed, so rows selected before and after keep
    // their painting.
    for (unsigned i = 0; i < m_selection_target->GetCountChanged(); ++i) {
        if (const CPrxCueTarget* target = m_selection_target->GetItemChanged(i); target != nullptr) {
            if (const int index = target->GetIndex(); index >= 0) {
                m_grid_targets->InvalidateRow(static_cast<unsigned>(index));
            }
        }
    }
    UpdateControls();
    if (m_fixtures == nullptr || m_selection_fixture == nullptr) {
        return;
    }
    // Picking targets also selects the fixtures behind them. The link is the label: a target whose
    // label belongs to no fixture part is left out, and if none remains the fixture selection is
    // set to an empty list.
    std::vector<CPrxFixtureSub*> fixtures;
    for (const CPrxCueTarget* target : m_selection_target->GetList()) {
        if (CPrxFixtureSub* sub = target == nullptr ? nullptr : m_fixtures->GetItemAll(target->GetLabel())) {
            fixtures.push_back(sub);
        }
    }
    m_selection_fixture->Set(fixtures);
}

void CWindowCuelist::UpdateObserverSelectionCue(unsigned code) {
    if (code == ncAll || code == ncList) {
        InvalidateSelectedCues();
        UpdateControls();
    }
}

void CWindowCuelist::UpdateObserverOptions(unsigned code) {
    if (code != ncAll && code != ncLanguage) {
        return;
    }
    CListParts::SetLabels(
        {{m_add, "Add"}, {m_remove, "Remove"}, {m_edit, "Edit"}, {m_change, "Change"}, {m_close, "Close"}});
    m_release_group->SetLabel("Release Time", true, false, false);
    m_chase->SetLabel("Chase", true, false, false);
    // The captions and some cells are translated while painting, so a change of language needs a
    // repaint of the grids, not new data.
    m_grid_cues->Invalidate();
    m_grid_targets->Invalidate();
}

// --- handlers ---

void CWindowCuelist::OnChange(CArea2* sender) {
    // One handler serves the buttons, radios, checkbox, release field and grid rectangles. The
    // view, Close and grid branches come before the test for a cuelist, so they also work on an
    // empty window.
    if (sender == m_view) {
        SetMode(m_view->GetIndex() != 0 ? vclmTargets : vclmCues);
        return;
    }
    if (sender == m_close) {
        CloseWindow(m_display);
        return;
    }
    if (sender == m_grid_cues || sender == m_grid_targets) {
        UpdateControls();
        return;
    }
    if (m_cuelist == nullptr || m_selection_cue == nullptr) {
        return;
    }
    if (sender == m_add) {
        if (m_mode == vclmTargets) {
            // Nothing is added yet: the fixture chosen in the dialog is read in OnClose. The
            // member is kept so that OnClose can tell which popup it is handed.
            m_dialog_add_target = new CDialogSelectFixture(this, m_root);
            AddPopup(m_dialog_add_target, false);
        } else if (const CPrxCue* cue = FirstSelectedCue(); cue != nullptr && cue->GetIndex() >= 0) {
            // A new cue goes directly after the first selected one: with index 2 selected it is
            // inserted at 3.
            m_cuelist->InsertCue(static_cast<unsigned>(cue->GetIndex()) + 1);
        } else {
            m_cuelist->AddCue(false);
        }
    } else if (sender == m_remove) {
        if (m_mode == vclmCues) {
            // Copied, so that the list being removed stays the same if the selection changes
            // during the call. The same goes for the targets below.
            const std::vector<CPrxCue*> cues = m_selection_cue->GetList();
            m_cuelist->Remove(cues);
        } else {
            const std::vector<CPrxCueTarget*> targets = m_selection_target->GetList();
            m_cuelist->Remove(targets);
        }
        UpdateControls();
    } else if (sender == m_edit) {
        if (m_mode == vclmCues && FirstSelectedCue() != nullptr && m_display != nullptr) {
            m_display->Edit();
        }
    } else if (sender == m_change) {
        OnButtonChange();
    } else if (sender == m_precedence) {
        m_cuelist->SetPrecedence(static_cast<TPrecedence>(m_precedence->GetIndex()));
    } else if (sender == m_repeat) {
        m_cuelist->SetRepeat(static_cast<TClRepeat>(m_repeat->GetIndex()));
    } else if (sender == m_chase) {
        m_cuelist->SetChase(m_chase->GetOn());
    } else if (sender == m_release_group || sender == m_release_label) {
        // The dialog starts with the present release time. As with the other dialogs, AddPopup
        // takes it and the member only identifies it until OnClose resets it to null.
        m_dialog_release = new CDialogDuration(this);
        m_dialog_release->SetLabel("Set CueList Release time");
        m_dialog_release->Set(m_cuelist->GetReleaseTime());
        AddPopup(m_dialog_release, false);
    }
}

// The cue only supplies the number first shown. The result goes to the current cue selection, not
// to this cue, so the selection has to be right before the dialog closes.
void CWindowCuelist::OpenNumber(const CPrxCue* cue) {
    m_dialog_number = new CDialogString(this);
    m_dialog_number->SetLabel("Set Number");
    m_dialog_number->SetValueCheck(&WindowCuelistNumberTakes);
    m_dialog_number->Set(WindowCuelistNumber(cue->GetNumber()));
    AddPopup(m_dialog_number, false);
}

// The dialog is given the cue to work on, so OnClose takes no result from it and just forgets the
// pointer.
void CWindowCuelist::OpenRename(CPrxCue* cue) {
    m_dialog_rename = new CDialogRename(this, m_cuelist);
    m_dialog_rename->SetCue(cue);
    AddPopup(m_dialog_rename, false);
}

// The column must be one of the three time columns, which have to stay consecutive: Fade In minus
// Delay is 1 and picks "Fade In". The cue supplies the starting time; a null one leaves the
// default time. Which cells are written is decided later by ApplyTime.
void CWindowCuelist::OpenTime(unsigned column, const CPrxCue* cue) {
    static constexpr const char* captions[] = {"Delay", "Fade In", "Fade Out"};
    m_dialog_time = new CDialogDuration(this);
    m_dialog_time->SetLabel(captions[column - ccDelay]);
    CTime time;
    if (cue != nullptr) {
        time = column == ccDelay ? cue->GetDelay() : column == ccFadeIn ? cue->GetFadeIn() : cue->GetFadeOut();
    }
    m_dialog_time->Set(time);
    AddPopup(m_dialog_time, false);
}

void CWindowCuelist::OpenRelabel() {
    m_dialog_relabel_target = new CDialogSelectFixture(this, m_root);
    AddPopup(m_dialog_relabel_target, false);
}

// Opens the editor for the picked cells or steps the value directly. The left column of the
// rectangle chooses the editor and its top row supplies the starting value.
void CWindowCuelist::OnButtonChange() {
    if (m_cuelist == nullptr) {
        return;
    }
    if (m_mode != vclmCues) {
        OpenRelabel();
        return;
    }
    const CRect& rect = m_grid_cues->GetSelectionRect();
    const int width = static_cast<int>(rect.GetWidth());
    const int top = rect.GetTop();
    CPrxCue* cue = CueAt(top);
    switch (rect.GetLeft()) {
    case ccNumber:
        if (width == 1 && cue != nullptr) {
            OpenNumber(cue);
        }
        break;
    case ccLabel:
        // A label belongs to a single cue, so exactly one cell must be picked. Number, condition
        // and link accept several rows.
        if (width == 1 && rect.GetHeight() == 1 && cue != nullptr) {
            OpenRename(cue);
        }
        break;
    case ccCondition:
        if (width == 1 && cue != nullptr) {
            // The next condition is taken from the top row and given to the whole block, so rows
            // that differed agree afterwards. If the top row has 2, it becomes 0 and so do the
            // rows below it.
            const auto condition = static_cast<TCueCondition>((static_cast<unsigned>(cue->GetCondition()) + 1) % 3);
            for (int row = top; row < top + static_cast<int>(rect.GetHeight()); ++row) {
                if (CPrxCue* each = CueAt(row); each != nullptr) {
                    each->SetCondition(condition);
                }
            }
        }
        break;
    case ccDelay:
    case ccFadeIn:
    case ccFadeOut: {
        // Indexed by the distance from Delay, this is the same limit as in ChangeEnabled; the two
        // have to be changed together.
        static constexpr int widest[] = {3, 2, 1};
        if (width <= widest[rect.GetLeft() - ccDelay]) {
            OpenTime(static_cast<unsigned>(rect.GetLeft()), cue);
        }
        break;
    }
    case ccTasks:
        // The action window shows the selected action: the cue's, first.
        if (CPrxCue* first = FirstSelectedCue(); first != nullptr && m_display != nullptr) {
            if (m_selection_action != nullptr) {
                m_selection_action->Set(first->GetAction());
            }
            m_display->AddWindow(ddwAction);
        }
        break;
    case ccLink:
        // Several rows may be picked: the dialog shows the top cue's link, and ApplyLink writes
        // the answer to the whole block.
        if (width == 1 && cue != nullptr) {
            m_dialog_link = new CDialogString(this);
            m_dialog_link->SetLabel("Set Link");
            m_dialog_link->SetValueCheck(&WindowCuelistNumberTakes);
            m_dialog_link->Set(WindowCuelistNumber(cue->GetLink()));
            AddPopup(m_dialog_link, false);
        }
        break;
    default:
        break;
    }
}

void CWindowCuelist::OnLongClick(CArea2* sender) {
    // Works without a selection: the cuelist is told to clear the kind of entry on show, whereas a
    // click on the same button removes selected entries.
    if (sender != m_remove || m_cuelist == nullptr) {
        return;
    }
    if (m_mode != vclmCues) {
        m_cuelist->ClearTarget();
    } else {
        m_cuelist->ClearCue();
    }
}

void CWindowCuelist::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    if (m_cuelist == nullptr || m_selection_cue == nullptr) {
        return;
    }
    // A double click on a target opens the same dialog as Change. The rows to relabel come from
    // the grid's rectangle when the dialog closes.
    if (grid == m_grid_targets) {
        OpenRelabel();
        return;
    }
    if (grid != m_grid_cues) {
        return;
    }
    CPrxCue* cue = CueAt(static_cast<int>(row));
    if (cue == nullptr) {
        return;
    }
    // Reduces the selection to the clicked cue before an editor opens. The number dialog writes to
    // the current selection, and would otherwise renumber cues selected earlier.
    m_selection_cue->Set(cue);
    const bool chase = m_cuelist->GetChase();
    switch (column) {
    case ccNumber:
        OpenNumber(cue);
        break;
    case ccLabel:
        OpenRename(cue);
        break;
    case ccCondition:
        // In a chase the cell shows the chase text instead of the condition, and a double click
        // leaves the hidden value alone. The time columns below follow the same rule.
        if (!chase) {
            cue->SetCondition(static_cast<TCueCondition>((static_cast<unsigned>(cue->GetCondition()) + 1) % 3));
        }
        break;
    case ccDelay:
    case ccFadeIn:
    case ccFadeOut:
        if (!chase) {
            OpenTime(column, cue);
        }
        break;
    default:
        break;
    }
}

void CWindowCuelist::OnDoSelection(CArea2* grid, TSelectionAction action) {
    // The grid reports what to do and holds the items concerned; the mirror of the selection
    // carries it out. The highlight changes when the selection notifies, not here.
    if (grid == m_grid_cues && m_selection_cue != nullptr) {
        ApplySelectionAction(*m_selection_cue, m_grid_cues->GetItems(), action);
    } else if (grid == m_grid_targets && m_selection_target != nullptr) {
        const std::vector<CPrxCueTarget*>& targets = m_grid_targets->GetItems();
        switch (action) {
        case saClear:
            m_selection_target->Clear(false);
            break;
        case saAdd:
            m_selection_target->Add(targets);
            break;
        case saSet:
            m_selection_target->Set(targets);
            break;
        case saToggle:
            m_selection_target->Toggle(targets);
            break;
        }
    }
}

// --- dialogs ---

void CWindowCuelist::ApplyTime() {
    // The rectangle is read when the dialog closes, and it decides both the rows and the columns
    // written.
    const CRect& rect = m_grid_cues->GetSelectionRect();
    const CTime time = m_dialog_time->Get();
    const int left = rect.GetLeft();
    const int right = left + static_cast<int>(rect.GetWidth());
    // Tests a half-open range of columns. A rectangle from Delay that is two wide covers Delay and
    // Fade In; its right edge equals Fade Out, which is therefore not written.
    const auto spans = [left, right](int column) { return column >= left && column < right; };
    for (int row = rect.GetTop(); row < rect.GetTop() + static_cast<int>(rect.GetHeight()); ++row) {
        CPrxCue* cue = CueAt(row);
        if (cue == nullptr) {
            continue;
        }
        if (spans(ccDelay)) {
            cue->SetDelay(time);
        }
        if (spans(ccFadeIn)) {
            cue->SetFadeIn(time);
        }
        if (spans(ccFadeOut)) {
            cue->SetFadeOut(time);
        }
    }
}

// Takes the labels from the fixture selection, not from the dialog itself, so several targets can
// be relabelled in one go.
void CWindowCuelist::ApplyRelabel() {
    if (m_selection_fixture == nullptr) {
        return;
    }
    const CRect& rect = m_grid_targets->GetSelectionRect();
    unsigned i = 0;
    // Row and fixture advance together, even where a pair is skipped. With rows 4 to 6 picked and
    // fixtures A and B selected, row 4 gets A and row 5 gets B; row 6 keeps its label if there is
    // no third fixture.
    for (int row = rect.GetTop(); row < rect.GetTop() + static_cast<int>(rect.GetHeight()); ++row, ++i) {
        const CPrxFixtureSub* sub = m_selection_fixture->GetItem(i);
        CPrxCueTarget* target = TargetAt(row);
        if (sub != nullptr && target != nullptr) {
            target->SetLabel(sub->GetLabel());
        }
    }
}

void CWindowCuelist::ApplyLink() {
    // The dialog's check has limited the text to the form of a cue number, so it is converted once
    // here and the same link goes to the picked rows that have a cue.
    const CCueNumber link(m_dialog_link->Get());
    const CRect& rect = m_grid_cues->GetSelectionRect();
    for (int row = rect.GetTop(); row < rect.GetTop() + static_cast<int>(rect.GetHeight()); ++row) {
        if (CPrxCue* cue = CueAt(row); cue != nullptr) {
            cue->SetLink(link);
        }
    }
}

void CWindowCuelist::OnClose(CArea2* popup, TModalResult result) {
    // Dialog members that are not open are null, so a null popup would match the first of them and
    // must not get further.
    if (popup == nullptr) {
        return;
    }
    // A result needs a cuelist to go to. OnVisible clears m_cuelist before it closes a popup on
    // hiding, so a dialog closed that way writes nothing even with an OK.
    const bool apply = result == mrOk && m_cuelist != nullptr;
    if (popup == m_dialog_time) {
        if (apply) {
            ApplyTime();
        }
        // Reset after the result has been read, here and in the other branches. A pointer left
        // behind could match a later popup at the same address.
        m_dialog_time = nullptr;
    } else if (popup == m_dialog_release) {
        if (apply) {
            m_cuelist->SetReleaseTime(m_dialog_release->Get());
        }
        m_dialog_release = nullptr;
    } else if (popup == m_dialog_rename) {
        m_dialog_rename = nullptr;
    } else if (popup == m_dialog_add_target) {
        if (apply) {
            if (const CPrxFixtureSub* sub = m_dialog_add_target->GetFixtureSub(); sub != nullptr) {
                m_cuelist->AddTarget(sub->GetLabel());
            }
        }
        m_dialog_add_target = nullptr;
    } else if (popup == m_dialog_relabel_target) {
        if (apply) {
            ApplyRelabel();
        }
        m_dialog_relabel_target = nullptr;
    } else if (popup == m_dialog_link) {
        if (apply) {
            ApplyLink();
        }
        m_dialog_link = nullptr;
    } else if (popup == m_dialog_number) {
        if (apply) {
            m_cuelist->SetNumberOnCurrentSelection(CCueNumber(m_dialog_number->Get()));
        }
        m_dialog_number = nullptr;
    }
}

// --- clipboard ---

void CWindowCuelist::Copy(bool cut) {
    // Emptied first, so copying with no cue selected leaves an empty clipboard. The caller has
    // made sure that the clipboard and the cue selection exist.
    g_clipboard->Clear();
    const std::vector<CPrxCue*> cues = m_selection_cue->GetList();
    for (const CPrxCue* cue : cues) {
        if (cue != nullptr) {
            CPrxClip clip;
            clip = *cue;
            g_clipboard->Add(clip);
        }
    }
    // Cutting removes the cues after the copies are complete, using the list taken before the
    // loop.
    if (cut && m_cuelist != nullptr) {
        m_cuelist->Remove(cues);
    }
}

void CWindowCuelist::Paste() {
    if (m_cuelist == nullptr) {
        return;
    }
    const CPrxCue* first = FirstSelectedCue();
    const unsigned count = g_clipboard->GetCount();
    if (first == nullptr || first->GetIndex() < 0) {
        // Every append lands at the end the mirror counts, which the engine
        // has not yet moved: the last copy goes first so that the copies
        // keep their order.
        for (unsigned i = count; i-- > 0;) {
            // With 10 cues and A and B on the clipboard, B is added at 10 and then A at 10, which
            // pushes B behind it. The result is A, B.
            const CPrxClip clip = g_clipboard->GetItem(i);
            if (clip.GetType() == ctCue) {
                m_cuelist->AddCue(clip.GetCue(), static_cast<int>(m_cuelist->GetCountCue()));
            }
        }
        return;
    }
    // After a selected cue the positions are counted from its index instead: with index 4
    // selected, three copied cues go to 5, 6 and 7 in forward order.
    const int base = first->GetIndex() + 1;
    for (unsigned i = 0; i < count; ++i) {
        const CPrxClip clip = g_clipboard->GetItem(i);
        if (clip.GetType() == ctCue) {
            m_cuelist->AddCue(clip.GetCue(), base + static_cast<int>(i));
        }
    }
}

void CWindowCuelist::OnUserEvent(int event, bool& handled) {
    // Without a cuelist on show there is nothing to copy to or from: the
    // events pass on to the screens and the root.
    if (handled || g_clipboard == nullptr || m_selection_cue == nullptr || m_cuelist == nullptr) {
        return;
    }
    // Copy, cut and paste act on cues in either mode. Selecting all is limited to the cue mode,
    // since it changes the cue selection, which the targets grid does not show.
    handled = CListParts::ClipboardEvent(
        event, [this](bool cut) { Copy(cut); }, [this] { Paste(); },
        [this] {
            if (m_mode == vclmCues) {
                m_selection_cue->All(m_cuelist);
            }
        });
}

// --- grids ---

int CWindowCuelist::OnGetCount(CArea2* grid) const {
    if (m_cuelist == nullptr) {
        return 0;
    }
    if (grid == m_grid_cues) {
        return static_cast<int>(m_cuelist->GetCountCue());
    }
    return grid == m_grid_targets ? static_cast<int>(m_cuelist->GetCountTarget()) : 0;
}

CPrxCue* CWindowCuelist::OnGetItemCue(CArea2* grid, unsigned row) const {
    return grid == m_grid_cues ? CueAt(static_cast<int>(row)) : nullptr;
}

CPrxCueTarget* CWindowCuelist::OnGetItemTarget(CArea2* grid, unsigned row) const {
    return grid == m_grid_targets ? TargetAt(static_cast<int>(row)) : nullptr;
}

void CWindowCuelist::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (grid == m_grid_targets) {
        if (column == 0) {
            caption = "#";
        } else if (column == 1) {
            caption = CApp::Translate("target", true);
        }
    } else if (grid == m_grid_cues && column < ccCount) {
        caption = CApp::Translate(c_window_cuelist_cue_captions[column], true);
    }
}

void CWindowCuelist::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                               bool& highlighted, std::vector<COrvelImage>& icons, float& progress) const {
    // GetCellCue uses the cuelist and the cue selection without testing them and relies on this
    // check. A row without a cue or target leaves the output arguments untouched.
    if (m_cuelist == nullptr || m_selection_cue == nullptr) {
        return;
    }
    if (grid == m_grid_cues) {
        if (const CPrxCue* cue = CueAt(static_cast<int>(row)); cue != nullptr) {
            GetCellCue(column, *cue, text, colour, highlighted, progress);
        }
    } else if (grid == m_grid_targets) {
        if (const CPrxCueTarget* target = TargetAt(static_cast<int>(row)); target != nullptr) {
            GetCellTarget(column, *target, text, colour, highlighted, icons);
        }
    }
}

void CWindowCuelist::GetCellTarget(unsigned column, const CPrxCueTarget& target, std::string& text, CColour8& colour,
                                   bool& highlighted, std::vector<COrvelImage>& icons) const {
    highlighted = m_selection_target != nullptr && m_selection_target->IsSelected(&target);
    if (column == 0) {
        // Indexes count from 0, the shown numbers from 1.
        text = std::to_string(target.GetIndex() + 1);
        return;
    }
    if (column != 1) {
        return;
    }
    text = target.GetLabel();
    const CPrxFixtureSub* sub = m_fixtures == nullptr ? nullptr : m_fixtures->GetItemAll(target.GetLabel());
    if (sub == nullptr) {
        // No fixture part carries this label, so the target is shown in red and without a class
        // icon, as there is no personality to take one from.
        colour = c_window_cuelist_red;
        return;
    }
    icons.push_back(CToolkitPages::i_glyph_man.Get("class", FixtureClassToString(sub->GetPersonality().GetClass()),
                                                   c_window_cuelist_icon_size));
}

void CWindowCuelist::GetCellCue(unsigned column, const CPrxCue& cue, std::string& text, CColour8& colour,
                                bool& highlighted, float& progress) const {
    highlighted = m_selection_cue->IsSelected(&cue);
    // Highlighted cells use the dimmed brush colour, others the pen colour. Columns with a meaning
    // of their own overwrite it below.
    const CColour8 base = highlighted ? m_colour_brush.Dim(0.5f) : m_colour_pen;
    colour = base;
    const bool chase = m_cuelist->GetChase();
    const double position = cue.GetPosition().CastToDouble();
    const double delay = cue.GetDelay().CastToDouble();
    const double fade_in = cue.GetFadeIn().CastToDouble();
    const double fade_out = cue.GetFadeOut().CastToDouble();
    const std::string chase_text = chase ? CApp::Translate("Chase", false) : std::string();
    switch (column) {
    case ccNumber:
        text = WindowCuelistNumber(cue.GetNumber());
        // The ">" follows the cuelist's index. InvalidateMarkedCue repaints the rows when that
        // index changes, so both have to use the same value.
        if (static_cast<int>(m_cuelist->GetCueIndex()) == cue.GetIndex()) {
            text += ">";
        }
        break;
    case ccPosition: {
        text = cue.GetPosition().GetLabel24(false, true, true);
        const unsigned state = static_cast<unsigned>(cue.GetState());
        // A state beyond the table keeps the base colour instead of reading past its end.
        if (state < std::size(c_window_cuelist_state_colours)) {
            colour = c_window_cuelist_state_colours[state];
        }
        // The bar runs over the delay and the longer of the two fades. With a delay of 2, fades of
        // 3 and 5 and a position of 3.5, it stands at 3.5 / 7, which is half.
        const double longest = fade_in > fade_out ? fade_in : fade_out;
        progress =
            WindowCuelistShare(static_cast<float>(position), static_cast<float>(static_cast<float>(delay) + longest));
        break;
    }
    case ccLabel:
        text = cue.GetLabel();
        break;
    case ccCondition:
        if (chase) {
            text = chase_text;
        } else {
            text = CBaseCue::ConditionToString(cue.GetCondition());
            colour = cue.GetCondition() == ccHalt ? c_window_cuelist_yellow : c_window_cuelist_green;
        }
        break;
    case ccDelay:
        text = chase ? chase_text : cue.GetDelay().GetStringSmart();
        // Measured from the start of the cue. The share is not limited here: position 3.5 with a
        // delay of 2 gives 1.75.
        progress = WindowCuelistShare(static_cast<float>(position), static_cast<float>(delay));
        break;
    case ccFadeIn:
        text = chase ? chase_text : cue.GetFadeIn().GetStringSmart();
        // The fades start after the delay, so it is subtracted first. With a delay of 2, a fade of
        // 3 and a position of 3.5 the share is 1.5 / 3, or half. While the delay still runs the
        // share is negative.
        progress = WindowCuelistShare(static_cast<float>(position - delay), static_cast<float>(fade_in));
        break;
    case ccFadeOut:
        text = chase ? chase_text : cue.GetFadeOut().GetStringSmart();
        // A fade out equal to the fade in is drawn dimmer, so that the differing ones stand out.
        if (cue.GetFadeOut() == cue.GetFadeIn()) {
            colour = highlighted ? m_colour_brush.Dim(0.25f) : m_colour_pen.Dim(0.5f);
        }
        progress = WindowCuelistShare(static_cast<float>(position - delay), static_cast<float>(fade_out));
        break;
    case ccTasks: {
        const CPrxAction* action = cue.GetAction();
        const unsigned tasks = action == nullptr ? 0 : action->GetCount();
        text = tasks == 0 ? "-" : std::to_string(tasks);
        break;
    }
    case ccLink:
        // The major number alone decides: a link of 0.5 is shown as a dash just like 0.0.
        text = cue.GetLink().GetMajor() != 0 ? WindowCuelistNumber(cue.GetLink()) : "-";
        break;
    default:
        break;
    }
}

// --- wrappers ---

// --- keys and layout ---

CAreaButtonSoft* CWindowCuelist::ButtonOfKey(int key) const {
    // Ties the keys to the buttons, so a key press follows the same path as a click, through
    // OnChange.
    return CListParts::ButtonOfKey({{c_key_escape, m_close}, {c_key_delete, m_remove}, {c_key_insert, m_add}}, key);
}

void CWindowCuelist::OnOtherKey(int key, bool pressed, bool& handled) {
    if (key != c_key_tab && key != c_key_down && key != c_key_up) {
        return;
    }
    // Both the press and the release are claimed, though only the press acts; otherwise the
    // release would be offered on to another handler.
    handled = true;
    if (!pressed) {
        return;
    }
    if (key == c_key_tab) {
        const TViewCueListMode mode = m_mode == vclmCues ? vclmTargets : vclmCues;
        // SetMode does not touch the radio, so its index is set here to keep it in step. This
        // needs the enum values to equal the radio positions.
        m_view->SetIndex(static_cast<unsigned>(mode));
        SetMode(mode);
    } else {
        const bool down = key == c_key_down;
        // The grid with the focus decides; without, the grid on show.
        const bool cues = HasFocus(m_grid_cues) || (!HasFocus(m_grid_targets) && m_mode == vclmCues);
        if (cues) {
            if (m_selection_cue != nullptr) {
                // The selection makes the step; afterwards the grid scrolls to its first item so
                // that it stays in view.
                down ? m_selection_cue->Next(m_cuelist) : m_selection_cue->Previous(m_cuelist);
                if (const CPrxCue* cue = FirstSelectedCue(); cue != nullptr && cue->GetIndex() >= 0) {
                    m_grid_cues->Goto(static_cast<unsigned>(cue->GetIndex()), false);
                }
            }
        } else if (m_selection_target != nullptr) {
            down ? m_selection_target->Next(m_cuelist) : m_selection_target->Previous(m_cuelist);
            if (const CPrxCueTarget* target = m_selection_target->GetItem(0);
                target != nullptr && target->GetIndex() >= 0) {
                m_grid_targets->Goto(static_cast<unsigned>(target->GetIndex()), false);
            }
        }
    }
}

void CWindowCuelist::OnResize() {
    // The checkbox is the last control the constructor creates, so once it exists the others do
    // too. A resize during construction ends here.
    if (m_chase == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_window_cuelist_gap;
    CRect caption;
    caption.Init(0, 0, w < 800 ? 40 : 50, h);
    m_caption->SetRect(caption);
    CRect left;
    left.Init(m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap, 0, c_window_cuelist_left_width,
              static_cast<int>(m_caption->GetHeight()));
    ArrangeControls({m_view, nullptr, nullptr, m_precedence, m_repeat, nullptr, m_chase, m_release_group}, left, gap,
                    c_window_cuelist_vertical);
    CRect right;
    right.Init(w - c_window_cuelist_right_width, 0, c_window_cuelist_right_width, h);
    ArrangeControls({m_add, m_remove, m_change, m_edit, nullptr, m_close}, right, gap, c_window_cuelist_vertical);
    // The grid fills the space between the two control columns, so these have to be arranged
    // first. The width is held at 0 when the window is too narrow for both.
    const int x = m_view->GetLeft() + static_cast<int>(m_view->GetWidth()) + gap;
    CRect grid;
    grid.Init(x, 0, std::max(0, m_edit->GetLeft() - x - gap), static_cast<int>(m_caption->GetHeight()));
    // Both grids share one rectangle, since SetMode shows just one of them at a time.
    m_grid_cues->SetRect(grid);
    m_grid_targets->SetRect(grid);
    const unsigned width = static_cast<unsigned>(grid.GetWidth());
    const unsigned* widths =
        width > c_window_cuelist_widths_wide[ccLabel] ? c_window_cuelist_widths_wide : c_window_cuelist_widths_narrow;
    for (unsigned column = 0; column < ccCount; ++column) {
        // The label column takes what is left, never less than nothing.
        const unsigned custom =
            column == ccLabel ? (width > widths[column] ? width - widths[column] : 0u) : widths[column];
        // A grid 700 wide takes the wide set and leaves 110 for the label. At 545 the narrow set
        // applies and leaves 65. Below 480 the label gets 0; without the comparison the unsigned
        // subtraction would wrap to a huge width.
        m_grid_cues->SetCustomWidth(column, custom);
    }
    // Comes after the arranging, because the label fills the client area the group has only then.
    m_release_label->SetRect(m_release_group->GetClientRect());
}

void CWindowCuelist::OnVisible() {
    const std::vector<CSubject*> watched = {m_selection_cuelist, m_selection_target, m_selection_cue, m_options};
    if (GetVisible()) {
        // Subscribes before reading the state, so that a change from here on is notified.
        CListParts::AddSubjects(*this, watched);
        RebuildTargets();
        RebuildCues();
        // The mode is unchanged, but the grids and buttons were shown or hidden according to the
        // window's visibility and are set anew here.
        SetMode(m_mode);
        UpdateObserverOptions(ncAll);
        if (m_selection_cuelist != nullptr) {
            // Changes of the selection went unnoticed while the window was hidden, so its present
            // content is fetched as if it had just changed. This also brings back the cuelist that
            // hiding let go.
            UpdateObserver(m_selection_cuelist, ncAll);
        }
        return;
    }
    CListParts::RemoveSubjects(*this, watched);
    if (m_cuelist != nullptr) {
        // m_cuelist is null from here on, so the update with a null subject puts the controls into
        // the empty state, and no callback reads the cuelist any longer.
        Observe(nullptr);
        UpdateObserver(nullptr, ncAll);
    }
    m_actions->Restart(this);
    m_cues->Restart(this);
    m_targets->Restart(this);
    // A dialog left open edits nothing once the window is hidden.
    if (GetPopup() != nullptr) {
        // Comes after the cuelist has been cleared, so that OnClose finds none and discards the
        // dialog's result.
        ClosePopup();
    }
}
