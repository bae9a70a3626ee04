#include "gui/screens/XyPainter.h"

CXyPainter::CXyPainter() {
    m_background.Resize(c_size, c_size, true);
    m_background.Fill(CColour8(208, 208, 208, 255), false);
    m_marker.Resize(c_marker_size, c_marker_size, true);
    m_marker.Fill(CColour8(255, 0, 0, 255), false);
}

// Releases both images now rather than leaving them to the members, which
// run after everything else at process exit.
CXyPainter::~CXyPainter() {
    m_background.Resize(0, 0, true);
    m_marker.Resize(0, 0, true);
}
