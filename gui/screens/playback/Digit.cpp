/*
 * Paints one character from a cache of scaled pictures, filled by the first paint that needs each
 * character. Set only stores the character and asks for a repaint, so looking up the skin and
 * scaling are left to OnPaint.
 */
#include "gui/screens/playback/Digit.h"

#include "gui/screens/ScreenSkin.h"
#include "gui/toolkit/Texture.h"

namespace {

constexpr unsigned c_digit_skin_size = 32;
const CColour8 c_digit_black(0, 0, 0, 255);

} // namespace

CDigit::CDigit(CArea2* parent) : CArea2(parent, false, c_width, c_height) {
    m_class_name = "CDigit";
}

CDigit::~CDigit() = default;

void CDigit::Set(unsigned char character) {
    if (character != m_character) {
        m_character = character;
        Invalidate();
    }
}

std::string CDigit::SkinName(unsigned char character) {
    switch (character) {
    case ':':
        return "segment_colon";
    case ' ':
        return "segment_off";
    case 'a':
        return "segment_am";
    case 'p':
        return "segment_pm";
    default:
        // '7' gives "segment7", and the initial '-' gives "segment-".
        return std::string("segment") + static_cast<char>(character);
    }
}

void CDigit::OnPaint(CTexture& target) {
    auto found = m_cache.find(m_character);
    if (found == m_cache.end()) {
        // Starts out black, so a character without a skin picture still gets a cache entry and is
        // not looked up again before the next resize.
        COrvelImage image(m_width, m_height, c_digit_black);
        const COrvelImage skin = CScreenSkin::Get(SkinName(m_character), c_digit_skin_size);
        if (skin.GetWidth() != 0 && skin.GetHeight() != 0 && m_width != 0 && m_height != 0) {
            image.StretchDraw(skin, true);
        }
        found = m_cache.emplace(m_character, std::move(image)).first;
    }
    target.Draw(found->second);
}

void CDigit::OnMouseMove(const CPoint& point) {
    LoopBackOnMouseMove(point);
}

void CDigit::OnResize() {
    m_cache.clear();
}
