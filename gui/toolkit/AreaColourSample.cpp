/*
 * Shows the pen colour as a framed sample and reports presses through a callback. Layout fetches
 * and tints the frame, and painting puts brush, frame and swatch on top of each other in that
 * order.
 */
#include "gui/toolkit/AreaColourSample.h"

#include "app/App.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

CAreaColourSample::CAreaColourSample(CArea2* parent) : CArea2(parent, 100, 50) {
    m_class_name = "CAreaColourSample";
}

CAreaColourSample::~CAreaColourSample() = default;

void CAreaColourSample::SetColourPen(const CColour8& colour) {
    CArea2::SetColourPen(colour);
    // The frame is tinted outside painting, so a new colour has to be applied here too.
    m_frame.Fill(m_colour_pen, true);
}

void CAreaColourSample::OnResize() {
    CToolkitPages::i_glyph_man.GetFrame(m_frame, m_width, m_height, true, false);
    m_frame.Fill(m_colour_pen, true);
    m_swatch.Fill(m_colour_pen, true);
}

void CAreaColourSample::OnPaint(CTexture& target) {
    target.Fill(m_colour_brush, false);
    target.Blend(m_frame);
    target.Draw(m_swatch);
}

void CAreaColourSample::OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) {
    (void)point;
    (void)button;
    if (m_enabled && m_on_change != nullptr) {
        m_on_change(m_change_user, this);
    }
    handled = true;
}
