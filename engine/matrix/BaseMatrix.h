#pragma once

#include "base/OrvelImage.h"

#include <cstdint>
#include <string>

// How the matrix combines its layers.
enum TMatrixMix : unsigned {
    // Per channel the larger value.
    mxBlend = 0,
    // The first layer that shows anything hides those behind it.
    mxPriority = 1,
    mxUnknown = 2,
};

// What the matrix shares with its GUI mirror: the combined frame, whose size
// is the matrix's, the mix mode and the identification switch.
class CBaseMatrix {
public:
    static constexpr uint32_t c_min_width = 1;
    static constexpr uint32_t c_min_height = 1;
    static constexpr uint32_t c_max_width = 1024;
    static constexpr uint32_t c_max_height = 1024;
    static constexpr uint32_t c_default_width = 20;
    static constexpr uint32_t c_default_height = 10;
    // The GUI offers no more; commands may add more layers.
    static constexpr uint32_t c_max_layers = 32;
    static constexpr uint32_t c_max_members = 2048;

    CBaseMatrix() = default;
    virtual ~CBaseMatrix() = default;

    unsigned GetWidth() const { return m_image.GetWidth(); }
    unsigned GetHeight() const { return m_image.GetHeight(); }
    void Get(COrvelImage& image) const { image = m_image; }
    bool GetIndicate() const { return m_indicate; }
    TMatrixMix GetMix() const { return m_mix; }

    // "Blend", "Priority", "Unknown"; empty for any other value.
    static std::string MixToString(TMatrixMix mix);
    // Ignoring case; anything else gives mxUnknown.
    static TMatrixMix StringToMix(const std::string& text);

protected:
    COrvelImage m_image;
    TMatrixMix m_mix = mxBlend;
    bool m_indicate = false;
};
