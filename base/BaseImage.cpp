#include "base/BaseImage.h"

CColour8 CBaseImage::GetPixel(unsigned int x, unsigned int y) const {
    if (!m_pixels || x >= m_width || y >= m_height) {
        return CColour8(0u);
    }
    return m_pixels[static_cast<size_t>(y) * m_width + x];
}

void CBaseImage::SetPixel(unsigned int x, unsigned int y, const CColour8& colour) {
    if (!m_pixels || x >= m_width || y >= m_height) {
        return;
    }
    m_pixels[static_cast<size_t>(y) * m_width + x] = colour;
}
