/*
 * Paints soft spokes around the centre, evenly spaced over a turn. Draw measures each pixel's
 * angle as a fraction of a turn, adds the layer's rotation and fades by the distance to the
 * nearest spoke; the phase plays no part.
 */
#include "engine/matrix/patterns/PatternGradientRadial.h"

#include "base/Colour8.h"
#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

CPatternGradientRadial::CPatternGradientRadial(CPatternPage* page) : CPattern(page, patGradientRadial) {
    AddParameter("Background", CArg(CColour8(0, 0, 0, 255)));
}

void CPatternGradientRadial::Draw(CPatternData& data, COrvelImage& buffer) const {
    const CPatternDrawing::SGradient gradient(CPatternDrawing::Background(*this), CColour16(data.colour));
    const uint32_t n = CPatternDrawing::Count(9.0f, CPatternDrawing::Control(data.amount));
    // Half a spoke's width in turns, from 0.3 at size 0 to 0.01 at size 1, so the division by w
    // stays valid.
    const float w = static_cast<float>((1.0 - CPatternDrawing::Control(data.size)) * 0.29 + 0.01);
    // The spokes' positions, stepped down from 1 by the float 1/n as every
    // pixel would step them.
    std::array<float, 10> spokes{};
    const float step = 1.0f / static_cast<float>(n);
    float m = 1.0f;
    for (uint32_t i = 0; i < n; ++i) {
        spokes[i] = m;
        m -= step;
    }
    const CPoint centre = CalculateCenter(buffer, data.position);
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    for (unsigned x = 0; x < width; ++x) {
        // The cast to int comes first so that pixels left of the centre get a negative offset.
        const float dx = static_cast<float>(static_cast<int>(x) - centre.GetX());
        for (unsigned y = 0; y < height; ++y) {
            const float dy = static_cast<float>(static_cast<int>(y) - centre.GetY());
            const float l = std::fabs(CPatternDrawing::AngleFraction(dx, dy) + data.rotation);
            const float below = l - 1.0f;
            // Starting from l counts the distance to angle 0, the same direction as the spoke at
            // 1.
            float d = l;
            for (uint32_t i = 0; i < n; ++i) {
                const float s = spokes[i];
                // Measures again one turn lower, for angles that the rotation pushed past 1: with
                // four spokes, l = 1.3 lies 0.05 from the spoke at 0.25.
                const float near = std::min(std::fabs(below + s), std::fabs(below - s));
                d = std::min(d, std::min(near, std::min(std::fabs(l + s), std::fabs(l - s))));
            }
            // Beyond w the value is negative, which Blend turns into the plain background.
            buffer.SetPixel(x, y, gradient.Blend((w - d) / w * data.intensity));
        }
    }
}
