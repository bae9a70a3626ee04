/*
 * Keeps a glyph stretched to the area's size and tinted with the pen colour, and paints a label
 * over it. OnResize makes the image and SetColourPen only tints it again, so a colour change needs
 * no new glyph. Presses and double clicks go to two separate callbacks, each needing both a user
 * and a function.
 */
#include "gui/toolkit/AreaSwatch.h"

#include "app/App.h"
#include "base/Contrast.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

#include <cctype>

namespace {

constexpr unsigned c_swatch_font_size = 11;
constexpr unsigned c_swatch_glyph_size = 32;

bool AreaSwatchHasColourPrefix(const std::string& text) {
    static const char prefix[] = "clr_";
    if (text.size() < 4) {
        return false;
    }
    for (unsigned i = 0; i < 4; ++i) {
        // The cast matters because tolower is undefined for a negative char, which a byte above
        // 127 can be.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

CAreaSwatch::CAreaSwatch(CArea2* parent) : CArea2(parent, false, 100, 100) {
    m_class_name = "CAreaSwatch";
    m_colour_pen = m_colour_brush;
    SetFontSize(c_swatch_font_size);
}

CAreaSwatch::~CAreaSwatch() = default;

void CAreaSwatch::SetLabel(const std::string& text) {
    // "CLR_Red" becomes "Red" and "clr_" alone becomes empty. The comparison uses the stripped
    // text, so "Red" after "clr_Red" causes no repaint.
    const std::string shown = AreaSwatchHasColourPrefix(text) ? text.substr(4) : text;
    if (shown != m_label) {
        m_label = shown;
        Invalidate();
    }
}

void CAreaSwatch::SetColourPen(const CColour8& colour) {
    CArea2::SetColourPen(colour);
    m_swatch.Fill(m_colour_pen, true);
}

void CAreaSwatch::OnResize() {
    const COrvelImage glyph = CToolkitPages::i_glyph_man.Get("display", "swatch", c_swatch_glyph_size);
    m_swatch = COrvelImage(m_width, m_height, CColour8(0u));
    // Without a glyph or an area there is nothing to stretch, and the image goes to the fill as it
    // was created.
    if (glyph.GetWidth() != 0 && glyph.GetHeight() != 0 && m_width != 0 && m_height != 0) {
        m_swatch.StretchDraw(glyph, true);
    }
    m_swatch.Fill(m_colour_pen, true);
}

void CAreaSwatch::OnPaint(CTexture& target) {
    target.Fill(m_colour_brush, false);
    target.Blend(m_swatch);
    // The name sits on the swatch's own colour, which the library chose.
    RenderTextToImage(target, m_label, CContrast::TextOn(m_colour_pen),
                      CPoint(static_cast<int>(m_width / 2), static_cast<int>(m_height / 12)), 2, 3);
}

void CAreaSwatch::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    (void)button;
    if (m_enabled && m_click_user != nullptr && m_click != nullptr) {
        m_click(m_click_user, this);
    }
    handled = true;
}

void CAreaSwatch::OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    (void)button;
    (void)handled;
    if (m_enabled && m_double_click_user != nullptr && m_double_click != nullptr) {
        m_double_click(m_double_click_user, this);
    }
}
