/*
 * Paints soft rings that grow out of the centre. Draw first places up to ten rings for the frame,
 * then shades each pixel by its distance to the nearest one.
 */
#include "engine/matrix/patterns/PatternGradientCircular.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

CPatternGradientCircular::CPatternGradientCircular(CPatternPage* page) : CPatternGradient(page, patGradientCircular) {}

void CPatternGradientCircular::Draw(CPatternData& data, COrvelImage& buffer) const {
    const CPatternDrawing::SGradient gradient(CPatternDrawing::Background(*this), CColour16(data.colour));
    const float p = CPatternDrawing::Phase(data);
    // The highest ring index, 0 to 9, so k + 1 rings fit the ten radii.
    const uint32_t k = static_cast<uint32_t>(9.0f * CPatternDrawing::Control(data.amount));
    const float w = static_cast<float>((1.0 - CPatternDrawing::Control(data.size)) * 0.39 + 0.01);
    // Each ring's radius for this frame, -0.5 to 1.7 relative units over a
    // cycle.
    std::array<double, 10> radii{};
    for (uint32_t i = 0; i <= k; ++i) {
        float e = static_cast<float>(i) / static_cast<float>(k + 1) + p;
        while (e > 1.0f) {
            e -= 1.0f;
        }
        // At -0.5 a ring is farther from every pixel than the widest w, 0.4, so it enters unseen.
        // Two rings at phase 0.25 have e 0.25 and 0.75, giving radii 0.05 and 1.15.
        radii[i] = static_cast<double>(e) * 2.2 - 0.5;
    }
    const CPoint centre = CalculateCenter(buffer, data.position);
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    const float cx = static_cast<float>(centre.GetX());
    const float cy = static_cast<float>(centre.GetY());
    for (unsigned x = 0; x < width; ++x) {
        // Offsets are fractions of the width and height, so rings become ellipses on a picture
        // that is not square.
        const float rx = (static_cast<float>(x) + 0.5f - cx) / static_cast<float>(width);
        for (unsigned y = 0; y < height; ++y) {
            const float ry = (static_cast<float>(y) + 0.5f - cy) / static_cast<float>(height);
            const double r = std::sqrt(rx * rx + ry * ry);
            float d = w;
            for (uint32_t i = 0; i <= k; ++i) {
                d = std::min(d, static_cast<float>(std::fabs(radii[i] - r)));
            }
            // Fades linearly from the ring's line to w away: with w 0.4, a distance of 0.1 gives
            // 0.75. The 0.01 in w keeps this division valid at full size.
            const float v = (w - std::min(w, d)) / w * data.intensity;
            buffer.SetPixel(x, y, gradient.Blend(v));
        }
    }
}
