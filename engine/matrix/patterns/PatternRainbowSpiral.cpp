/*
 * Combines the angle about the centre with the distance from it, so that each hue follows a curved
 * arm. data.rotation is added to the angle and turns the arms; no phase is read.
 */
#include "engine/matrix/patterns/PatternRainbowSpiral.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

CPatternRainbowSpiral::CPatternRainbowSpiral(CPatternPage* page) : CPatternRainbow(page, patRainbowSpiral) {}

void CPatternRainbowSpiral::Draw(CPatternData& data, COrvelImage& buffer) const {
    // Kept whole so that the arms join where the angle fraction jumps by one full turn.
    const float n = static_cast<float>(CPatternDrawing::Count(9.0f, CPatternDrawing::Control(data.amount)));
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    const float diagonal = CPatternDrawing::DiagonalOrOne(width, height);
    const CPoint centre = CalculateCenter(buffer, data.position);
    for (unsigned x = 0; x < width; ++x) {
        const float dx = static_cast<float>(static_cast<int>(x) - centre.GetX());
        for (unsigned y = 0; y < height; ++y) {
            const float dy = static_cast<float>(static_cast<int>(y) - centre.GetY());
            float g;
            float f = 0.0f;
            if (dy == 0.0f) {
                // The centre row carries no radius term.
                g = dx >= 0.0f ? 0.25f : 0.75f;
            } else {
                g = CPatternDrawing::AngleFraction(dx, dy);
                f = CPatternDrawing::OffsetLength(dx, dy) / diagonal;
            }
            // Subtracting the radius term makes a hue's angle grow with distance, which bends the
            // arms. With n 3, g 0.25, no rotation and f 0.1 the value is 0.45.
            const float h = CPatternDrawing::Wrap(n * ((g + data.rotation) - f));
            buffer.SetPixel(x, y, CPatternDrawing::RainbowColour(h, data.colour, data.intensity));
        }
    }
}
