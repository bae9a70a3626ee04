#include "gui/toolkit/AreaFader.h"

#include "app/App.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>

namespace {

constexpr unsigned c_fader_width_without_cap = 94;
constexpr unsigned c_fader_height = 200;
constexpr unsigned c_fader_retina_width = 188;
constexpr unsigned c_fader_retina_height = 400;
// The cap's top at level 1 and at level 0 before a type sets the travel.
constexpr int c_fader_top = -9;
constexpr int c_fader_bottom = 112;
constexpr int c_fader_retina_top = -16;
constexpr int c_fader_retina_bottom = 225;
constexpr int c_fader_track_top = 15;
// The skin's images come in variants; this width picks the cap's.
constexpr unsigned c_fader_skin_size = 32;
// The track reaches past the travel by a fifth of the cap at each end.
constexpr float c_fader_track_share = 0.8f;

// 0..1; not a number is 0.
float FaderLimit(float level) {
    if (!(level == level)) {
        return 0.0f;
    }
    return std::clamp(level, 0.0f, 1.0f);
}

// A side in pixels as an image takes it: 0 for a negative one.
unsigned short FaderSide(int side) {
    return static_cast<unsigned short>(std::clamp(side, 0, static_cast<int>(COrvelImage::c_image_max_size)));
}

} // namespace

CAreaFader::CAreaFader(CArea2* parent, bool bare)
    : CArea2(parent, !bare), m_top(CApp::GetRetina() ? c_fader_retina_top : c_fader_top),
      m_bottom(CApp::GetRetina() ? c_fader_retina_bottom : c_fader_bottom) {
    m_class_name = "CAreaFader";
    if (bare) {
        return;
    }
    const COrvelImage* cap = nullptr;
    if (CToolkitPages::i_skin_man.Get(&cap, CToolkitHost::Get().AppendDevice("cap"), c_fader_skin_size) &&
        cap != nullptr && cap->GetWidth() > 0 && cap->GetHeight() > 0) {
        m_cap = cap;
    }
    if (CApp::GetRetina()) {
        SetWidthAndHeight(c_fader_retina_width, c_fader_retina_height, false);
    } else {
        SetWidthAndHeight(m_cap != nullptr ? m_cap->GetWidth() : c_fader_width_without_cap, c_fader_height, false);
    }
}

CAreaFader::~CAreaFader() = default;

void CAreaFader::SetType(TFaderType type) {
    m_type = type;
    if (type != ftTrack) {
        return;
    }
    m_copy_background = false;
    m_image = COrvelImage();
    m_top = c_fader_track_top;
    m_bottom = static_cast<int>(m_height) - static_cast<int>(CapHeight());
    MakeTrack();
}

void CAreaFader::SetOnChange(void* user, TCallback callback) {
    m_user = user;
    m_callback = callback;
}

void CAreaFader::SetLevelInternal(float level) {
    m_level = FaderLimit(level);
}

void CAreaFader::SetLevelPaint(float level) {
    level = FaderLimit(level);
    if (level != m_level_paint) {
        m_level_paint = level;
        Invalidate();
    }
}

int CAreaFader::CapTop(float level) const {
    return static_cast<int>(static_cast<float>(m_bottom) - static_cast<float>(m_bottom - m_top) * level);
}

bool CAreaFader::DidGrabCap(const CPoint& point) const {
    const int top = CapTop(m_level);
    return point.GetY() > top && point.GetY() < top + static_cast<int>(CapHeight());
}

float CAreaFader::WheelStep() {
    // Either modifier held moves the fader in fine steps.
    const CToolkitHost& host = CToolkitHost::Get();
    return host.Shift() || host.Ctrl() ? c_wheel_step_fine : c_wheel_step;
}

unsigned CAreaFader::CapHeight() const {
    return m_cap != nullptr ? m_cap->GetHeight() : 0;
}

void CAreaFader::Fire() {
    if (m_user != nullptr && m_callback != nullptr) {
        m_callback(m_user, this);
    }
}

void CAreaFader::ApplyPointer(const CPoint& point) {
    const int y = std::clamp(point.GetY() - m_grab_offset, std::min(m_top, m_bottom), std::max(m_top, m_bottom));
    // Without travel every place is the bottom, level 0.
    float level = 0.0f;
    if (m_bottom != m_top) {
        level = 1.0f - static_cast<float>(y - m_top) / static_cast<float>(m_bottom - m_top);
    }
    m_level = FaderLimit(level);
    Fire();
}

void CAreaFader::MakeTrack() {
    COrvelImage skin;
    const unsigned capHeight = CapHeight();
    const float height = static_cast<float>(m_height) - c_fader_track_share * static_cast<float>(capHeight);
    m_bottom = static_cast<int>(m_height) - static_cast<int>(capHeight);
    if (!CToolkitPages::i_skin_man.Get(skin, CToolkitHost::Get().AppendDevice("fader_track"), c_fader_skin_size) ||
        !(height > 0.0f)) {
        m_track = COrvelImage();
        return;
    }
    m_track.Resize(skin.GetWidth(), static_cast<unsigned short>(FaderSide(static_cast<int>(height))), true);
    m_track.StretchDraw(skin, true);
}

void CAreaFader::OnResize() {
    if (m_type == ftTrack) {
        MakeTrack();
    }
}

void CAreaFader::OnPaint(CTexture& target) {
    if (m_cap == nullptr) {
        return;
    }
    const int width = static_cast<int>(m_width);
    const int capWidth = m_cap->GetWidth();
    int x = width / 2 - capWidth / 2;
    if (m_track.GetWidth() > 0 && m_track.GetHeight() > 0) {
        target.Blend(
            CPoint(width / 2 - m_track.GetWidth() / 2, static_cast<int>(m_height) / 2 - m_track.GetHeight() / 2),
            m_track);
        x += 1;
    }
    target.Blend(CPoint(x, CapTop(m_level_paint)), *m_cap);
}

void CAreaFader::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)button;
    if (m_cap == nullptr) {
        return;
    }
    m_dragging = true;
    handled = true;
    if (DidGrabCap(point)) {
        m_grab_offset = point.GetY() - CapTop(m_level);
        OnMouseMove(point);
    } else {
        m_grab_offset = static_cast<int>(CapHeight()) / 2;
        ApplyPointer(point);
    }
}

void CAreaFader::OnMouseMove(const CPoint& point) {
    if (m_cap != nullptr && m_dragging) {
        ApplyPointer(point);
    }
}

void CAreaFader::OnMouseUp(const CPoint& point, bool& handled) {
    (void)point;
    if (m_cap == nullptr) {
        return;
    }
    m_dragging = false;
    handled = true;
}

void CAreaFader::OnMouseWheel(const CPoint& point, int delta, bool& handled) {
    (void)point;
    if (m_cap == nullptr) {
        return;
    }
    m_level = FaderLimit(m_level + static_cast<float>(delta) * GetScrollingType());
    Fire();
    handled = true;
}
