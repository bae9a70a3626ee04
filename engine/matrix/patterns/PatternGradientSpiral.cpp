#include "engine/matrix/patterns/PatternGradientSpiral.h"

#include "base/Colour8.h"
#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include "base/Vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

CPatternGradientSpiral::CPatternGradientSpiral(CPatternPage* page) : CPattern(page, patGradientSpiral) {
    AddParameter("Background", CArg(CColour8(0, 0, 0, 255)));
}

void CPatternGradientSpiral::Render(CPatternData& data, COrvelImage& buffer) const {
    Draw(data, buffer);
}

namespace {

// What a pixel's position contributes before the arms: its distance over the
// diagonal plus its angle as a fraction of a turn, exactly as OffsetLength
// and AngleFraction give them. Both depend on the column only through |dx|
// (the arc tangent is odd and the division exact in sign), so a row computes
// them once per distance from the centre column and mirrors the angle.
class CSpiralRow {
public:
    CSpiralRow(float dy, float diagonal, unsigned reach) : m_dy(dy) {
        const float ady = std::fabs(dy);
        for (unsigned k = 0; k <= reach; ++k) {
            const auto fk = static_cast<float>(k);
            m_length[k] = CPatternDrawing::OffsetLength(fk, dy) / diagonal;
            m_atan[k] = CVector(fk, ady, 0.0f).Atan();
        }
    }
    // As Wrap(OffsetLength(dx, dy) / diagonal + AngleFraction(dx, dy)), for
    // dy not 0 and |dx| within the reach.
    float Start(int dx) const {
        const unsigned k = static_cast<unsigned>(dx < 0 ? -dx : dx);
        // The arc tangent of dx / dy carries the sign of the quotient.
        double t = (dx < 0) != (m_dy < 0.0f) ? -static_cast<double>(m_atan[k]) : static_cast<double>(m_atan[k]);
        if (m_dy < 0.0f) {
            t += std::numbers::pi;
        } else if (dx < 0) {
            t += 2.0 * std::numbers::pi;
        }
        float a = static_cast<float>(t / (2.0 * std::numbers::pi));
        a = a < 1.0f ? a : 0.0f;
        return CPatternDrawing::Wrap(m_length[k] + a);
    }

private:
    float m_dy;
    std::array<float, c_image_max_size + 1> m_length;
    std::array<float, c_image_max_size + 1> m_atan;
};

} // namespace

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
    const int cx = centre.GetX();
    // The centre lies within the frame (0..width), so every |dx| is within
    // the larger of the two sides.
    const unsigned reach = std::min(static_cast<unsigned>(std::max(cx, static_cast<int>(width) - 1 - cx)),
                                    static_cast<unsigned>(c_image_max_size));
    // Row by row through the row pointer: the pixels do not depend on each
    // other.
    for (unsigned y = 0; y < height; ++y) {
        const float dy = static_cast<float>(static_cast<int>(y) - centre.GetY());
        CColour8* row = buffer.GetPixelRow(y);
        if (row == nullptr || width == 0) {
            continue;
        }
        // The row's table is only worth making off the centre row.
        std::optional<CSpiralRow> table;
        if (dy != 0.0f) {
            table.emplace(dy, diagonal, reach);
        }
        for (unsigned x = 0; x < width; ++x) {
            const int dx = static_cast<int>(x) - cx;
            // The centre row carries no radius term.
            float d = table ? table->Start(dx) : (dx >= 0 ? 0.25f : 0.75f);
            // d stays within 0..1 and the step within 0..1, so Wrap's one
            // case that can occur is a whole turn taken off above 1: written
            // as a select, the arm loop has no branch.
            float best = 1.0f;
            for (uint32_t i = 0; i < arms; ++i) {
                const float t = d + step;
                d = t > 1.0f ? t - 1.0f : t;
                const float arm =
                    std::min(std::fabs(d - r), std::min(std::fabs(1.0f + d - r), std::fabs(d - 1.0f - r)));
                best = std::min(best, arm);
            }
            const float v = (1.0f - best / spread) * data.intensity;
            row[x] = gradient.Blend(v);
        }
    }
}
