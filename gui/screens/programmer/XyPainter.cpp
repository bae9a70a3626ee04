#include "gui/screens/programmer/XyPainter.h"

#include "base/Coordinate.h"

namespace {
const CColour8 c_xy_painter_black(0, 0, 0, 255);
const CColour8 c_xy_painter_green(0, 144, 0, 255);
} // namespace

CXyPainter g_xy_painter;

CXyPainter::CXyPainter() {
    PrepareXY(CColour8(208, 208, 208, 255));
}

// Releases both images now rather than leaving them to the members, which
// run after everything else at process exit.
CXyPainter::~CXyPainter() {
    m_background.Resize(0, 0, true);
    m_marker.Resize(0, 0, true);
}

void CXyPainter::PrepareXY(const CColour8& colour) {
    if (colour == m_colour) {
        return;
    }
    m_colour = colour;

    m_background = COrvelImage(c_size, c_size, c_xy_painter_black);
    const int w = m_background.GetWidth();
    const int h = m_background.GetHeight();
    const int row = static_cast<int>(static_cast<float>(h) * 0.5f);
    const int column = static_cast<int>(static_cast<float>(w) * 0.5f);
    m_background.DrawLine(0, row, w - 1, row, c_xy_painter_green);
    m_background.DrawLine(column, 0, column, h - 1, c_xy_painter_green);

    // Transparent everywhere but the plus, so DrawHtp leaves the crosshair
    // visible around it.
    m_marker.Resize(c_marker_size, c_marker_size, false);
    CColour8 clear = colour;
    clear.SetAlpha(0);
    m_marker.Fill(clear, false);
    CColour8 solid = colour;
    solid.SetAlpha(255);
    const int mw = m_marker.GetWidth();
    const int mh = m_marker.GetHeight();
    m_marker.DrawLine(0, mh / 2, mw - 1, mh / 2, solid);
    m_marker.DrawLine(mw / 2, 0, mw / 2, mh - 1, solid);
}

void CXyPainter::DrawXYIcon(COrvelImage& image, const CCoordinate& position, TShape /*shape*/) const {
    image = m_background;
    const float h = static_cast<float>(image.GetHeight());
    const float w = static_cast<float>(image.GetWidth());
    const float x = position.GetX();
    const float y = position.GetY();
    // Truncation toward zero in single precision places +1 exactly one
    // pixel past the last column/row.
    const int top = static_cast<int>(h * (1.0f - (y + 1.0f) * 0.5f)) - m_marker.GetHeight() / 2;
    const int left = static_cast<int>((x + 1.0f) * 0.5f * w) - m_marker.GetWidth() / 2;
    image.DrawHtp(CPoint(left, top), m_marker);
}
