#pragma once

#include "base/Colour8.h"

#include <cstdint>

// An RGBA raster: width, height and a row-major buffer of pixels. The base
// neither allocates nor frees the buffer; whoever derives from it owns it.
class CBaseImage {
public:
    CBaseImage() = default;
    CBaseImage(const CBaseImage&) = delete;
    CBaseImage& operator=(const CBaseImage&) = delete;
    virtual ~CBaseImage() = default;

    // Outside the image: the all-zero colour.
    virtual CColour8 GetPixel(unsigned int x, unsigned int y) const;
    // Outside the image: nothing happens.
    virtual void SetPixel(unsigned int x, unsigned int y, const CColour8& colour);

    uint16_t GetWidth() const { return m_width; }
    uint16_t GetHeight() const { return m_height; }
    const CColour8* GetData() const { return m_pixels; }

protected:
    uint16_t m_width = 0;
    uint16_t m_height = 0;
    CColour8* m_pixels = nullptr;
};
