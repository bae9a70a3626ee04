#include "gui/screens/cue/WindowCuelistManager.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "engine/cue/BaseCuelistManager.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/common/ListParts.h"
#include "gui/screens/cue/DialogCueListGenerator.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogDuration.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCueTarget.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/personality/PrxPersonality.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int c_manager_gap = 4;
constexpr int c_manager_left_width = 100;
constexpr int c_manager_step_width = 48;
constexpr unsigned c_manager_icon_size = 32;
constexpr unsigned c_manager_width_cues = 50;
constexpr unsigned c_manager_width_loop = 50;
constexpr unsigned c_manager_width_release = 70;
constexpr TOrientation c_manager_vertical = 0;

constexpr const char* c_manager_captions[CWindowCuelistManager::c_columns] = {"Label",   "Cues", "Attributes",
                                                                              "Targets", "Loop", "Release"};

CAreaButtonSoft* ManagerButton(CWindowCuelistManager* window) {
    return CListParts::AddButton<&CWindowCuelistManager::OnChange>(window);
}

// The listed mirror that is the subject, found without casting a stranger.
template <class T> T* ManagerListed(const CSubjectList<T>& list, const CSubject* subject) {
    const auto found = list.GetSubjects().find(subject);
    return found == list.GetSubjects().end() ? nullptr : *found;
}

} // namespace

CWindowCuelistManager::CWindowCuelistManager(CArea2* parent, CProxyLantara* root)
    : CListWindow(parent, 400u, 300u), m_root(root), m_manager(root == nullptr ? nullptr : root->GetCueManager()),
      m_fixtures(root == nullptr ? nullptr : root->GetFixtureManager()),
      m_selection(root == nullptr ? nullptr : root->GetSelectionCuelist()),
      m_display(root == nullptr ? nullptr : root->GetDashboardDisplay()),
      m_options(root == nullptr ? nullptr : root->GetOptions()) {
    m_class_name = "CWindowCuelistManager";
    SetColourBrush(CColour8(0, 0, 0, 255));
    m_grid = new CAreaGridSmart<CPrxCuelist>(this, true, false);
    m_grid->SetOnGetCount(this, AreaCallback<&CWindowCuelistManager::OnGetCount>);
    m_grid->SetOnGetItem(this, AreaCallback<&CWindowCuelistManager::OnGetItem>);
    m_grid->SetOnDoSelection(this, AreaCallback<&CWindowCuelistManager::OnDoSelection>);
    m_grid->SetOnGetCaption(this, AreaCallback<&CWindowCuelistManager::OnGetCaption>);
    m_grid->SetOnGetCell(this, AreaCallback<&CWindowCuelistManager::OnGetCell>);
    m_grid->SetOnDblClick(this, AreaCallback<&CWindowCuelistManager::OnDblClick>);
    m_grid->SetColumns(c_columns);
    m_grid->SetAutoWidth(false);
    AddArea(m_grid, false);
    m_add = ManagerButton(this);
    m_remove = ManagerButton(this);
    m_remove->SetOnClickLong(this, AreaCallback<&CWindowCuelistManager::OnLongClick>);
    m_rename = ManagerButton(this);
    m_edit = ManagerButton(this);
    m_wizard = ManagerButton(this);
    m_up = ManagerButton(this);
    m_down = ManagerButton(this);
    CListParts::SetArrows(m_up, m_down, c_manager_icon_size);
    m_cuelists = std::make_unique<CSubjectList<CPrxCuelist>>();
    m_targets = std::make_unique<CSubjectList<CPrxCueTarget>>();
    UpdateObserverOptions(ncAll);
    UpdateControls();
}

CWindowCuelistManager::~CWindowCuelistManager() {
    m_cuelists->Restart(this);
    m_targets->Restart(this);
    CListParts::RemoveSubjects(*this, {m_manager, m_selection, m_options});
}

const CSubjectList<CPrxCuelist>& CWindowCuelistManager::GetCuelistList() const {
    return *m_cuelists;
}

const CSubjectList<CPrxCueTarget>& CWindowCuelistManager::GetTargetList() const {
    return *m_targets;
}

// --- state ---

CPrxCuelist* CWindowCuelistManager::FirstSelected() const {
    return m_selection == nullptr ? nullptr : m_selection->GetItem(0);
}

int CWindowCuelistManager::Landing() const {
    const CPrxCuelist* first = FirstSelected();
    const int index = first == nullptr ? -1 : first->GetIndex();
    return index < 0 ? -1 : index + 1;
}

void CWindowCuelistManager::RebuildCuelists() {
    m_cuelists->Restart(this);
    SubjectListBuildCueList(this, m_cuelists.get(), m_manager);
}

void CWindowCuelistManager::RebuildTargets() {
    m_targets_stale = false;
    m_targets->Restart(this);
    SubjectListBuildCueTarget(this, m_targets.get(), m_manager);
}

void CWindowCuelistManager::GotoFirstSelected() {
    if (const CPrxCuelist* first = FirstSelected(); first != nullptr && first->GetIndex() >= 0) {
        m_grid->Goto(static_cast<unsigned>(first->GetIndex()), false);
    }
}

void CWindowCuelistManager::UpdateControls() {
    if (m_manager == nullptr || m_selection == nullptr) {
        m_grid->SetRows(0);
        for (CAreaButtonSoft* button : {m_add, m_remove, m_rename, m_edit, m_up, m_down}) {
            button->SetEnabled(false);
        }
        return;
    }
    const unsigned count = m_manager->GetCount();
    const CPrxCuelist* first = FirstSelected();
    const int index = first == nullptr ? -1 : first->GetIndex();
    m_grid->SetRows(std::min(count, CAreaGrid::c_max_rows));
    m_add->SetEnabled(count < CBaseCuelistManager::c_max_cuelist);
    m_remove->SetEnabled(count != 0);
    m_rename->SetEnabled(m_selection->GetCount() != 0);
    m_edit->SetEnabled(m_selection->GetCount() == 1);
    m_up->SetEnabled(index > 0);
    m_down->SetEnabled(index >= 0 && index < static_cast<int>(count) - 1);
}

// --- observers ---

void CWindowCuelistManager::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (m_manager != nullptr && subject == static_cast<CSubject*>(m_manager)) {
        UpdateObserverCueListManager(code);
    } else if (CPrxCuelist* cuelist = ManagerListed(*m_cuelists, subject); cuelist != nullptr) {
        UpdateObserverCueList(cuelist, code);
    } else if (CPrxCueTarget* target = ManagerListed(*m_targets, subject); target != nullptr) {
        UpdateObserverCueTarget(target, code);
    } else if (subject == static_cast<CSubject*>(m_selection)) {
        UpdateObserverSelectionCueList(code);
    } else if (subject == static_cast<CSubject*>(m_options)) {
        UpdateObserverOptions(code);
    }
}

void CWindowCuelistManager::UpdateObserverCueListManager(unsigned code) {
    if (code != ncAll && code != ncList) {
        return;
    }
    RebuildCuelists();
    MarkTargetsStale();
    UpdateControls();
    m_grid->Invalidate();
}

void CWindowCuelistManager::UpdateObserverCueList(CPrxCuelist* cuelist, unsigned code) {
    if (code == ncRelease) {
        // Told from the subject's destructor: nothing of the mirror is left
        // to ask.
        m_cuelists->Remove(this, cuelist);
        return;
    }
    const int index = cuelist->GetIndex();
    const auto repaint_row = [this, index] {
        if (index >= 0) {
            m_grid->InvalidateRow(static_cast<unsigned>(index));
        }
    };
    switch (code) {
    case ncAll:
        UpdateControls();
        MarkTargetsStale();
        repaint_row();
        break;
    case ncTarget:
        MarkTargetsStale();
        repaint_row();
        break;
    case ncLoop:
    case ncReleaseTime:
    case ncAttributeBase:
    case ncLabel:
        repaint_row();
        break;
    case ncList:
        m_grid->Invalidate();
        break;
    default:
        break;
    }
}

void CWindowCuelistManager::UpdateObserverCueTarget(CPrxCueTarget* target, unsigned code) {
    if (code == ncRelease) {
        m_targets->Remove(this, target);
        return;
    }
    if (code != ncAll && code != ncLabel) {
        return;
    }
    if (const CPrxCuelist* cuelist = target->GetList(); cuelist != nullptr && cuelist->GetIndex() >= 0) {
        m_grid->InvalidateRow(static_cast<unsigned>(cuelist->GetIndex()));
    }
}

void CWindowCuelistManager::UpdateObserverSelectionCueList(unsigned code) {
    if (code == ncAll || code == ncList) {
        m_grid->Invalidate();
        UpdateControls();
    }
}

void CWindowCuelistManager::UpdateObserverOptions(unsigned code) {
    if (code != ncAll && code != ncLanguage) {
        return;
    }
    CListParts::SetLabels(
        {{m_add, "Add"}, {m_remove, "Remove"}, {m_rename, "Rename"}, {m_edit, "Edit"}, {m_wizard, "Wizard"}});
    m_grid->Invalidate();
}

void CWindowCuelistManager::OnTimer(float /*delta*/) {
    if (m_targets_stale && GetVisible()) {
        RebuildTargets();
    }
    // Staleness wakes the timers again.
    if (!m_targets_stale) {
        TimerIdle();
    }
}

void CWindowCuelistManager::MarkTargetsStale() {
    m_targets_stale = true;
    WakeTimers();
}

// --- handlers ---

void CWindowCuelistManager::OnChange(CArea2* sender) {
    if (m_manager == nullptr || m_selection == nullptr) {
        return;
    }
    const std::vector<CPrxCuelist*> selected = m_selection->GetList();
    if (sender == m_add) {
        m_manager->Add(Landing(), std::string());
    } else if (sender == m_remove) {
        m_manager->Remove(selected);
    } else if (sender == m_rename) {
        if (FirstSelected() != nullptr) {
            m_dialog_rename = new CDialogRename(this, m_manager);
            m_dialog_rename->Set(selected);
            AddPopup(m_dialog_rename, false);
        }
    } else if (sender == m_wizard) {
        m_dialog_wizard = new CDialogCueListGenerator(this, m_root);
        AddPopup(m_dialog_wizard, false);
    } else if (sender == m_edit) {
        if (m_display != nullptr) {
            m_display->Edit();
        }
    } else if (sender == m_up || sender == m_down) {
        m_manager->Move(selected, sender == m_up ? -1 : 1);
    }
}

void CWindowCuelistManager::OnLongClick(CArea2* sender) {
    if (sender == m_remove && m_manager != nullptr) {
        m_manager->Clear();
    }
}

void CWindowCuelistManager::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    if (grid != m_grid || m_manager == nullptr || m_selection == nullptr) {
        return;
    }
    CPrxCuelist* cuelist = m_manager->GetItem(row);
    if (cuelist == nullptr) {
        return;
    }
    m_selection->Set(cuelist);
    if (column == ccLabel) {
        m_dialog_rename = new CDialogRename(this, m_manager);
        m_dialog_rename->Set(cuelist);
        AddPopup(m_dialog_rename, false);
    } else if (column == ccRelease) {
        m_dialog_release = new CDialogDuration(this);
        m_dialog_release->Set(cuelist->GetReleaseTime());
        AddPopup(m_dialog_release, false);
    }
}

void CWindowCuelistManager::OnDoSelection(CArea2* grid, TSelectionAction action) {
    if (grid != m_grid || m_selection == nullptr) {
        return;
    }
    ApplySelectionAction(*m_selection, m_grid->GetItems(), action);
}

void CWindowCuelistManager::OnClose(CArea2* popup, TModalResult result) {
    if (popup == nullptr) {
        return;
    }
    if (popup == m_dialog_release) {
        if (CPrxCuelist* first = FirstSelected(); result == mrOk && first != nullptr) {
            first->SetReleaseTime(m_dialog_release->Get());
        }
        m_dialog_release = nullptr;
    } else if (popup == m_dialog_wizard) {
        m_dialog_wizard = nullptr;
    } else if (popup == m_dialog_rename) {
        // The rename dialog applies the new labels itself.
        m_dialog_rename = nullptr;
    }
}

// --- clipboard ---

void CWindowCuelistManager::Copy(bool cut) {
    g_clipboard->Clear();
    const std::vector<CPrxCuelist*> selected = m_selection->GetList();
    for (const CPrxCuelist* cuelist : selected) {
        if (cuelist != nullptr) {
            CPrxClip clip;
            clip = *cuelist;
            g_clipboard->Add(clip);
        }
    }
    if (cut) {
        m_manager->Remove(selected);
    }
}

void CWindowCuelistManager::Paste() {
    std::vector<CPrxClipCueList> snapshots;
    for (unsigned i = 0; i < g_clipboard->GetCount(); ++i) {
        const CPrxClip clip = g_clipboard->GetItem(i);
        if (clip.GetType() == ctCueList) {
            snapshots.push_back(clip.GetCueList());
        }
    }
    if (!snapshots.empty()) {
        m_manager->Add(Landing(), snapshots);
    }
}

void CWindowCuelistManager::OnUserEvent(int event, bool& handled) {
    if (handled || g_clipboard == nullptr || m_manager == nullptr || m_selection == nullptr) {
        return;
    }
    handled = CListParts::ClipboardEvent(
        event, [this](bool cut) { Copy(cut); }, [this] { Paste(); },
        [this] {
            if (m_root != nullptr) {
                CCmdMacro macro;
                macro.Add(CCmdItem(m_selection->GetRecipient(), TCmdCommand::All));
                m_root->SendToEngine(macro);
            }
        });
}

// --- grid ---

int CWindowCuelistManager::OnGetCount(CArea2* grid) const {
    return grid == m_grid && m_manager != nullptr ? static_cast<int>(m_manager->GetCount()) : 0;
}

CPrxCuelist* CWindowCuelistManager::OnGetItem(CArea2* grid, unsigned row) const {
    return grid == m_grid && m_manager != nullptr ? m_manager->GetItem(row) : nullptr;
}

void CWindowCuelistManager::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (grid == m_grid && column < c_columns) {
        caption = CApp::Translate(c_manager_captions[column], false);
    }
}

void CWindowCuelistManager::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                                      bool& highlighted, std::vector<COrvelImage>& icons) const {
    const CPrxCuelist* cuelist = grid == m_grid && m_manager != nullptr ? m_manager->GetItem(row) : nullptr;
    if (cuelist == nullptr) {
        return;
    }
    highlighted = m_selection != nullptr && m_selection->IsSelected(cuelist);
    colour = highlighted ? m_colour_brush : m_colour_pen;
    switch (column) {
    case ccLabel:
        text = cuelist->GetLabel();
        break;
    case ccCues:
        text = std::to_string(cuelist->GetCountCue());
        break;
    case ccAttributes:
        for (unsigned i = 0; i < cuelist->GetCountAttribute(); ++i) {
            icons.push_back(Glyph("attribute", AttributeToString(cuelist->GetItemAttribute(i))));
        }
        break;
    case ccTargets:
        for (unsigned i = 0; i < cuelist->GetCountTarget() && m_fixtures != nullptr; ++i) {
            const CPrxCueTarget* target = cuelist->GetItemTarget(i);
            const CPrxFixtureSub* sub = target == nullptr ? nullptr : m_fixtures->GetItemAll(target->GetLabel());
            if (sub != nullptr) {
                icons.push_back(Glyph("class", FixtureClassToString(sub->GetPersonality().GetClass())));
            }
        }
        break;
    case ccLoop:
        text = CBaseCuelist::RepeatToString(cuelist->GetRepeat());
        break;
    case ccRelease:
        text = cuelist->GetReleaseTime().GetLabel24(false, true, true);
        break;
    default:
        break;
    }
}

const COrvelImage& CWindowCuelistManager::Glyph(const std::string& page, const std::string& name) const {
    return CListParts::RowGlyph(m_glyphs, page, name, m_grid->GetRowHeight(), c_manager_icon_size);
}

// --- wrappers ---

// --- keys, layout, visibility ---

CAreaButtonSoft* CWindowCuelistManager::ButtonOfKey(int key) const {
    return CListParts::ButtonOfKey(
        {{c_key_insert, m_add}, {c_key_delete, m_remove}, {c_key_w, m_wizard}, {c_key_return, m_edit}}, key);
}

void CWindowCuelistManager::OnOtherKey(int key, bool pressed, bool& handled) {
    if (!pressed) {
        return;
    }
    if (key == c_key_down || key == c_key_up) {
        if (m_selection != nullptr) {
            key == c_key_down ? m_selection->Next() : m_selection->Previous();
            GotoFirstSelected();
        }
        handled = true;
    } else if (key == c_key_escape) {
        SetReturnToWindowAndDoCallback(c_return_window);
        m_modal_result = mrOk;
        handled = true;
    }
}

void CWindowCuelistManager::OnResize() {
    if (m_down == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_manager_gap;
    CRect column;
    column.Init(0, 0, c_manager_left_width, h);
    ArrangeControls({m_add, m_remove, m_rename, m_edit, m_wizard, m_up}, column, gap, c_manager_vertical);
    // Up and down share the bottom cell.
    CRect cell = m_up->GetRect();
    cell.Init(cell.GetLeft(), cell.GetTop(), c_manager_step_width, static_cast<int>(cell.GetHeight()));
    m_up->SetRect(cell);
    cell.Init(cell.GetLeft() + c_manager_step_width + gap, cell.GetTop(), c_manager_step_width,
              static_cast<int>(cell.GetHeight()));
    m_down->SetRect(cell);
    const int left = m_add->GetLeft() + static_cast<int>(m_add->GetWidth()) + gap;
    CRect grid;
    grid.Init(left, 0, std::max(0, w - left), h);
    m_grid->SetRect(grid);
    const unsigned quarter = static_cast<unsigned>(grid.GetWidth()) / 4;
    m_grid->SetCustomWidth(ccCues, c_manager_width_cues);
    m_grid->SetCustomWidth(ccAttributes, quarter);
    m_grid->SetCustomWidth(ccTargets, quarter);
    m_grid->SetCustomWidth(ccLoop, c_manager_width_loop);
    m_grid->SetCustomWidth(ccRelease, c_manager_width_release);
    m_grid->SetCustomWidth(ccLabel, 0);
    m_grid->SetCustomWidth(ccLabel, m_grid->GetColumnWidthLeft(0, 0));
}

void CWindowCuelistManager::OnVisible() {
    const std::vector<CSubject*> watched = {m_manager, m_selection, m_options};
    if (GetVisible()) {
        CListParts::AddSubjects(*this, watched);
        UpdateObserverOptions(ncAll);
        RebuildCuelists();
        RebuildTargets();
        UpdateControls();
        m_grid->Invalidate();
        GotoFirstSelected();
        return;
    }
    // The wizard goes without its OnClose: nothing of it is applied.
    if (m_dialog_wizard != nullptr) {
        RemoveArea(m_dialog_wizard);
        m_dialog_wizard = nullptr;
    }
    CListParts::RemoveSubjects(*this, watched);
    m_cuelists->Restart(this);
    m_targets->Restart(this);
    m_targets_stale = false;
}
