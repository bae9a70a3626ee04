#include "engine/matrix/patterns/PatternSinus.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"

#include <cmath>
#include <numbers>

CPatternSinus::CPatternSinus(CPatternPage* page) : CPattern(page, patSinus) {}

void CPatternSinus::Draw(CPatternData& data, COrvelImage& buffer) const {
    const unsigned width = buffer.GetWidth();
    const int height = buffer.GetHeight();
    const double p = data.elapsed / data.duration;
    // A phase that is not a number would turn every column black.
    const float phi = std::isfinite(p) ? static_cast<float>(p * 2.0 * std::numbers::pi) : 0.0f;
    for (unsigned x = 0; x < width; ++x) {
        const float at = static_cast<float>(static_cast<double>(x) / width * 2.0 * std::numbers::pi);
        const float s = std::sin(at - phi);
        // The end point lies one row below the picture, so the whole column
        // is painted.
        buffer.DrawLine(static_cast<int>(x), 0, static_cast<int>(x), height,
                        data.colour.Dim((s * 0.5f + 0.5f) * data.intensity));
    }
}
