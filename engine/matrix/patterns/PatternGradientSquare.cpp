/*
 * Draws nested square outlines that grow from the centre as the phase advances. Draw turns each
 * pixel's offset from the centre, takes the larger absolute coordinate as its square distance, and
 * shades the pixel by how near that distance lies to one of three moving ridges.
 */
#include "engine/matrix/patterns/PatternGradientSquare.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>
#include <cmath>

CPatternGradientSquare::CPatternGradientSquare(CPatternPage* page) : CPatternGradient(page, patGradientSquare) {}

void CPatternGradientSquare::Draw(CPatternData& data, COrvelImage& buffer) const {
    const CPatternDrawing::SGradient gradient(CPatternDrawing::Background(*this), CColour16(data.colour));
    const float p = CPatternDrawing::Phase(data);
    // Half-width of a ridge: a control of 0 gives 0.30 and 1 gives 0.01, so the division by w
    // below keeps a non-zero divisor.
    const float w = static_cast<float>((1.0 - CPatternDrawing::Control(data.size)) * 0.29 + 0.01);
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    const float half = CPatternDrawing::Diagonal(width, height) * 0.5f;
    const CPatternDrawing::STurn turn = CPatternDrawing::Turn(data.rotation);
    const CPoint centre = CalculateCenter(buffer, data.position);
    for (unsigned x = 0; x < width; ++x) {
        const float dx = static_cast<float>(static_cast<int>(x) - centre.GetX());
        for (unsigned y = 0; y < height; ++y) {
            const float dy = static_cast<float>(static_cast<int>(y) - centre.GetY());
            const float m = std::max(std::fabs(turn.RotatedX(dx, dy)), std::fabs(turn.RotatedY(dx, dy)));
            const float o = 1.0f - m / half;
            // Ridges lie at o = 2 - p, 1 - p and -p. At p = 0.25 the middle one sits at o = 0.75,
            // a quarter of half from the centre; one whole unit apart, they make p = 1 look like p
            // = 0.
            const float d = std::min({std::fabs(o - 2.0f + p), std::fabs(o - 1.0f + p), std::fabs(o + p)});
            buffer.SetPixel(x, y, gradient.Blend((w - d) / w * data.intensity));
        }
    }
}
