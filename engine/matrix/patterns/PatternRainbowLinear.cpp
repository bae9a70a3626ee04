/*
 * Lays straight hue bands over the buffer by measuring each pixel along one rotated axis. The
 * phase is subtracted after scaling to periods, so one unit of phase moves the bands by one
 * period.
 */
#include "engine/matrix/patterns/PatternRainbowLinear.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>

CPatternRainbowLinear::CPatternRainbowLinear(CPatternPage* page) : CPatternRainbow(page, patRainbowLinear) {}

void CPatternRainbowLinear::Draw(CPatternData& data, COrvelImage& buffer) const {
    const float p = CPatternDrawing::Phase(data);
    const float n = 9.0f * CPatternDrawing::Control(data.amount) + 1.0f;
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    // For a 100 by 50 buffer the period is 200 pixels at n 1 and 20 at n 10. It is zero only for
    // an empty buffer, where the division below is not reached.
    const float period = static_cast<float>(2u * std::max(width, height)) / n;
    const CPatternDrawing::STurn turn = CPatternDrawing::Turn(data.rotation);
    const CPoint centre = CalculateCenter(buffer, data.position);
    const float cx = static_cast<float>(centre.GetX());
    for (unsigned x = 0; x < width; ++x) {
        const float fx = static_cast<float>(x);
        for (unsigned y = 0; y < height; ++y) {
            const float vx = turn.RotatedX(fx, static_cast<float>(y)) - cx;
            const float h = CPatternDrawing::Wrap(vx / period - p);
            buffer.SetPixel(x, y, CPatternDrawing::RainbowColour(h, data.colour, data.intensity));
        }
    }
}
