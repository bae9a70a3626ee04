/*
 * Holds an unsigned value between two bounds and draws it as zero-padded digits in a frame. The
 * setters and the step method adjust the stored value and request a repaint, and painting formats
 * that value afresh. Layout only fetches the frame image for the current size.
 */
#include "gui/toolkit/AreaCounter.h"

#include "app/App.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr unsigned c_counter_width = 100;
constexpr unsigned c_counter_height = 40;
constexpr unsigned c_counter_digit_size = 24;
constexpr unsigned c_counter_after_size = 11;

} // namespace

CAreaCounter::CAreaCounter(CArea2* parent, bool loop) : CArea2(parent, false), m_loop(loop) {
    m_class_name = "CAreaCounter";
    const unsigned scale = CApp::GetRetina() ? 2 : 1;
    SetWidth(c_counter_width * scale);
    SetHeight(c_counter_height * scale);
}

CAreaCounter::~CAreaCounter() = default;

void CAreaCounter::SetValue(unsigned value) {
    if (value != m_value) {
        m_value = value < m_maximum ? value : m_maximum;
        Invalidate();
    }
}

void CAreaCounter::ChangeValue(int delta) {
    // Wider than the fields, so that no sum overflows.
    const int64_t minimum = m_minimum;
    const int64_t maximum = m_maximum;
    int64_t value = int64_t{m_value} + delta;
    // One wrap in a looping range of 1 to 100: 99 plus 3 gives 102, which becomes 2, and 2 minus 3
    // gives -1, which becomes 99. After a delta larger than the range the value may still lie
    // outside and is then clamped.
    if (m_loop) {
        if (value > maximum) {
            value = value + minimum - 1 - maximum;
        }
        if (value < minimum) {
            value = value + maximum + 1 - minimum;
        }
    }
    // The maximum wins when the bounds are crossed.
    if (value < minimum) {
        value = minimum;
    }
    if (value > maximum) {
        value = maximum;
    }
    if (value != int64_t{m_value}) {
        m_value = static_cast<unsigned>(value);
        Invalidate();
    }
}

void CAreaCounter::SetMin(unsigned minimum) {
    if (minimum == m_minimum) {
        return;
    }
    m_minimum = minimum;
    // With crossed bounds the maximum wins here too: a minimum of 150 over a maximum of 100 gives
    // 100.
    if (m_value < minimum) {
        m_value = minimum < m_maximum ? minimum : m_maximum;
        Invalidate();
    }
}

void CAreaCounter::SetMax(unsigned maximum) {
    if (maximum == m_maximum) {
        return;
    }
    m_maximum = maximum;
    if (m_value > maximum) {
        m_value = maximum;
        Invalidate();
    }
}

void CAreaCounter::SetDigits(unsigned digits) {
    if (digits != m_digits) {
        m_digits = digits;
        Invalidate();
    }
}

std::string CAreaCounter::GetText() const {
    char text[16];
    // The digit count is a least width: in two-digit mode 7 prints as 07 and 100 as 100.
    std::snprintf(text, sizeof text, m_digits == 2 ? "%02u" : "%03u", m_value);
    return text;
}

void CAreaCounter::SetColourPen(const CColour8& colour) {
    CArea2::SetColourPen(colour);
    Resize(false);
}

void CAreaCounter::OnResize() {
    CToolkitPages::i_glyph_man.GetFrame(m_frame, m_width, m_height, false, false);
}

void CAreaCounter::OnPaint(CTexture& target) {
    const CPoint centre = GetClientRect().GetCenter();
    target.Blend(m_frame);
    if (!m_enabled) {
        GrayOut(target);
    }
    SetFontSize(c_counter_digit_size);
    RenderTextToImage(target, GetText(), m_colour_font, centre, 2, 2);
    // The font size is state of the area, so every paint leaves it at this smaller value.
    SetFontSize(c_counter_after_size);
}
