#pragma once

#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"

#include <map>

// One seven-segment character of a skinned number display. The skin's
// picture of a character is scaled to the digit's size once and kept, so a
// repaint only copies it; a resize drops what was kept. GUI thread only.
class CDigit : public CArea2 {
public:
    static constexpr unsigned c_width = 22;
    static constexpr unsigned c_height = 28;

    explicit CDigit(CArea2* parent);
    ~CDigit() override;

    // Repaints when the character changes.
    void Set(unsigned char character);
    unsigned char Get() const { return m_character; }

    // The skin name of a character: "segment" and ":" → "_colon", ' ' →
    // "_off", 'a' → "_am", 'p' → "_pm", any other the character itself.
    static std::string SkinName(unsigned char character);

    void OnPaint(CTexture& target) override;
    // A drag over the digit goes on in the display it belongs to.
    void OnMouseMove(const CPoint& point) override;
    void OnResize() override;

private:
    unsigned char m_character = '-';
    std::map<unsigned char, COrvelImage> m_cache;
};
