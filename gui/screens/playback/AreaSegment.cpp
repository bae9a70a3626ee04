/*
 * Shows a number as one digit over an optional skinned background. Set stores the value and has
 * the digit area show it plus one, while SetScreenSize loads the background, places the digit and
 * takes the image's size for the whole area.
 */
#include "gui/screens/playback/AreaSegment.h"

#include "gui/screens/ScreenSkin.h"
#include "gui/screens/playback/Digit.h"
#include "gui/toolkit/Texture.h"

#include <string>

namespace {

constexpr unsigned c_segment_skin_size = 32;
constexpr int c_segment_digit_left = 7;
constexpr int c_segment_digit_top = 12;
constexpr int c_segment_digit_width = 45;
constexpr int c_segment_digit_height = 56;

} // namespace

CAreaSegment::CAreaSegment(CArea2* parent, bool background) : CArea2(parent, true), m_background_shown(background) {
    m_class_name = "CAreaSegment";
    m_digit = new CDigit(this);
    AddArea(m_digit, false);
    // m_screen_size starts as ssWxga, so this call counts as a change and loads the background; an
    // equal size would return at once.
    SetScreenSize(ssSxga);
    Show();
}

CAreaSegment::~CAreaSegment() = default;

void CAreaSegment::Set(unsigned value) {
    if (value != m_value) {
        m_value = value;
        Show();
    }
}

void CAreaSegment::Show() {
    // Only the first character is kept: 0 gives 1 and 8 gives 9, but 9 makes 10 and shows 1 again.
    m_digit->Set(static_cast<unsigned char>(std::to_string(m_value + 1u).front()));
}

void CAreaSegment::SetScreenSize(TScreenSize size) {
    if (size == m_screen_size) {
        return;
    }
    m_screen_size = size;
    m_background = CScreenSkin::Get("segment_xga", c_segment_skin_size);
    CRect rect;
    rect.Init(c_segment_digit_left, c_segment_digit_top, c_segment_digit_width, c_segment_digit_height);
    m_digit->SetRect(rect);
    SetWidthAndHeight(m_background.GetWidth(), m_background.GetHeight(), true);
}

void CAreaSegment::OnPaint(CTexture& target) {
    if (m_background_shown && m_background.GetWidth() != 0 && m_background.GetHeight() != 0) {
        target.Draw(m_background);
    }
}
