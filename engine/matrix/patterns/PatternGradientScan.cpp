#include "engine/matrix/patterns/PatternGradientScan.h"

#include "base/OrvelImage.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Lines from i = -3 to n: at most 14 for amounts up to 1.
constexpr uint32_t c_gradient_scan_first = 3;
constexpr uint32_t c_gradient_scan_most = 14;

} // namespace

CPatternGradientScan::CPatternGradientScan(CPatternPage* page) : CPatternGradient(page, patGradientScan) {
    AddParameter("Bounce", CArg(false));
}

void CPatternGradientScan::Draw(CPatternData& data, COrvelImage& buffer) const {
    const CPatternDrawing::SGradient gradient(CPatternDrawing::Background(*this), CColour16(data.colour));
    float p = CPatternDrawing::Phase(data);
    if (CPatternDrawing::Flag(*this, "Bounce")) {
        p = 1.0f - std::fabs(2.0f * p - 1.0f);
    }
    const uint32_t n = CPatternDrawing::Count(9.0f, CPatternDrawing::Control(data.amount));
    const unsigned width = buffer.GetWidth();
    const unsigned height = buffer.GetHeight();
    const uint32_t s = std::max(width, height) / n;
    const float spacing = static_cast<float>(s);
    const float sharpness = 1.0f + 9.0f * CPatternDrawing::Control(data.size);
    // The lines run along (0, 1) turned; their normal is u = (1, 0) turned.
    // The distance of a pixel to the line through q is |(pixel - q) · u|, the
    // cross product with the line's unit direction: the same value as the
    // length times the sine of the angle, without two transcendental calls
    // per line and pixel.
    const CPatternDrawing::STurn turn = CPatternDrawing::Turn(data.rotation);
    const float ux = turn.RotatedX(1.0f, 0.0f);
    const float uy = turn.RotatedY(1.0f, 0.0f);
    // Each line's anchor along u, relative to the centre: -s + (i + p) · 2s.
    std::array<float, c_gradient_scan_most> anchors{};
    const uint32_t lines = n + c_gradient_scan_first + 1;
    for (uint32_t j = 0; j < lines; ++j) {
        const float i = static_cast<float>(static_cast<int>(j) - static_cast<int>(c_gradient_scan_first));
        anchors[j] = (i + p) * (2.0f * spacing) - spacing;
    }
    const CPoint centre = CalculateCenter(buffer, data.position);
    for (unsigned x = 0; x < width; ++x) {
        const float dx = static_cast<float>(static_cast<int>(x) - centre.GetX());
        for (unsigned y = 0; y < height; ++y) {
            const float dy = static_cast<float>(static_cast<int>(y) - centre.GetY());
            const float along = dx * ux + dy * uy;
            float g = 0.0f;
            for (uint32_t j = 0; j < lines; ++j) {
                const float line = 1.0f - std::fabs(sharpness * std::fabs(along - anchors[j])) / spacing;
                // Not a number (no spacing) leaves the line out.
                if (line > g) {
                    g = line;
                }
            }
            buffer.SetPixel(x, y, gradient.Blend(g * data.intensity));
        }
    }
}
