/*
 * Connects a level fader and a blackout key to the master mirror in both directions. Toolkit
 * callbacks reach static wrappers, which cast the user pointer back to the strip and pass on to
 * OnChange or OnBlackout; these only send to the mirror. The look is set from the mirror in Show,
 * which runs at the end of construction and again on each notice. Without a mirror both controls
 * still exist and are laid out, but moves and presses have no effect.
 */
#include "gui/screens/console/AreaMaster.h"

#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/AreaFader.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardMaster.h"

#include <algorithm>

namespace {

const CColour8 c_area_master_grey(48, 48, 48, 255);

} // namespace

CAreaMaster::CAreaMaster(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 90, 700), m_master(root != nullptr ? root->GetDashboardMaster() : nullptr) {
    m_class_name = "CAreaMaster";
    m_colour_brush = c_area_master_grey;
    m_fader = new CAreaFader(this, false);
    m_fader->SetOnChange(this, &CAreaMaster::WrapperChange);
    m_fader->SetType(ftTrack);
    // Full level is what stays on the fader when there is no mirror; otherwise Show replaces it
    // below.
    m_fader->SetLevelInternal(1.0f);
    m_fader->SetLevelPaint(1.0f);
    AddArea(m_fader, false);
    m_blackout = new CAreaButtonLed(this, false, false);
    m_blackout->SetWidthAndHeight(c_button_size, c_button_size, false);
    m_blackout->SetLabel("B.O.", false, false);
    m_blackout->SetOnDown(this, &CAreaMaster::WrapperDown);
    m_blackout->SetOnUp(this, &CAreaMaster::WrapperUp);
    AddArea(m_blackout, false);
    // Comes last because Show writes to both controls, so they must exist before it runs.
    if (m_master != nullptr) {
        AddSubject(m_master);
        Show();
    }
}

CAreaMaster::~CAreaMaster() = default;

void CAreaMaster::UpdateObserver(CSubject* subject, unsigned code) {
    (void)subject;
    (void)code;
    Show();
}

void CAreaMaster::OnResize() {
    const int width = static_cast<int>(m_width);
    CRect button;
    // In a strip 60 wide the 52-pixel key starts at 30 - 26 = 4.
    button.Init(width / 2 - static_cast<int>(m_blackout->GetWidth()) / 2, c_button_top,
                static_cast<int>(m_blackout->GetWidth()), static_cast<int>(m_blackout->GetHeight()));
    m_blackout->SetRect(button);
    // A strip lower than the fader's top gets a fader of no height.
    const int below = c_fader_top + static_cast<int>(c_fader_margin);
    CRect fader;
    // At height 700 the fader gets 700 - 94 = 606 pixels and ends at 696.
    fader.Init(0, c_fader_top, width, std::max(0, static_cast<int>(m_height) - below));
    m_fader->SetRect(fader);
}

void CAreaMaster::WrapperChange(void* user, CArea2* sender) {
    (void)sender;
    static_cast<CAreaMaster*>(user)->OnChange();
}

void CAreaMaster::WrapperDown(void* user, CArea2* sender, int button) {
    (void)sender;
    (void)button;
    static_cast<CAreaMaster*>(user)->OnBlackout(true);
}

void CAreaMaster::WrapperUp(void* user, CArea2* sender) {
    (void)sender;
    static_cast<CAreaMaster*>(user)->OnBlackout(false);
}

void CAreaMaster::OnChange() {
    if (m_master != nullptr) {
        m_master->SetLevel(dmlIntensity, m_fader->GetLevel());
    }
}

void CAreaMaster::OnBlackout(bool down) {
    // The engine decides what blackout does.
    if (m_master != nullptr) {
        m_master->SetDown(dmbBlackout, down);
    }
}

void CAreaMaster::Show() {
    if (m_master == nullptr) {
        return;
    }
    // The pointer grabs the cap where it is painted.
    const float level = m_master->GetLevel(dmlIntensity);
    m_fader->SetLevelInternal(level);
    m_fader->SetLevelPaint(level);
    m_blackout->SetDown(m_master->GetDown(dmbBlackout));
    m_blackout->SetOn(m_master->GetOn(dmbBlackout));
}
