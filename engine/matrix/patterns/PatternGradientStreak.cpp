/*
 * Paints the background, then one streak over it by pixel index. The phase fixes the head and the
 * size fixes the length; PatternDrawingWalkStreak then calls the lambda with an index and its step
 * k.
 */
#include "engine/matrix/patterns/PatternGradientStreak.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

CPatternGradientStreak::CPatternGradientStreak(CPatternPage* page) : CPatternGradient(page, patGradientStreak) {
    SetDuration(10.0f);
}

void CPatternGradientStreak::Draw(CPatternData& data, COrvelImage& buffer) const {
    const CColour16 background = CPatternDrawing::Background(*this);
    buffer.Fill(background.ToColour8(), false);
    const uint32_t width = buffer.GetWidth();
    const uint32_t height = buffer.GetHeight();
    // The fill comes first, and an empty buffer then has no pixel a head could stand on.
    if (width == 0 || height == 0) {
        return;
    }
    // The layer colour is dimmed before the blend: at intensity 0 the streak
    // is black, not the background.
    const CColour16 head(data.colour.Dim(data.intensity));
    const uint32_t pos = CPatternDrawing::StreakHead(width, height, CPatternDrawing::Phase(data));
    const uint32_t len = CPatternDrawing::StreakLength(width, height, data.size);
    const float length = static_cast<float>(len);
    // Dividing as floats keeps the fraction: k = 2 of a length of 8 blends at 0.25.
    PatternDrawingWalkStreak(width, height, pos, len, [&](uint32_t index, int64_t k) {
        buffer.SetPixel(index, CPatternDrawing::GradientBlend(background, head, static_cast<float>(k) / length));
    });
}
