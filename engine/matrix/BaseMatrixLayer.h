#pragma once

#include "base/OrvelImage.h"
#include "base/Point.h"

// What a matrix layer shares with its GUI mirror: where its picture lands on
// the matrix, the picture itself (its size is the layer's) and the mask the
// user edits.
class CBaseMatrixLayer {
public:
    // The picture opaque black, the mask opaque white.
    CBaseMatrixLayer(unsigned width, unsigned height)
        : m_image(width, height, CColour8(0, 0, 0, 255)), m_mask(width, height, CColour8(255, 255, 255, 255)) {}
    virtual ~CBaseMatrixLayer() = default;

    CPoint GetPosition() const { return m_position; }
    unsigned GetWidth() const { return m_image.GetWidth(); }
    unsigned GetHeight() const { return m_image.GetHeight(); }
    void Get(COrvelImage& image) const { image = m_image; }
    COrvelImage GetMask() const { return m_mask; }

protected:
    // Top-left pixel in matrix coordinates; may be negative.
    CPoint m_position;
    COrvelImage m_image;
    COrvelImage m_mask;
};
