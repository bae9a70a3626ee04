/*
 * Switches between three windows that share one area, following the window number of the dashboard
 * display. The display's notifications and changes of the view's own visibility both end in
 * UpdateObserver, which works out afresh which window is shown. Without a display all three stay
 * hidden.
 */
#include "gui/screens/cue/ViewCue.h"

#include "gui/screens/cue/WindowCue.h"
#include "gui/screens/cue/WindowCuelist.h"
#include "gui/screens/cue/WindowCuelistManager.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"

CViewCue::CViewCue(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false), m_display(root != nullptr ? root->GetDashboardDisplay() : nullptr) {
    m_class_name = "CViewCue";
    m_manager = new CWindowCuelistManager(this, root);
    AddArea(m_manager, true);
    m_cuelist = new CWindowCuelist(this, root);
    AddArea(m_cuelist, true);
    m_cue = new CWindowCue(this, root);
    AddArea(m_cue, true);
    if (m_display != nullptr) {
        AddSubject(m_display);
    }
    // Sets the starting visibility; no notification is needed for it.
    UpdateObserver(m_display, 0);
}

CViewCue::~CViewCue() = default;

void CViewCue::UpdateObserver(CSubject* /*subject*/, unsigned /*code*/) {
    // The display is read only while shown, so a hidden view never shows a
    // window.
    int window = -1;
    if (GetVisible() && m_display != nullptr) {
        window = static_cast<int>(m_display->GetWindow());
    }
    // The three tests exclude each other, and -1 stands for no window.
    m_manager->SetVisible(window == ddwCuelistManager);
    m_cuelist->SetVisible(window == ddwCuelist);
    m_cue->SetVisible(window == ddwCue);
}

void CViewCue::SetVisible(bool visible) {
    if (visible == GetVisible()) {
        // With the view's state unchanged, a popup is still brought in line with it.
        if (GetPopup() != nullptr) {
            GetPopup()->SetVisible(visible);
        }
        return;
    }
    // Stored before UpdateObserver runs, since that asks GetVisible to choose the window.
    m_visible = visible;
    if (CArea2* parent = GetParent()) {
        parent->Invalidate();
        parent->RemoveFinger(this);
    }
    if (GetPopup() != nullptr) {
        GetPopup()->SetVisible(visible);
    }
    UpdateObserver(m_display, 0);
    OnVisible();
}

void CViewCue::OnResize() {
    const CRect client = GetClientRect();
    // Hidden windows are sized too, so switching needs no new layout.
    m_manager->SetRect(client);
    m_cuelist->SetRect(client);
    m_cue->SetRect(client);
}
