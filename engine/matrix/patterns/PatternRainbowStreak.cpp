/*
 * Clears the frame to black, then walks a streak through it with a white head and a rainbow tail.
 * The phase places the head and data.size sets the length; the walk hands each pixel index and its
 * k to the lambda.
 */
#include "engine/matrix/patterns/PatternRainbowStreak.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

CPatternRainbowStreak::CPatternRainbowStreak(CPatternPage* page) : CPatternRainbow(page, patRainbowStreak) {
    SetDuration(10.0f);
}

void CPatternRainbowStreak::Draw(CPatternData& data, COrvelImage& buffer) const {
    buffer.Fill(CColour8(0, 0, 0, 255), false);
    const uint32_t width = buffer.GetWidth();
    const uint32_t height = buffer.GetHeight();
    if (width == 0 || height == 0) {
        return;
    }
    const uint32_t pos = CPatternDrawing::StreakHead(width, height, CPatternDrawing::Phase(data));
    const uint32_t len = CPatternDrawing::StreakLength(width, height, data.size);
    const float length = static_cast<float>(len);
    const CColour8 white(255, 255, 255, 255);
    // The tail runs once around the hue circle and fades out; pixels past
    // its length (k of 0 and below) come out black.
    PatternDrawingWalkStreak(width, height, pos, len, [&](uint32_t index, int64_t k) {
        if (k == static_cast<int64_t>(len)) {
            buffer.SetPixel(index, white);
            return;
        }
        // For len 40 and k 30, f is 0.75: hue 0.25 at three quarters strength, before the layer
        // intensity dims it.
        const float f = static_cast<float>(k) / length;
        buffer.SetPixel(index, CPatternDrawing::RainbowColour(1.0f - f, data.colour, f).Dim(data.intensity));
    });
}
