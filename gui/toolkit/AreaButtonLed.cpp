#include "gui/toolkit/AreaButtonLed.h"

#include "app/App.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"

namespace {

constexpr unsigned c_led_skin_size = 32;
const CColour8 c_led_red(255, 0, 0, 255);
const CColour8 c_led_dark(0, 0, 0, 255);
// The LED's top on buttons up to this height, and on taller ones.
constexpr unsigned c_led_low_button = 29;
constexpr int c_led_top_low = 20;
constexpr int c_led_top_high = 30;

} // namespace

CAreaButtonLed::CAreaButtonLed(CArea2* parent, bool wide, bool menu) : CArea2(parent, false) {
    m_class_name = "CAreaButtonLed";
    const std::string face = menu ? "button_menu" : (wide ? "button_wide" : "button");
    m_image_up = CToolkitPages::i_skin_man.Get(face + "_up", c_led_skin_size);
    m_image_down = CToolkitPages::i_skin_man.Get(face + "_down", c_led_skin_size);
    m_image_led_off = CToolkitPages::i_skin_man.Get("led_off", c_led_skin_size);
    m_image_led_on = CToolkitPages::i_skin_man.Get("led_on", c_led_skin_size);
    m_image_led_on.Fill(c_led_red, true);
    SetWidthAndHeight(m_image_down);
}

CAreaButtonLed::~CAreaButtonLed() = default;

void CAreaButtonLed::SetLabel(const std::string& text, bool translate, bool unused) {
    (void)unused;
    const std::string label = translate ? CApp::Translate(text, false) : text;
    if (label != m_label) {
        m_label = label;
        Invalidate();
    }
}

void CAreaButtonLed::SetOn(bool on) {
    const CColour8 colour = on ? c_led_red : c_led_dark;
    if (colour != m_led_colour) {
        m_led_colour = colour;
        Invalidate();
    }
}

void CAreaButtonLed::SetDown(bool down) {
    if (down != m_down) {
        m_down = down;
        OnResize();
        Invalidate();
    }
}

void CAreaButtonLed::SetIcon(const COrvelImage& icon) {
    if (icon != m_icon) {
        m_icon = icon;
        Invalidate();
    }
}

void CAreaButtonLed::OnPaint(CTexture& target) {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    const int pressed = m_down ? 1 : 0;
    target.Draw(Face());
    if (m_icon.GetWidth() > 2) {
        target.Blend(CPoint(width / 2 - m_icon.GetWidth() / 2, height / 2 - m_icon.GetHeight() / 2 + pressed), m_icon);
    }
    if (m_led_colour != CColour8(0, 0, 0, 0)) {
        const COrvelImage& led = m_led_colour == c_led_dark ? m_image_led_off : m_image_led_on;
        const int top = (m_height <= c_led_low_button ? c_led_top_low : c_led_top_high) + pressed;
        target.Blend(CPoint(width / 2 - m_image_led_off.GetWidth() / 2, top), led);
    }
    if (!m_label.empty()) {
        // Keys stand side by side: a label wider than its key is shrunk,
        // then cut, rather than sliced at the edge beside the next key's.
        RenderTextShrunk(target, m_label, m_colour_font, CPoint(width / 2, height / 2), m_width);
    }
}

void CAreaButtonLed::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    // The console keys answer also while disabled; the owner decides.
    CToolkitHost::Get().Play("hw_down");
    m_down = true;
    Resize(false);
    Invalidate();
    if (m_down_user != nullptr && m_on_down != nullptr) {
        m_on_down(m_down_user, this, button);
    }
    handled = true;
}

void CAreaButtonLed::OnMouseUp(const CPoint& point, bool& handled) {
    (void)point;
    m_down = false;
    Resize(false);
    Invalidate();
    CToolkitHost::Get().Play("hw_up");
    if (m_enabled && m_up_user != nullptr && m_on_up != nullptr) {
        m_on_up(m_up_user, this);
    }
    handled = true;
}

void CAreaButtonLed::OnResize() {}

const COrvelImage& CAreaButtonLed::Face() {
    const COrvelImage& skin = m_down ? m_image_down : m_image_up;
    if (m_width == m_image_down.GetWidth() || m_width == 0 || m_height == 0) {
        return skin;
    }
    // Stretching costs most of a console key's paint: once per size.
    COrvelImage& stretched = m_down ? m_stretched_down : m_stretched_up;
    if (stretched.GetWidth() != m_width || stretched.GetHeight() != m_height) {
        stretched = COrvelImage(m_width, m_height, CColour8(0, 0, 0, 0));
        stretched.StretchDraw(skin, true);
    }
    return stretched;
}
