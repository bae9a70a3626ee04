/*
 * Draws turned rainbow stripes, each with a ramp and a gap. Draw finds a pixel's place t within
 * its stripe and a hue base that advances in steps with the phase, lets WrapPaired treat the two
 * together, and colours the pixel from the base and the ramp value q.
 */
#include "engine/matrix/patterns/PatternRainbowBlinds.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>
#include <cstdint>

CPatternRainbowBlinds::CPatternRainbowBlinds(CPatternPage* page) : CPatternRainbow(page, patRainbowBlinds) {}

void CPatternRainbowBlinds::Draw(CPatternData& data, COrvelImage& buffer) const {
    const float p = CPatternDrawing::Phase(data);
    const float n = 9.0f * CPatternDrawing::Control(data.amount) + 1.0f;
    const float step = 1.0f / n;
    // Whole hue steps passed so far: p = 0.5 with n = 4 gives step 0.25, quantum 2 and a base of
    // 0.5.
    const int64_t quantum = static_cast<int64_t>(p / step);
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    // Stripe length in pixels: a 100 by 60 buffer with n = 4 gives 200 / 4 = 50.
    const float period = static_cast<float>(2u * std::max(width, height)) / n;
    // Ramp share of a stripe, from 1 at control 0 down to 0.05 at control 1.
    const float s = static_cast<float>(1.0 - 0.95 * CPatternDrawing::Control(data.size));
    const CPatternDrawing::STurn turn = CPatternDrawing::Turn(data.rotation);
    const CPoint centre = CalculateCenter(buffer, data.position);
    const float cx = static_cast<float>(centre.GetX());
    // A gap pixel before any ramp pixel of the frame starts from 0.
    float q = 0.0f;
    for (unsigned x = 0; x < width; ++x) {
        const float fx = static_cast<float>(x);
        for (unsigned y = 0; y < height; ++y) {
            float base = static_cast<float>(quantum) * step;
            float t = (turn.RotatedX(fx, static_cast<float>(y)) - cx) / period - p;
            CPatternDrawing::WrapPaired(t, base, n);
            // Gap pixels, with t at or beyond s, keep the q of the last ramp pixel visited. The
            // result therefore depends on the loop order, column by column from the top.
            if (s > t && s > 0.0f) {
                q = t / s;
            }
            const CColour8 colour = CPatternDrawing::RainbowColour(CPatternDrawing::Wrap(base), data.colour, q);
            buffer.SetPixel(x, y, colour.Dim(data.intensity));
        }
    }
}
