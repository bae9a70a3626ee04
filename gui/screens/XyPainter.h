#pragma once

#include "base/OrvelImage.h"

// Draws pan/tilt icons: an XY background and a marker, prepared once. One
// process-wide instance lives beside the root screen and is made before
// main, so preparing the images needs neither SDL nor fonts. Until the
// icons are drawn it only holds the two images. GUI thread only.
class CXyPainter {
public:
    static constexpr unsigned c_size = 64;
    static constexpr unsigned c_marker_size = 7;

    CXyPainter();
    ~CXyPainter();
    CXyPainter(const CXyPainter&) = delete;
    CXyPainter& operator=(const CXyPainter&) = delete;

    const COrvelImage& GetBackground() const { return m_background; }
    const COrvelImage& GetMarker() const { return m_marker; }

private:
    COrvelImage m_background;
    COrvelImage m_marker;
};
