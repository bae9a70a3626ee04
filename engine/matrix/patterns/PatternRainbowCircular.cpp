/*
 * Gives each pixel a hue from its distance to the pattern's centre, so equal distances form rings.
 * The phase is subtracted from that distance, which carries the rings outwards as it grows.
 */
#include "engine/matrix/patterns/PatternRainbowCircular.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

CPatternRainbowCircular::CPatternRainbowCircular(CPatternPage* page) : CPatternRainbow(page, patRainbowCircular) {}

void CPatternRainbowCircular::Draw(CPatternData& data, COrvelImage& buffer) const {
    const float p = CPatternDrawing::Phase(data);
    const float n = 9.0f * CPatternDrawing::Control(data.amount) + 1.0f;
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    const float diagonal = CPatternDrawing::DiagonalOrOne(width, height);
    const CPoint centre = CalculateCenter(buffer, data.position);
    for (unsigned x = 0; x < width; ++x) {
        // The cast to int comes first because unsigned arithmetic would wrap for columns left of
        // the centre.
        const float dx = static_cast<float>(static_cast<int>(x) - centre.GetX());
        for (unsigned y = 0; y < height; ++y) {
            const float dy = static_cast<float>(static_cast<int>(y) - centre.GetY());
            // A quarter of the diagonal away, with phase 0 and n 5.5, the value before wrapping is
            // 1.375.
            const float h = CPatternDrawing::Wrap((CPatternDrawing::OffsetLength(dx, dy) / diagonal - p) * n);
            buffer.SetPixel(x, y, CPatternDrawing::RainbowColour(h, data.colour, data.intensity));
        }
    }
}
