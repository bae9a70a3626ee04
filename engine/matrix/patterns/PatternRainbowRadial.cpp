/*
 * Colours each pixel by its angle about the centre, repeating the hue cycle n times per turn.
 * Movement comes from data.rotation alone, as no phase is read here.
 */
#include "engine/matrix/patterns/PatternRainbowRadial.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

CPatternRainbowRadial::CPatternRainbowRadial(CPatternPage* page) : CPatternRainbow(page, patRainbowRadial) {}

void CPatternRainbowRadial::Draw(CPatternData& data, COrvelImage& buffer) const {
    // A whole count lets the hues meet where the angle fraction jumps by a full turn: with n 3 the
    // two sides differ by exactly three cycles, while 2.5 would leave a hard edge.
    const float n = static_cast<float>(CPatternDrawing::Count(9.0f, CPatternDrawing::Control(data.amount)));
    const CPoint centre = CalculateCenter(buffer, data.position);
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    for (unsigned x = 0; x < width; ++x) {
        const float dx = static_cast<float>(static_cast<int>(x) - centre.GetX());
        for (unsigned y = 0; y < height; ++y) {
            const float dy = static_cast<float>(static_cast<int>(y) - centre.GetY());
            const float h = CPatternDrawing::Wrap(n * (CPatternDrawing::AngleFraction(dx, dy) + data.rotation));
            buffer.SetPixel(x, y, CPatternDrawing::RainbowColour(h, data.colour, data.intensity));
        }
    }
}
