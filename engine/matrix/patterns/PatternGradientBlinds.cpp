/*
 * Paints repeating ramps from the background to the layer colour across a turned x axis. Draw
 * rebuilds each frame from the layer's phase, amount, size and rotation, and only the ramp value q
 * passes from pixel to pixel.
 */
#include "engine/matrix/patterns/PatternGradientBlinds.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>

CPatternGradientBlinds::CPatternGradientBlinds(CPatternPage* page) : CPatternGradient(page, patGradientBlinds) {
    AddParameter("Bounce", CArg(false));
}

void CPatternGradientBlinds::Draw(CPatternData& data, COrvelImage& buffer) const {
    const CPatternDrawing::SGradient gradient(CPatternDrawing::Background(*this), CColour16(data.colour));
    const float p = CPatternDrawing::Phase(data);
    const uint32_t n = CPatternDrawing::Count(9.0f, CPatternDrawing::Control(data.amount));
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    // At least 1: a period of 0 (2L below n) would make t infinite.
    const float period = static_cast<float>(std::max(1u, 2u * std::max(width, height) / n));
    // The ramp's share of a period, from 1 at size 0 down to 0.05 at size 1.
    const float s = static_cast<float>(1.0 - 0.95 * CPatternDrawing::Control(data.size));
    const CPatternDrawing::STurn turn = CPatternDrawing::Turn(data.rotation);
    const CPoint centre = CalculateCenter(buffer, data.position);
    const float cx = static_cast<float>(centre.GetX());
    // A gap pixel before any ramp pixel of the frame starts from 0.
    float q = 0.0f;
    for (unsigned x = 0; x < width; ++x) {
        const float fx = static_cast<float>(x);
        for (unsigned y = 0; y < height; ++y) {
            const float vx = turn.RotatedX(fx, static_cast<float>(y)) - cx;
            // Subtracting the phase moves the blinds towards larger x by one period per cycle, so
            // the picture joins up when the phase restarts.
            const float t = CPatternDrawing::Wrap(vx / period - p);
            if (s > t && s > 0.0f) {
                // Gap pixels keep the last ramp value in scan order, down each column and then on
                // to the next, so swapping the loops would change the picture.
                q = t / s;
            }
            buffer.SetPixel(x, y, gradient.Blend(q * data.intensity));
        }
    }
}
