/*
 * Draws nested squares of hue around the centre, turned by data.rotation. The phase is subtracted
 * from the scaled distance, so the squares travel outwards as it grows.
 */
#include "engine/matrix/patterns/PatternRainbowSquare.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>
#include <cmath>

CPatternRainbowSquare::CPatternRainbowSquare(CPatternPage* page) : CPatternRainbow(page, patRainbowSquare) {}

void CPatternRainbowSquare::Draw(CPatternData& data, COrvelImage& buffer) const {
    const float p = CPatternDrawing::Phase(data);
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    const float half = CPatternDrawing::DiagonalOrOne(width, height) * 0.5f;
    // Size 0 spreads one hue cycle over four half diagonals, size 1 over 1 %
    // of one.
    const float sc = static_cast<float>((1.0 - CPatternDrawing::Control(data.size)) * 3.99 + 0.01);
    // The turn is applied to offsets from the centre, so the squares rotate about that point.
    const CPatternDrawing::STurn turn = CPatternDrawing::Turn(data.rotation);
    const CPoint centre = CalculateCenter(buffer, data.position);
    for (unsigned x = 0; x < width; ++x) {
        const float dx = static_cast<float>(static_cast<int>(x) - centre.GetX());
        for (unsigned y = 0; y < height; ++y) {
            const float dy = static_cast<float>(static_cast<int>(y) - centre.GetY());
            // The larger of the two axis distances is constant along a square's outline, where a
            // Euclidean length would give circles.
            const float m = std::max(std::fabs(turn.RotatedX(dx, dy)), std::fabs(turn.RotatedY(dx, dy)));
            // At size 0.5 sc is 2.005, so a pixel one half diagonal out lies about 0.499 of a
            // cycle along.
            const float h = CPatternDrawing::Wrap(m / half / sc - p);
            buffer.SetPixel(x, y, CPatternDrawing::RainbowColour(h, data.colour, data.intensity));
        }
    }
}
