#include "engine/matrix/patterns/PatternTwinkle.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <cstdlib>
#include <memory>

CPatternTwinkle::CPatternTwinkle(CPatternPage* page) : CPattern(page, patTwinkle) {}

void CPatternTwinkle::Draw(CPatternData& data, COrvelImage& buffer) const {
    const float amount = CPatternDrawing::Control(data.amount);
    const auto m = static_cast<uint32_t>(98.0f * amount + 2.0f);
    const float fade = (1.0f - CPatternDrawing::Control(data.size)) * 0.5f + 0.5f;
    // A video left by another kind is no picture to keep sparkles in.
    if (!data.scratch || data.scratch->GetContentType() != 0) {
        data.scratch = std::make_unique<COrvelImage>();
    }
    COrvelImage& sparkles = *data.scratch;
    if (sparkles.GetWidth() != buffer.GetWidth() || sparkles.GetHeight() != buffer.GetHeight() ||
        !data.loadedPath.empty()) {
        sparkles.Resize(buffer.GetWidth(), buffer.GetHeight(), true);
        sparkles.Fill(CColour8(0, 0, 0, 255), false);
        data.fireKeys[0] = data.colour;
        data.loadedPath.clear();
    }
    const uint32_t width = buffer.GetWidth();
    const uint32_t height = buffer.GetHeight();
    const uint32_t count = width * height * (static_cast<uint32_t>(std::rand()) % m);
    sparkles.Dim(fade);
    if (count > 1999 && width > 0 && height > 0) {
        for (uint32_t i = 0; i < count / 2000; ++i) {
            const uint32_t y = static_cast<uint32_t>(std::rand()) % height;
            const uint32_t x = static_cast<uint32_t>(std::rand()) % width;
            sparkles.SetPixel(x, y, data.colour);
        }
    }
    buffer = sparkles;
    buffer.Dim(data.intensity);
}
