#pragma once

#include "base/Point.h"

#include <string>

class CCmdMacro;
class CPrxMatrixLayer;

// A copied matrix layer: size, position and label; the mask is not copied.
// A plain value that keeps no pointer into the mirrors.
class CPrxClipLayer {
public:
    // 0 by 0 at (0, 0), empty label.
    CPrxClipLayer() = default;
    // The four values from the mirror; nothing is sent.
    CPrxClipLayer& operator=(const CPrxMatrixLayer& layer);

    unsigned GetWidth() const { return m_width; }
    unsigned GetHeight() const { return m_height; }
    CPoint GetPosition() const { return m_position; }
    const std::string& GetLabel() const { return m_label; }

    // Appends, for the layer at that position, which the caller has just
    // created: width, height, position and label; no undo items.
    void SetCommands(CCmdMacro& macro, unsigned index) const;

private:
    unsigned m_width = 0;
    unsigned m_height = 0;
    CPoint m_position;
    std::string m_label;
};
