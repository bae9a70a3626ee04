#pragma once

#include "base/Colour8.h"

// The rule of CBaseImage::Blend for one pixel: a source less opaque than
// the destination tints it and leaves its alpha; otherwise both move towards
// the source by the source's share of the two alphas. Inline for the image
// loops and for a caller that has the pixels in hand: reached through a
// pointer, every pixel would be an indirect call costing more than the rule.
inline void BlendPixel(CColour8& d, const CColour8& s) {
    const unsigned source_alpha = s.GetAlpha();
    const unsigned destination_alpha = d.GetAlpha();
    if (source_alpha < destination_alpha) {
        d = d.InterpolateKeepAlpha(s, s.GetFloatAlpha());
    } else if (destination_alpha == 0 || source_alpha == 255) {
        d = s;
    } else {
        const float share = static_cast<float>(source_alpha) / static_cast<float>(source_alpha + destination_alpha);
        d = d.Interpolate(s, share);
    }
}
