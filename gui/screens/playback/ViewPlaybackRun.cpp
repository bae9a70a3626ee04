/*
 * Turns the playback grid window into a view for running playbacks by hiding its editing buttons
 * and passing presses on grid areas to the dashboard. Press and release both go through
 * SetStripDown, which looks up the strip anew each time.
 */
#include "gui/screens/playback/ViewPlaybackRun.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"

CViewPlaybackRun::CViewPlaybackRun(CArea2* parent, CProxyLantara* root) : CWindowPlaybackGrid(parent, root) {
    m_class_name = "CViewPlaybackRun";
}

CViewPlaybackRun::~CViewPlaybackRun() = default;

void CViewPlaybackRun::SetVisible(bool visible) {
    CWindowPlaybackGrid::SetVisible(visible);
    // Must follow the base call, because showing an area makes its children visible too.
    for (CAreaButtonSoft* button : {GetAssign(), GetClear(), GetSetBundle(), GetBankSafe(), GetSwap()}) {
        button->SetVisible(false);
    }
}

// Replaces the base's refresh, so a call to it leaves the buttons as they are.
void CViewPlaybackRun::UpdateControls() {}

void CViewPlaybackRun::SetStripDown(CArea2* sender, bool down) {
    const int index = IndexOfGridArea(sender);
    CPrxDashboardBank* bank = BankOfMode();
    // An area outside the grid has a negative index, which must not reach the unsigned cast below.
    if (index < 0 || bank == nullptr) {
        return;
    }
    if (CPrxDashboardPlayback* strip = bank->GetItem(static_cast<unsigned>(index))) {
        strip->SetDown(dpbSecundair, down);
    }
}

void CViewPlaybackRun::OnGridDown(CArea2* sender) {
    SetStripDown(sender, true);
}

void CViewPlaybackRun::OnGridUp(CArea2* sender) {
    SetStripDown(sender, false);
}

void CViewPlaybackRun::WrapperGridDown(void* self, CArea2* sender) {
    static_cast<CViewPlaybackRun*>(self)->OnGridDown(sender);
}

void CViewPlaybackRun::WrapperGridUp(void* self, CArea2* sender) {
    static_cast<CViewPlaybackRun*>(self)->OnGridUp(sender);
}
