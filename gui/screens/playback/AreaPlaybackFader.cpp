/*
 * Joins a fader and one or two keys to the playback strip at one position of the bank. User input
 * runs through the static wrappers to OnChange, OnDown and OnUp, which write to the strip; the
 * strip's notifications come back through UpdateObserver and UpdateControls, which repaint the
 * controls. OnResize also decides whether the number key exists, so code that uses m_number has to
 * allow for null, just as it does for m_strip.
 */
#include "gui/screens/playback/AreaPlaybackFader.h"

#include "base/NotifyCode.h"
#include "gui/screens/ScreenSkin.h"
#include "gui/toolkit/AreaButton.h"
#include "gui/toolkit/AreaFader.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"

#include <algorithm>

namespace {

const CColour8 c_playback_fader_grey(48, 48, 48, 255);
constexpr unsigned c_playback_fader_icon = 32;
// Used only in the low layout, between the arrow and the fader.
constexpr int c_playback_fader_gap = 4;

} // namespace

CAreaPlaybackFader::CAreaPlaybackFader(CArea2* parent, CProxyLantara* root, unsigned index)
    : CArea2(parent, false, c_width, c_height), m_index(index) {
    (void)root;
    m_class_name = "CAreaPlaybackFader";
    m_colour_brush = c_playback_fader_grey;
    m_fader = new CAreaFader(this, false);
    m_fader->SetType(ftTrack);
    m_fader->SetOnChange(this, &CAreaPlaybackFader::WrapperChange);
    AddArea(m_fader, false);
    m_arrow = MakeKey("");
    m_arrow->SetIcon(CScreenSkin::Get("right", c_playback_fader_icon));
    // Needs the arrow and the fader in place, as it positions both. At the default height it also
    // makes the number key.
    OnResize();
    UpdateControls();
}

CAreaPlaybackFader::~CAreaPlaybackFader() = default;

// Wires each key to the same two handlers, which tell the keys apart by sender. The constructor
// uses it for the arrow, OnResize for the number key.
CAreaButton* CAreaPlaybackFader::MakeKey(const std::string& label) {
    CAreaButton* key = new CAreaButton(this, "button", false);
    if (!label.empty()) {
        key->SetLabel(label, false, false, false);
    }
    key->SetOnDown(this, &CAreaPlaybackFader::WrapperDown);
    key->SetOnUp(this, &CAreaPlaybackFader::WrapperUp);
    AddArea(key, false);
    return key;
}

void CAreaPlaybackFader::SetPlayback(CPrxDashboardPlayback* strip) {
    if (!Rewatch(m_strip, strip)) {
        return;
    }
    UpdateControls();
}

void CAreaPlaybackFader::UpdateControls() {
    if (m_strip == nullptr) {
        m_arrow->SetColourPen(m_colour_pen);
        m_arrow->SetDown(false);
        if (m_number != nullptr) {
            m_number->SetDown(false);
        }
        // Both levels drop to 0, so the cap does not stay where the previous strip left it.
        m_fader->SetLevelInternal(0.0f);
        m_fader->SetLevelPaint(0.0f);
        return;
    }
    m_arrow->SetColourPen(m_strip->GetColour());
    // The arrow holds button 1 or 2; showing it up while the engine holds
    // either would swallow the release.
    m_arrow->SetDown(m_strip->GetDown(dpbSecundair) || m_strip->GetDown(dpbTertiair));
    if (m_number != nullptr) {
        m_number->SetDown(m_strip->GetDown(dpbPrimair));
    }
    // The engine's levels run from -1; the fader shows 0 to 1. The pointer
    // grabs the cap where it is painted, and neither call calls back.
    const float level = std::clamp(m_strip->GetLevel(dplIntensity), 0.0f, 1.0f);
    m_fader->SetLevelInternal(level);
    m_fader->SetLevelPaint(level);
}

void CAreaPlaybackFader::UpdateObserver(CSubject* subject, unsigned code) {
    // A strip being deleted lets go of its observers itself.
    if (subject == m_strip && code == ncRelease) {
        // Forgotten before UpdateControls, which then takes the empty branch instead of reading
        // the strip.
        m_strip = nullptr;
    }
    UpdateControls();
}

// Lays out from the arrow down and creates or drops the number key as the height crosses 200. At
// the default 66 by 373 the keys start at 33 - 20 = 13 from the left and the number key at 373 -
// 40 = 333 from the top; with the arrow's bottom at 40, the fader gets the 293 between.
void CAreaPlaybackFader::OnResize() {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    const int key = static_cast<int>(c_key);
    const int left = width / 2 - key / 2;
    CRect rect;
    rect.Init(left, 0, key, key);
    m_arrow->SetRect(rect);
    const int arrowBottom = m_arrow->GetBottom();
    if (m_height <= c_number_least) {
        if (m_number != nullptr) {
            CAreaButton* number = m_number;
            // Cleared first, so nothing that runs during the removal can reach the key through
            // m_number.
            m_number = nullptr;
            RemoveArea(number);
        }
        // At height 200, with the arrow's bottom at 40, the fader starts at 44 and gets 156. The
        // lower bound of 0 keeps a very low area from giving a negative height.
        rect.Init(0, arrowBottom + c_playback_fader_gap, width,
                  std::max(0, height - c_playback_fader_gap - arrowBottom));
        m_fader->SetRect(rect);
        return;
    }
    if (m_number == nullptr) {
        m_number = MakeKey(std::to_string(m_index + 1u));
        if (m_strip != nullptr) {
            // The key is new and a resize does not run UpdateControls, so a held button 0 has to
            // be copied over here.
            m_number->SetDown(m_strip->GetDown(dpbPrimair));
        }
    }
    rect.Init(left, height - key, key, key);
    m_number->SetRect(rect);
    rect.Init(0, arrowBottom, width, std::max(0, m_number->GetTop() - arrowBottom));
    m_fader->SetRect(rect);
}

void CAreaPlaybackFader::WrapperChange(void* user, CArea2* sender) {
    static_cast<CAreaPlaybackFader*>(user)->OnChange(sender);
}

void CAreaPlaybackFader::WrapperDown(void* user, CArea2* sender) {
    static_cast<CAreaPlaybackFader*>(user)->OnDown(sender);
}

void CAreaPlaybackFader::WrapperUp(void* user, CArea2* sender) {
    static_cast<CAreaPlaybackFader*>(user)->OnUp(sender);
}

void CAreaPlaybackFader::OnChange(CArea2* sender) {
    (void)sender;
    if (m_strip != nullptr) {
        m_strip->SetLevel(dplIntensity, m_fader->GetLevel());
    }
}

void CAreaPlaybackFader::OnDown(CArea2* sender) {
    if (m_strip == nullptr) {
        return;
    }
    // Without a number key m_number is null and matches no sender, so the press goes on to the
    // arrow.
    if (sender == m_number) {
        m_strip->SetDown(dpbPrimair, true);
        return;
    }
    // The arrow: left is strip button 1, right button 2, the middle nothing.
    const TMouseButton button = m_arrow->GetMouseButton();
    if (button == mbLeft) {
        m_strip->SetDown(dpbSecundair, true);
    } else if (button == mbRight) {
        m_strip->SetDown(dpbTertiair, true);
    }
}

void CAreaPlaybackFader::OnUp(CArea2* sender) {
    if (m_strip == nullptr) {
        return;
    }
    if (sender == m_number) {
        m_strip->SetDown(dpbPrimair, false);
        return;
    }
    // Lets go of both arrow buttons, so the mouse button of the press need not be remembered.
    m_strip->SetDown(dpbSecundair, false);
    m_strip->SetDown(dpbTertiair, false);
}
