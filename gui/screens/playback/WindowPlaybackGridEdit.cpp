/*
 * Gives the command buttons of the grid frame their actions on the selected playbacks. OnChange
 * sorts the clicks and passes those it does not know to the base class, which handles the mode
 * button. Bundle and assignment open a popup whose values are applied in OnClose, and a swap takes
 * two steps: the button holds a source, then Swap exchanges it with a target.
 */
#include "gui/screens/playback/WindowPlaybackGridEdit.h"

#include "gui/screens/playback/DialogPlaybackAssignment.h"
#include "gui/screens/playback/DialogPlaybackBundle.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/cue/PrxSelectionPlayback.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"

CWindowPlaybackGridEdit::CWindowPlaybackGridEdit(CArea2* parent, CProxyLantara* root)
    : CWindowPlaybackGrid(parent, root) {
    // Replaces the name the base constructor has just set.
    m_class_name = "CWindowPlaybackGridEdit";
}

CWindowPlaybackGridEdit::~CWindowPlaybackGridEdit() = default;

void CWindowPlaybackGridEdit::OnChange(CArea2* sender) {
    if (sender == GetClear()) {
        for (CPrxPlayback* playback : Selected()) {
            if (playback != nullptr) {
                playback->Clear();
            }
        }
    } else if (sender == GetSetBundle()) {
        OpenBundle();
    } else if (sender == GetAssign()) {
        OpenAssignment();
    } else if (sender == GetBankSafe()) {
        if (m_manager != nullptr) {
            for (CPrxPlayback* playback : Selected()) {
                m_manager->BankSafe(playback);
            }
        }
    } else if (sender == GetEdit()) {
        if (m_display != nullptr) {
            m_display->Edit();
        }
    } else if (sender == GetSwap()) {
        // The first click holds the front of the selection, the second lets it go. With nothing
        // selected the source stays null, and UpdateControls turns the toggle off again.
        if (m_swap_source != nullptr) {
            m_swap_source = nullptr;
        } else {
            const std::vector<CPrxPlayback*> selected = Selected();
            m_swap_source = selected.empty() ? nullptr : selected.front();
        }
        UpdateControls();
    } else {
        CWindowPlaybackGrid::OnChange(sender);
    }
}

void CWindowPlaybackGridEdit::OpenBundle() {
    const std::vector<CPrxPlayback*> selected = Selected();
    // The dialog pointer doubles as the open flag: a second click does nothing until OnClose has
    // reset it.
    if (selected.empty() || selected.front() == nullptr || m_dialog_bundle != nullptr) {
        return;
    }
    m_dialog_bundle = new CDialogPlaybackBundle(this, m_root);
    // Shows the values of the first selected playback, although OnClose applies the result to all:
    // with three selected, one is shown and three are written.
    m_dialog_bundle->Set(selected.front());
    AddPopup(m_dialog_bundle, false);
}

void CWindowPlaybackGridEdit::OpenAssignment() {
    const std::vector<CPrxPlayback*> selected = Selected();
    if (selected.empty() || selected.front() == nullptr || m_dialog_assignment != nullptr) {
        return;
    }
    m_dialog_assignment = new CDialogPlaybackAssignment(this, m_root);
    // Copied element by element because a vector of pointers does not convert to a vector of const
    // pointers.
    m_dialog_assignment->Set(std::vector<const CPrxPlayback*>(selected.begin(), selected.end()));
    AddPopup(m_dialog_assignment, false);
}

void CWindowPlaybackGridEdit::OnClose(CArea2* popup, TModalResult result) {
    // A null popup would otherwise match a dialog pointer that is null because none is open, and
    // mrOk would then call through it.
    if (popup == nullptr) {
        return;
    }
    if (popup == m_dialog_bundle) {
        if (result == mrOk) {
            // The selection is read again now, so the values go to what is selected at closing,
            // not at opening.
            for (CPrxPlayback* playback : Selected()) {
                m_dialog_bundle->Get(playback);
            }
        }
        // Only forgotten, not deleted here; the values have to be fetched before this point.
        m_dialog_bundle = nullptr;
    } else if (popup == m_dialog_assignment) {
        if (result == mrOk) {
            m_dialog_assignment->Get(Selected());
        }
        m_dialog_assignment = nullptr;
    }
}

void CWindowPlaybackGridEdit::Swap(CPrxPlayback* target) {
    if (m_manager != nullptr) {
        m_manager->Swap(m_mode, m_swap_source, target);
    }
    // The source is given up even without a manager, so the next swap starts with a new pick.
    m_swap_source = nullptr;
}

void CWindowPlaybackGridEdit::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    (void)button;
    (void)handled;
}

void CWindowPlaybackGridEdit::OnMouseMove(const CPoint& point) {
    (void)point;
}

void CWindowPlaybackGridEdit::OnMouseUp(const CPoint& point, bool& handled) {
    (void)point;
    (void)handled;
    m_dragging = false;
}

void CWindowPlaybackGridEdit::OnUserEvent(int event, bool& handled) {
    (void)event;
    (void)handled;
}
