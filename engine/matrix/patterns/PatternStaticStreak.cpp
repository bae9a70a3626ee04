#include "engine/matrix/patterns/PatternStaticStreak.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>

CPatternStaticStreak::CPatternStaticStreak(CPatternPage* page) : CPattern(page, patStaticStreak) {
    SetDuration(10.0f);
}

void CPatternStaticStreak::Draw(CPatternData& data, COrvelImage& buffer) const {
    buffer.Fill(CColour8(0, 0, 0, 255), false);
    const uint32_t width = buffer.GetWidth();
    const uint32_t height = buffer.GetHeight();
    if (width == 0 || height == 0) {
        return;
    }
    const CColour8 c8 = data.colour.Dim(data.intensity);
    const uint32_t pos = CPatternDrawing::StreakHead(width, height, CPatternDrawing::Phase(data));
    // Unlike the gradient streaks' length this one has no minimum: at size 1
    // only the odd rows' run to the row end shows.
    const double size = CPatternDrawing::Control(data.size);
    const auto len = std::min(static_cast<uint32_t>((1.0 - size) * 0.5 * width * height), width * height);
    PatternDrawingWalkStreak(width, height, pos, len, [&](uint32_t index, int64_t) { buffer.SetPixel(index, c8); });
}
