/*
 * Draws ten lever switches for the low bits of a number and flips one bit for a press. Layout
 * builds three images from the size and colours: the frame, a rounded end lever and a plain inner
 * lever. Painting copies and cuts the levers for each switch according to its bit, so a new value
 * needs a repaint but no layout. Painting and hit testing place the switches by the same cell
 * width, a tenth of the area's width rounded down.
 */
#include "gui/toolkit/AreaDip.h"

#include "app/App.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>
#include <string>

namespace {

constexpr unsigned c_dip_width = 200;
constexpr unsigned c_dip_height = 40;
// Dimming of the end lever's body, the plain lever and the separators.
constexpr float c_dip_end_dim = 0.55f;
constexpr float c_dip_lever_dim = 0.6f;
// Where the captions stand, as shares of the height.
constexpr double c_dip_caption_on = 0.25;
constexpr double c_dip_caption_number = 0.75;
constexpr int c_dip_caption_on_offset = 2;
// Rotations of the caption shape and of the tenth switch's lever.
constexpr unsigned c_dip_turn_upright = 270;
constexpr unsigned c_dip_turn_half = 180;

CRect DipRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

unsigned short DipSide(int side) {
    // A negative side would turn into a huge unsigned size, so it becomes 0.
    return static_cast<unsigned short>(side < 0 ? 0 : side);
}

} // namespace

CAreaDip::CAreaDip(CArea2* parent)
    : CArea2(parent, false, c_dip_width, CApp::GetRetina() ? 2 * c_dip_height : c_dip_height) {
    m_class_name = "CAreaDip";
    SetFontSize(CApp::GetRetina() ? 2 * (c_default_font_size - 2) : c_default_font_size - 2);
    // Builds the images at once, so that the getters and the first paint find them ready.
    OnResize();
}

CAreaDip::~CAreaDip() = default;

void CAreaDip::Set(uint32_t value) {
    m_value = value;
    Invalidate();
}

void CAreaDip::SetCallback(void* user, TCallback callback) {
    m_user = user;
    m_callback = callback;
}

void CAreaDip::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)button;
    handled = true;
    const int cell = static_cast<int>(m_width / c_nr_of_dips);
    // The negative test has to come before the division: -5 / 20 is 0 in C++ and would flip the
    // first switch.
    if (!m_enabled || cell < 1 || point.GetX() < 0) {
        return;
    }
    // Right of the tenth switch (a width that is no multiple of ten) there
    // is no switch to flip.
    const int index = point.GetX() / cell;
    if (index >= static_cast<int>(c_nr_of_dips)) {
        return;
    }
    // Flipping the third switch of value 5 gives 5 ^ 4 = 1. Bits above the ten, which Set keeps,
    // are dropped here.
    m_value = (m_value & c_dip_mask) ^ (1u << static_cast<unsigned>(index));
    Invalidate();
    if (m_user != nullptr && m_callback != nullptr) {
        m_callback(m_user, this);
    }
}

void CAreaDip::OnResize() {
    const int cell = static_cast<int>(m_width / c_nr_of_dips);
    const int height = static_cast<int>(m_height);
    CToolkitPages::i_glyph_man.GetFrame(m_frame, static_cast<unsigned>(std::max(0, 10 * cell - 2)), m_height, false,
                                        false);
    m_frame.Fill(m_colour_pen, true);

    COrvelImage shape;
    // Height and cell width are passed swapped because the turn below makes the lying shape stand.
    CToolkitPages::i_glyph_man.GetFrameCaption(shape, static_cast<unsigned>(std::max(0, height - 4)),
                                               static_cast<unsigned>(std::max(0, cell - 4)));
    shape.Rotate(c_dip_turn_upright);
    shape.Fill(m_colour_pen, true);

    m_end_lever.Resize(DipSide(shape.GetWidth() - 1), shape.GetHeight(), true);
    m_end_lever.Fill(m_colour_brush.Dim(c_dip_end_dim), false);
    // The shape's last column falls outside: its rounded side stays.
    m_end_lever.Blend(CPoint(), shape);
    m_end_lever.Normalize();

    m_lever.Resize(DipSide(cell - 1), DipSide(height - 4), false);
    m_lever.Fill(m_colour_pen.Dim(c_dip_lever_dim), false);
}

COrvelImage CAreaDip::EndPiece(const COrvelImage& lever, bool on, int& y) {
    COrvelImage piece = lever;
    // A lever 36 high gives 18 rows at the given y when on, or 19 flipped rows starting 18 lower
    // when off.
    const int half = lever.GetHeight() / 2;
    if (on) {
        piece.Resize(piece.GetWidth(), DipSide(half), false);
    } else {
        piece.Resize(piece.GetWidth(), DipSide(half + 1), false);
        piece.FlipHorizontal();
        y += half;
    }
    return piece;
}

void CAreaDip::OnPaint(CTexture& target) {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    const int cell = width / static_cast<int>(c_nr_of_dips);
    target.Fill(m_colour_brush, false);
    target.Blend(CPoint(), m_frame);
    const uint32_t bits = m_value & c_dip_mask;
    const int leverHeight = m_end_lever.GetHeight();
    const CColour8 separator = m_colour_pen.Dim(c_dip_lever_dim);
    int x = 1;
    for (unsigned i = 0; i < c_nr_of_dips; ++i) {
        const bool on = ((bits >> i) & 1u) != 0;
        // The separator fills the half its lever leaves empty: at height 40, rows 20 to 37 for on
        // and 3 to 19 for off.
        if (i > 0) {
            if (on) {
                target.DrawLine(x - 1, height / 2, x - 1, height - 3, separator);
            } else {
                target.DrawLine(x - 1, 3, x - 1, height / 2 - 1, separator);
            }
        }
        int y = height / 2 - leverHeight / 2;
        if (i == 0) {
            const COrvelImage piece = EndPiece(m_end_lever, on, y);
            // The frame's edge strip is wiped before the rounded lever goes on top; at width 200
            // it is 4 pixels wide.
            target.FillRect(m_colour_brush, DipRect(0, 0, width / 50, height));
            target.Blend(CPoint(cell - m_end_lever.GetWidth(), y), piece);
        } else if (i == c_nr_of_dips - 1) {
            COrvelImage turned = m_end_lever;
            turned.Rotate(c_dip_turn_half);
            const COrvelImage piece = EndPiece(turned, on, y);
            target.FillRect(m_colour_brush, CRect(CPoint(width - width / 50, 0), CPoint(width, height)));
            target.Blend(CPoint(x, y), piece);
        } else {
            // Works on a copy, as the cut would otherwise spoil the lever for the following
            // switches. The transparent half disappears in the blend.
            COrvelImage piece = m_lever;
            const int h = piece.GetHeight();
            const CRect cleared =
                on ? DipRect(0, h / 2, piece.GetWidth(), h / 2) : DipRect(0, 0, piece.GetWidth(), h / 2);
            piece.FillRect(CColour8(0, 0, 0, 0), cleared);
            target.Blend(CPoint(x, y), piece);
        }
        PaintCaptions(target, i + 1, x, on);
        x += cell;
    }
}

void CAreaDip::PaintCaptions(CTexture& target, unsigned number, int x, bool on) const {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    // Middle of the cell: at width 200 the first two switches give 10 and 30.
    const int column = x - 1 + width / 20;
    // The caption over the lever takes the brush colour, the one over the empty half the font
    // colour.
    RenderTextToImage(target, "on", on ? m_colour_brush : m_colour_font,
                      CPoint(column, static_cast<int>(height * c_dip_caption_on + c_dip_caption_on_offset)), 2, 2);
    RenderTextToImage(target, std::to_string(number), on ? m_colour_font : m_colour_brush,
                      CPoint(column, static_cast<int>(height * c_dip_caption_number)), 2, 2);
}
