/*
 * Composes a bordered panel into one image whenever the size changes, so that painting is a single
 * draw. OnResize fills the image black, sets the four corners and stretches the border pieces
 * between them. GetClientRect measures the same top-left corner piece, which keeps the inside in
 * step with the drawn border.
 */
#include "gui/toolkit/AreaBezel.h"

#include "app/App.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

namespace {

constexpr unsigned c_bezel_skin_size = 32;
const CColour8 c_bezel_black(0, 0, 0, 255);

// A bezel narrower than two corners asks for a negative length, such as 40 - 2 * 32 = -24, which
// the setters bring to 0.
CRect BezelRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    // Through the setters, so that sizes are limited to 0 .. 4096.
    rect.SetWidth(width);
    rect.SetHeight(height);
    return rect;
}

// A missing piece (no skin image) leaves the black face.
void BezelStretch(COrvelImage& bezel, const COrvelImage& piece, const CRect& rect) {
    if (piece.GetWidth() != 0 && piece.GetHeight() != 0) {
        bezel.StretchDraw(piece, rect);
    }
}

} // namespace

CAreaBezel::CAreaBezel(CArea2* parent) : CArea2(parent, 100, 100) {
    Initialise();
}

CAreaBezel::CAreaBezel(CArea2* parent, unsigned width, unsigned height) : CArea2(parent, true, width, height) {
    Initialise();
}

void CAreaBezel::Initialise() {
    m_class_name = "CAreaBezel";
    // Set directly: no repaint, and the children keep their own.
    m_colour_brush = c_bezel_black;
}

CAreaBezel::~CAreaBezel() = default;

// The corner's width is taken off all four sides: 100 x 100 with a 16-pixel corner leaves 68 x 68.
// Without a skin image the pointer stays null and nothing is taken off.
CRect CAreaBezel::GetClientRect() const {
    const COrvelImage* corner = nullptr;
    CToolkitPages::i_skin_man.Get(&corner, "bezel_corner_top_left", c_bezel_skin_size);
    CRect rect(static_cast<int>(m_width), static_cast<int>(m_height));
    rect.Shrink(corner != nullptr ? corner->GetWidth() : 0);
    return rect;
}

void CAreaBezel::OnResize() {
    const CSkinManager& skin = CToolkitPages::i_skin_man;
    const COrvelImage topLeft = skin.Get("bezel_corner_top_left", c_bezel_skin_size);
    const COrvelImage left = skin.Get("bezel_border_left", c_bezel_skin_size);
    const COrvelImage right = skin.Get("bezel_border_right", c_bezel_skin_size);
    const COrvelImage top = skin.Get("bezel_border_top", c_bezel_skin_size);
    const COrvelImage bottom = skin.Get("bezel_border_bottom", c_bezel_skin_size);
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_bezel.Resize(static_cast<unsigned short>(m_width), static_cast<unsigned short>(m_height), false);
    // Pieces that are missing or do not cover their place show this black.
    m_bezel.Fill(c_bezel_black, false);
    // Every corner is placed by the top-left corner's size.
    const int cw = topLeft.GetWidth();
    const int ch = topLeft.GetHeight();
    m_bezel.Draw(CPoint(0, 0), topLeft, false);
    m_bezel.Draw(CPoint(w - cw, 0), skin.Get("bezel_corner_top_right", c_bezel_skin_size), false);
    m_bezel.Draw(CPoint(w - cw, h - ch), skin.Get("bezel_corner_bottom_right", c_bezel_skin_size), false);
    m_bezel.Draw(CPoint(0, h - ch), skin.Get("bezel_corner_bottom_left", c_bezel_skin_size), false);
    // The borders fill what the corners leave: at a width of 100 with 16-pixel corners, the top
    // piece starts at 16 and is stretched to 68.
    BezelStretch(m_bezel, top, BezelRect(cw, 0, w - 2 * cw, top.GetHeight()));
    BezelStretch(m_bezel, bottom, BezelRect(cw, h - ch, w - 2 * cw, bottom.GetHeight()));
    BezelStretch(m_bezel, left, BezelRect(0, ch, left.GetWidth(), h - 2 * ch));
    BezelStretch(m_bezel, right, BezelRect(w - cw, ch, right.GetWidth(), h - 2 * ch));
}

void CAreaBezel::OnPaint(CTexture& target) {
    // Drawn and not blended, as the face is meant to be opaque.
    target.Draw(m_bezel);
}
