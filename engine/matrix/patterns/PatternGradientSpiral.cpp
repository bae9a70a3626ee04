#include "engine/matrix/patterns/PatternGradientSpiral.h"

#include "base/Colour8.h"
#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>
#include <cmath>

CPatternGradientSpiral::CPatternGradientSpiral(CPatternPage* page) : CPattern(page, patGradientSpiral) {
    AddParameter("Background", CArg(CColour8(0, 0, 0, 255)));
}

void CPatternGradientSpiral::Render(CPatternData& data, COrvelImage& buffer) const {
    Draw(data, buffer);
}

void CPatternGradientSpiral::Draw(CPatternData& data, COrvelImage& buffer) const {
    const CPatternDrawing::SGradient gradient(CPatternDrawing::Background(*this), CColour16(data.colour));
    const uint32_t arms = CPatternDrawing::Count(10.0f, CPatternDrawing::Control(data.amount));
    const float step = 1.0f / static_cast<float>(arms);
    const float spread = step / (9.0f * CPatternDrawing::Control(data.size) + 1.0f);
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    const float diagonal = CPatternDrawing::DiagonalOrOne(width, height);
    const float r = data.rotation;
    const CPoint centre = CalculateCenter(buffer, data.position);
    for (unsigned x = 0; x < width; ++x) {
        const float dx = static_cast<float>(static_cast<int>(x) - centre.GetX());
        for (unsigned y = 0; y < height; ++y) {
            const float dy = static_cast<float>(static_cast<int>(y) - centre.GetY());
            float d;
            if (dy == 0.0f) {
                // The centre row carries no radius term.
                d = dx >= 0.0f ? 0.25f : 0.75f;
            } else {
                d = CPatternDrawing::Wrap(CPatternDrawing::OffsetLength(dx, dy) / diagonal +
                                          CPatternDrawing::AngleFraction(dx, dy));
            }
            float best = 1.0f;
            for (uint32_t i = 0; i < arms; ++i) {
                d = CPatternDrawing::Wrap(d + step);
                const float arm = std::min(std::fabs(d - r), std::min(std::fabs(1.0f + d - r), std::fabs(d - 1.0f - r)));
                best = std::min(best, arm);
            }
            const float v = (1.0f - best / spread) * data.intensity;
            buffer.SetPixel(x, y, gradient.Blend(v));
        }
    }
}
