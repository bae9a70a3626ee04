/*
 * Builds the frame of labels and command buttons around a grid of areas that callers add, and
 * keeps it current. While shown, it observes the playback manager, the selection, the options and
 * the listed playbacks; their notices arrive in UpdateObserver, which rebuilds the list, relabels
 * or refreshes the enabled states. Clicks arrive in OnChange, which a derived window can override,
 * and some keys are turned into clicks on the same buttons. The mode drives the labels, the long
 * click and the choice of bank; it is read from the options at construction and written back at
 * destruction.
 */
#include "gui/screens/playback/WindowPlaybackGrid.h"

#include "app/App.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaLabel.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionPlayback.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"

#include <algorithm>
#include <string>

namespace {

constexpr int c_window_grid_gap = 4;
constexpr int c_window_grid_buttons_width = 90;
constexpr int c_window_grid_row_label_width = 45;
constexpr int c_window_grid_column_label_height = 20;
// The row labels start below the column labels with a margin.
constexpr int c_window_grid_row_top = 21;
// Height left out of the row pitch. With the first label at 21 and each label one pixel shorter
// than the pitch, the last one ends at least 3 pixels above the bottom.
constexpr int c_window_grid_row_spare = 23;
constexpr TAlignment c_window_grid_left = 0;
constexpr TAlignment c_window_grid_centred = 2;

CAreaButtonSoft* WindowPlaybackGridButton(CWindowPlaybackGrid* window) {
    auto* button = new CAreaButtonSoft(window, false);
    // OnChange is virtual, so a call through this member pointer reaches the override of a derived
    // window.
    button->SetOnClick(window, AreaCallback<&CWindowPlaybackGrid::OnChange>);
    window->AddArea(button, false);
    return button;
}

CAreaLabel* WindowPlaybackGridLabel(CWindowPlaybackGrid* window, const std::string& text, TAlignment alignment) {
    auto* label = new CAreaLabel(window, false, false);
    label->SetMultiline(false);
    label->SetAlignment(alignment);
    label->SetLabel(text, false, false, false);
    window->AddArea(label, false);
    return label;
}

// Clamps negative sizes to zero, so a window too small for its parts yields empty rectangles: a
// pitch of 0 asks for a height of -1 and gets 0.
CRect WindowPlaybackGridRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, std::max(0, width), std::max(0, height));
    return rect;
}

} // namespace

CWindowPlaybackGrid::CWindowPlaybackGrid(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 700u, 300u), m_root(root),
      m_manager(root == nullptr ? nullptr : root->GetPlaybackManager()),
      m_bank_fader(root == nullptr ? nullptr : root->GetDashboardBankFader()),
      m_bank_button(root == nullptr ? nullptr : root->GetDashboardBankButton()),
      m_display(root == nullptr ? nullptr : root->GetDashboardDisplay()),
      m_selection(root == nullptr ? nullptr : root->GetSelectionPlayback()),
      m_options(root == nullptr ? nullptr : root->GetOptions()),
      m_cuelists(root == nullptr ? nullptr : root->GetCueManager()),
      m_groups(root == nullptr ? nullptr : root->GetGroupManager()),
      m_observed(std::make_unique<CSubjectList<CPrxPlayback>>()) {
    m_class_name = "CWindowPlaybackGrid";
    m_caption = new CAreaCaptionBar(this, false);
    AddArea(m_caption, false);
    m_mode_button = WindowPlaybackGridButton(this);
    m_clear = WindowPlaybackGridButton(this);
    m_clear->SetOnClickLong(this, AreaCallback<&CWindowPlaybackGrid::OnLongClick>);
    m_assign = WindowPlaybackGridButton(this);
    m_set_bundle = WindowPlaybackGridButton(this);
    m_bank_safe = WindowPlaybackGridButton(this);
    m_swap = WindowPlaybackGridButton(this);
    m_swap->SetBehaviour(CAreaButton::c_toggle);
    m_edit = WindowPlaybackGridButton(this);
    for (unsigned row = 0; row < c_rows; ++row) {
        m_row_labels[row] = WindowPlaybackGridLabel(this, "bank " + std::to_string(row + 1), c_window_grid_left);
    }
    for (unsigned column = 0; column < c_columns; ++column) {
        m_column_labels[column] = WindowPlaybackGridLabel(this, std::to_string(column + 1), c_window_grid_centred);
    }
    // Without options the unset mode is compared with itself, so the labels and enabled states
    // wait for the first OnVisible or a SetMode.
    const auto remembered = static_cast<TPlaybackType>(m_options == nullptr ? static_cast<unsigned>(c_mode_unset)
                                                                            : m_options->GetTabPlay());
    if (remembered != m_mode) {
        m_mode = remembered;
        Setlabels();
        // A virtual call in a constructor stays at this class, so the override of a derived window
        // does not run here.
        UpdateControls();
    }
}

CWindowPlaybackGrid::~CWindowPlaybackGrid() {
    // The options are let go before the mode is written to them, so a notice caused by that write
    // does not come back to a window being destroyed.
    Detach();
    if (m_options != nullptr) {
        m_options->SetTabPlay(static_cast<unsigned>(m_mode));
    }
}

void CWindowPlaybackGrid::Setlabels() {
    // The unset mode counts as buttons here, as it does in BankOfMode. The mode button names the
    // mode it leads to, not the current one.
    const bool buttons = m_mode != ptFader;
    m_caption->SetLabel(buttons ? "Playback Buttons" : "Playback Faders", true, true, true);
    m_mode_button->SetLabel(buttons ? "Go Faders" : "Go Buttons", true, false, false);
    m_clear->SetLabel("Clear", true, false, false);
    m_assign->SetLabel("Assign", true, false, false);
    m_set_bundle->SetLabel("Set Bundle", true, false, false);
    m_bank_safe->SetLabel("Bank Safe", true, false, false);
    m_swap->SetLabel("Swap", true, false, false);
    m_edit->SetLabel("Edit", true, false, false);
}

// Unlike the mode button, this leaves the selection as it is.
void CWindowPlaybackGrid::SetMode(TPlaybackType mode) {
    if (mode == m_mode) {
        return;
    }
    m_mode = mode;
    Setlabels();
    UpdateControls();
}

// Returns a copy, so a caller can act on the playbacks in a loop even if that changes the
// selection.
std::vector<CPrxPlayback*> CWindowPlaybackGrid::Selected() const {
    return m_selection == nullptr ? std::vector<CPrxPlayback*>() : m_selection->GetList();
}

CPrxDashboardBank* CWindowPlaybackGrid::BankOfMode() const {
    return m_mode != ptFader ? m_bank_button : m_bank_fader;
}

// Works everything out afresh from the selection count and the swap source, so it can be called at
// any time and in any order with other updates.
void CWindowPlaybackGrid::UpdateControls() {
    const size_t selected = m_selection == nullptr ? 0 : m_selection->GetCount();
    m_clear->SetEnabled(true);
    for (CAreaButtonSoft* button : {m_assign, m_set_bundle, m_bank_safe}) {
        button->SetEnabled(selected != 0);
    }
    m_edit->SetEnabled(selected == 1);
    m_swap->SetEnabled(selected == 1);
    // Overwrites whatever the toggle did on a click: the button shows the held source, not its own
    // press count.
    m_swap->SetOn(m_swap_source != nullptr);
}

void CWindowPlaybackGrid::OnChange(CArea2* sender) {
    if (sender != m_mode_button) {
        return;
    }
    // Anything but faders goes to faders, so an unset mode becomes ptFader on the first click.
    m_mode = m_mode == ptFader ? ptButton : ptFader;
    Setlabels();
    UpdateControls();
    if (m_selection != nullptr) {
        // The enabled states set above still count the old selection; they follow the emptied one
        // when the selection reports ncAll or ncList.
        m_selection->Clear();
    }
}

void CWindowPlaybackGrid::OnLongClick(CArea2* sender) {
    // Takes in the whole type of the current mode, whatever is selected.
    if (sender == m_clear && m_manager != nullptr) {
        m_manager->Clear(m_mode);
    }
}

void CWindowPlaybackGrid::UpdateObserver(CSubject* subject, unsigned code) {
    // Without this a null subject would match a member that is null because there is no root.
    if (subject == nullptr) {
        return;
    }
    if (subject == m_manager) {
        if (code == ncAll) {
            Rebuild();
            UpdateControls();
        }
    } else if (subject == m_selection) {
        if (code == ncAll || code == ncList) {
            UpdateControls();
        }
    } else if (subject == m_options) {
        if (code == ncAll || code == ncLanguage) {
            Setlabels();
        }
    } else {
        for (CPrxPlayback* playback : m_observed->GetSubjects()) {
            if (playback != subject) {
                continue;
            }
            if (code == ncRelease) {
                // The return below ends the loop right after the removal, so it never steps on
                // through a list that has just changed.
                m_observed->Remove(this, playback);
            } else if (code != ncButtonFunction && code != ncLabel) {
                // Neither changes what the buttons show.
                UpdateControls();
            }
            return;
        }
    }
}

// Shared by OnKeyDown and OnKeyUp, so a press and its release reach the same button. Null means
// the key has no button.
CAreaButtonSoft* CWindowPlaybackGrid::ButtonOfKey(int key) const {
    switch (key) {
    case c_key_tab:
        return m_mode_button;
    case c_key_return:
    case c_key_insert:
        return m_assign;
    case c_key_b:
        return m_set_bundle;
    case c_key_s:
        return m_swap;
    case c_key_delete:
        return m_clear;
    default:
        return nullptr;
    }
}

void CWindowPlaybackGrid::OnKeyDown(int key, bool& handled) {
    if (CAreaButtonSoft* button = ButtonOfKey(key)) {
        button->ClickDown();
        handled = true;
    } else if (key == c_key_escape) {
        if (m_display != nullptr) {
            m_display->Close();
        }
        handled = true;
    } else if (key == c_key_right || key == c_key_left || key == c_key_down || key == c_key_up) {
        // Arrows are taken without any effect here; their release is left unhandled.
        handled = true;
    }
}

void CWindowPlaybackGrid::OnKeyUp(int key, bool& handled) {
    if (CAreaButtonSoft* button = ButtonOfKey(key)) {
        button->ClickUp();
        handled = true;
    }
}

// The order matters: the caption and the buttons are placed first, because the row and column
// positions below are read back from them.
void CWindowPlaybackGrid::OnResize() {
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_window_grid_gap;
    m_caption->SetRect(WindowPlaybackGridRect(0, 0, w < 800 ? 40 : 50, h));
    ArrangeControls({m_mode_button, m_edit, m_assign, m_clear, m_set_bundle, m_bank_safe, m_swap},
                    WindowPlaybackGridRect(w - c_window_grid_buttons_width, 0, c_window_grid_buttons_width, h),
                    static_cast<unsigned>(gap), 0);
    const int row_left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap;
    // At a height of 500 the pitch is 477 / 8 = 59, so the labels start at 21, 80, 139 and so on,
    // each 58 high.
    const int pitch = (h - c_window_grid_row_spare) / static_cast<int>(c_rows);
    for (unsigned row = 0; row < c_rows; ++row) {
        m_row_labels[row]->SetRect(WindowPlaybackGridRect(
            row_left, c_window_grid_row_top + static_cast<int>(row) * pitch, c_window_grid_row_label_width, pitch - 1));
    }
    const int grid_left = row_left + c_window_grid_row_label_width;
    // With the mode button at 910 and a caption 50 wide, grid_left is 50 + 4 + 45 = 99 and the
    // width is 910 - 4 - 99 = 807, which makes a column pitch of 100.
    const int grid_width = std::max(0, m_mode_button->GetLeft() - gap - grid_left);
    const int column_pitch = grid_width / static_cast<int>(c_columns);
    for (unsigned column = 0; column < c_columns; ++column) {
        m_column_labels[column]->SetRect(WindowPlaybackGridRect(grid_left + static_cast<int>(column) * column_pitch, 0,
                                                                column_pitch - 1, c_window_grid_column_label_height));
    }
    LayoutGridAreas(grid_left, grid_width);
}

// Fills row by row, with the column count taken from the number of areas. For 16 areas, a left of
// 99, a width of 807 and a window height of 500 there are 2 columns with pitches of 403 and 60, so
// index 5 lands in column 1, row 2, at 502, 140. Fewer than eight areas give no column and are not
// placed; a multiple of eight fills exactly eight rows.
void CWindowPlaybackGrid::LayoutGridAreas(int left, int width) {
    const int columns = static_cast<int>(m_grid_areas.size() / c_rows);
    if (columns == 0) {
        return;
    }
    const int pitch = width / columns;
    const int row_pitch = (static_cast<int>(m_height) - c_window_grid_column_label_height) / static_cast<int>(c_rows);
    for (size_t i = 0; i < m_grid_areas.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        m_grid_areas[i]->SetRect(WindowPlaybackGridRect(
            left + column * pitch, c_window_grid_column_label_height + row * row_pitch, pitch - 1, row_pitch - 1));
    }
}

void CWindowPlaybackGrid::AddGridArea(CArea2* area) {
    if (area == nullptr) {
        return;
    }
    AddArea(area, false);
    m_grid_areas.push_back(area);
    // Lays out the whole window again, since one more area can change the column count and so move
    // the earlier ones: the sixteenth turns one column into two.
    OnResize();
}

int CWindowPlaybackGrid::IndexOfGridArea(const CArea2* area) const {
    const auto found = std::find(m_grid_areas.begin(), m_grid_areas.end(), area);
    return found == m_grid_areas.end() ? -1 : static_cast<int>(found - m_grid_areas.begin());
}

// The manager fills the list with this window as the observer. The mode is not passed on, so a
// mode change needs no rebuild.
void CWindowPlaybackGrid::Rebuild() {
    if (m_manager != nullptr) {
        m_manager->SubjectListBuild(this, m_observed.get());
    }
}

void CWindowPlaybackGrid::OnVisible() {
    if (!GetVisible()) {
        Detach();
        return;
    }
    AddSubject(m_manager);
    AddSubject(m_selection);
    AddSubject(m_options);
    // Notices sent while the window was hidden were not received, so the labels, the list and the
    // enabled states are all brought up to date here.
    Setlabels();
    Rebuild();
    UpdateControls();
}

// Runs on hiding and again from the destructor, so it may be reached when nothing is observed any
// more.
void CWindowPlaybackGrid::Detach() {
    RemoveSubject(m_manager);
    RemoveSubject(m_selection);
    RemoveSubject(m_options);
    m_observed->Restart(this);
}
