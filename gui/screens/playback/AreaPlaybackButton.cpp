/*
 * Turns presses of one numbered key into button 1 or 2 of the playback strip it follows, and shows
 * that strip's colour and held state on the key. SetPlayback swaps the strip, after which the
 * strip's notifications lead to UpdateControls. Both directions go through m_strip, which may be
 * null at any time.
 */
#include "gui/screens/playback/AreaPlaybackButton.h"

#include "base/NotifyCode.h"
#include "gui/toolkit/AreaButton.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"

#include <string>

CAreaPlaybackButton::CAreaPlaybackButton(CArea2* parent, CProxyLantara* root, unsigned index)
    : CArea2(parent, false, c_size, c_size) {
    (void)root;
    m_class_name = "CAreaPlaybackButton";
    m_number = new CAreaButton(this, "button", false);
    m_number->SetLabel(std::to_string(index + 1u), false, false, false);
    m_number->SetOnDown(this, &CAreaPlaybackButton::WrapperDown);
    m_number->SetOnUp(this, &CAreaPlaybackButton::WrapperUp);
    AddArea(m_number, false);
    OnResize();
    UpdateControls();
}

CAreaPlaybackButton::~CAreaPlaybackButton() = default;

void CAreaPlaybackButton::SetPlayback(CPrxDashboardPlayback* strip) {
    // Rewatch returns false when the strip stays the same; otherwise m_strip has changed and the
    // key needs the new strip's look.
    if (!Rewatch(m_strip, strip)) {
        return;
    }
    UpdateControls();
}

void CAreaPlaybackButton::UpdateControls() {
    if (m_strip == nullptr) {
        m_number->SetColourPen(m_colour_pen);
        m_number->SetDown(false);
        return;
    }
    m_number->SetColourPen(m_strip->GetColour());
    // The key holds button 1 or 2; showing it up while the engine holds
    // either would swallow the release.
    m_number->SetDown(m_strip->GetDown(dpbSecundair) || m_strip->GetDown(dpbTertiair));
}

void CAreaPlaybackButton::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == m_strip && code == ncRelease) {
        // Cleared before UpdateControls, which would otherwise read a strip that is going away.
        m_strip = nullptr;
    }
    UpdateControls();
}

void CAreaPlaybackButton::OnResize() {
    const int key = static_cast<int>(c_key);
    CRect rect;
    // Centres the key: at width 60 it starts at 30 - 20 = 10.
    rect.Init(static_cast<int>(m_width) / 2 - key / 2, 0, key, key);
    m_number->SetRect(rect);
}

void CAreaPlaybackButton::WrapperDown(void* user, CArea2* sender) {
    (void)sender;
    static_cast<CAreaPlaybackButton*>(user)->OnDown();
}

void CAreaPlaybackButton::WrapperUp(void* user, CArea2* sender) {
    (void)sender;
    static_cast<CAreaPlaybackButton*>(user)->OnUp();
}

void CAreaPlaybackButton::OnDown() {
    if (m_strip != nullptr) {
        m_strip->SetDown(m_number->GetMouseButton() == mbLeft ? dpbSecundair : dpbTertiair, true);
    }
}

void CAreaPlaybackButton::OnUp() {
    if (m_strip != nullptr) {
        // Both buttons are let go, so the release needs no record of which mouse button began the
        // press.
        m_strip->SetDown(dpbSecundair, false);
        m_strip->SetDown(dpbTertiair, false);
    }
}
