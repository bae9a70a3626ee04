/*
 * Draws a lamp as one of two scaled pictures. Both are built together by the first paint after
 * construction or a resize, so a change of state only selects the other one.
 */
#include "gui/screens/playback/Dot.h"

#include "gui/screens/ScreenSkin.h"
#include "gui/toolkit/Texture.h"

namespace {

constexpr unsigned c_dot_skin_size = 32;
const CColour8 c_dot_black(0, 0, 0, 255);

COrvelImage DotScaled(const std::string& name, unsigned width, unsigned height) {
    COrvelImage image(width, height, c_dot_black);
    const COrvelImage skin = CScreenSkin::Get(name, c_dot_skin_size);
    // Without a skin picture, or at a size of zero, the image stays black.
    if (skin.GetWidth() != 0 && skin.GetHeight() != 0 && width != 0 && height != 0) {
        image.StretchDraw(skin, true);
    }
    return image;
}

} // namespace

CDot::CDot(CArea2* parent) : CArea2(parent, false, c_size, c_size) {
    m_class_name = "CDot";
}

CDot::~CDot() = default;

void CDot::Set(bool lit) {
    if (lit != m_lit) {
        m_lit = lit;
        Invalidate();
    }
}

void CDot::OnPaint(CTexture& target) {
    if (!m_built) {
        m_on = DotScaled("beat_led_on", m_width, m_height);
        m_off = DotScaled("beat_led_off", m_width, m_height);
        m_built = true;
    }
    target.Draw(m_lit ? m_on : m_off);
}

void CDot::OnMouseMove(const CPoint& point) {
    LoopBackOnMouseMove(point);
}

void CDot::OnResize() {
    // Only marks the pictures as outdated, so several resizes in a row cost no scaling until the
    // next paint.
    m_built = false;
}
