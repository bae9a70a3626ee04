#pragma once

#include "base/Colour8.h"
#include "base/Fx.h"
#include "base/OrvelImage.h"

class CCoordinate;

// Draws pan/tilt icons: a crosshair background and a plus-shaped marker,
// prepared once and copied for each icon. One process-wide instance is made
// before main, so preparing the images needs neither SDL nor fonts. GUI
// thread only.
class CXyPainter {
public:
    static constexpr unsigned c_size = 32;
    static constexpr unsigned c_marker_size = 5;

    // Prepares the images for a light grey marker.
    CXyPainter();
    ~CXyPainter();
    CXyPainter(const CXyPainter&) = delete;
    CXyPainter& operator=(const CXyPainter&) = delete;

    // Rebuilds both images for a marker colour; the stored colour changes
    // nothing.
    void PrepareXY(const CColour8& colour);
    // Replaces the image by the 32 x 32 icon of a position: (+1, +1) is the
    // top-right corner. The shape is accepted for callers and not used.
    void DrawXYIcon(COrvelImage& image, const CCoordinate& position, TShape shape) const;

    const COrvelImage& GetBackground() const { return m_background; }
    const COrvelImage& GetMarker() const { return m_marker; }
    const CColour8& GetColour() const { return m_colour; }

private:
    COrvelImage m_marker;
    COrvelImage m_background;
    CColour8 m_colour;
};

// The process-wide painter, made before main.
extern CXyPainter g_xy_painter;
