#include "gui/toolkit/AreaCaptionBar.h"

#include "app/App.h"
#include "base/Contrast.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/ToolkitPages.h"

#include <cctype>

namespace {

constexpr unsigned c_caption_width = 50;
constexpr unsigned c_caption_height = 200;
constexpr unsigned c_caption_font_size = 18;

} // namespace

CAreaCaptionBar::CAreaCaptionBar(CArea2* parent, bool flip)
    : CArea2(parent, true, CApp::GetRetina() ? 2 * c_caption_width : c_caption_width, c_caption_height), m_flip(flip) {
    m_class_name = "CAreaCaptionBar";
    m_colour_font = m_colour_brush;
    SetFontSize(CApp::GetRetina() ? 2 * c_caption_font_size : c_caption_font_size);
}

CAreaCaptionBar::~CAreaCaptionBar() = default;

void CAreaCaptionBar::SetLabel(const std::string& text, bool translate, bool upperCase, bool fit) {
    std::string label = text;
    if (translate) {
        label = CApp::Translate(label, upperCase);
    } else if (upperCase) {
        // Byte by byte: the bytes of multi-byte characters stay as they are.
        for (char& c : label) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (label != m_label) {
        m_label = label;
        OnResize();
    }
    if (fit) {
        ShrinkTextByReducingFontSize(m_orientation == 0 ? m_height : m_width, m_font_size, m_label);
        m_font = CToolkitHost::Get().Font(m_font_name, m_font_size, 0);
    }
}

void CAreaCaptionBar::SetOrientation(TOrientation orientation) {
    if (orientation != m_orientation) {
        m_orientation = orientation;
        Invalidate();
    }
}

void CAreaCaptionBar::SetFlip(bool flip) {
    if (flip != m_flip) {
        m_flip = flip;
        Invalidate();
    }
}

void CAreaCaptionBar::SetColourPen(const CColour8& colour) {
    m_colour_pen = colour;
    Resize(false);
}

void CAreaCaptionBar::SetColourBrush(const CColour8& colour) {
    m_colour_brush = colour;
    m_colour_font = colour;
    Invalidate();
}

void CAreaCaptionBar::SetColourFont(const CColour8& colour) {
    (void)colour;
}

void CAreaCaptionBar::OnResize() {
    if (m_orientation != 0) {
        CToolkitPages::i_glyph_man.GetFrameCaption(m_bar, m_width, m_height);
        m_bar.Fill(m_colour_pen, true);
        if (m_flip) {
            m_bar.Rotate(180);
        }
        return;
    }
    // Built lying, then stood up with the rounded corners at the left (at
    // the right when flipped).
    CToolkitPages::i_glyph_man.GetFrameCaption(m_bar, m_height, m_width);
    m_bar.Fill(m_colour_pen, true);
    m_bar.Rotate(m_flip ? 90 : 270);
}

void CAreaCaptionBar::OnPaint(CTexture& target) {
    COrvelImage copy = m_bar;
    if (m_orientation == 0) {
        copy.Rotate(90);
    }
    // The text takes the brush's colour onto a bar of the window's; on a
    // dark bar (a playback's maroon) that does not read, so the bar's shade
    // under the text decides.
    const CColour8 bar = CContrast::Seen(copy.GetPixel(copy.GetWidth() / 2, copy.GetHeight() / 2), m_colour_brush);
    const CColour8 text = CContrast::Readable(m_colour_font, bar);
    RenderTextToImage(copy, m_label, text, m_font_name, m_font_size, copy.GetCenter(), 2, 2);
    if (m_orientation == 0) {
        copy.Rotate(270);
    }
    target.Blend(copy);
}
