#include "engine/matrix/patterns/PatternDrawing.h"

#include "base/Vector.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternData.h"

#include <cmath>
#include <numbers>

namespace {

// From this magnitude on every float is a whole number.
constexpr float c_pattern_drawing_whole = 8388608.0f;

} // namespace

float CPatternDrawing::Phase(const CPatternData& data) {
    const float p = static_cast<float>(data.elapsed / data.duration);
    if (p >= 0.0f && p < 1.0f) {
        return p;
    }
    if (!std::isfinite(p)) {
        return 0.0f;
    }
    const float folded = p - std::floor(p);
    return folded < 1.0f ? folded : 0.0f;
}

float CPatternDrawing::AngleFraction(float dx, float dy) {
    if (dy == 0.0f) {
        return dx >= 0.0f ? 0.25f : 0.75f;
    }
    double t = CVector(dx, dy, 0.0f).Atan();
    if (dy < 0.0f) {
        t += std::numbers::pi;
    } else if (dx < 0.0f) {
        t += 2.0 * std::numbers::pi;
    }
    const float a = static_cast<float>(t / (2.0 * std::numbers::pi));
    // A direction a hair left of straight down rounds up to a whole turn.
    return a < 1.0f ? a : 0.0f;
}

float CPatternDrawing::WrapFar(float t) {
    if (t >= 0.0f && t <= 1.0f) {
        return t;
    }
    if (!(std::fabs(t) < c_pattern_drawing_whole)) {
        // Whole numbers: the loop would end on 0 from below and on 1 from above.
        return std::isfinite(t) && t > 0.0f ? 1.0f : 0.0f;
    }
    // The same float steps as adding or subtracting 1 until in range: the
    // whole turns are taken off exactly, the last step rounds as the loop's.
    if (t < 0.0f) {
        return (t - (std::floor(t) + 1.0f)) + 1.0f;
    }
    return t - (std::ceil(t) - 1.0f);
}

void CPatternDrawing::WrapPaired(float& t, float& base, float step) {
    // The literal loop for every value a frame of limited controls meets.
    if (std::fabs(t) <= 64.0f) {
        while (t < 0.0f) {
            t += 1.0f;
            base -= step;
        }
        while (t > 1.0f) {
            t -= 1.0f;
            base += step;
        }
        return;
    }
    if (!std::isfinite(t)) {
        t = 0.0f;
        return;
    }
    const float turns = t < 0.0f ? std::floor(t) : std::ceil(t) - 1.0f;
    base += turns * step;
    t = Wrap(t);
}

float CPatternDrawing::OffsetLength(float dx, float dy) {
    const float length = CVector(dx, dy, 0.0f).Length();
    return std::isnan(length) ? 0.0f : length;
}

float CPatternDrawing::Diagonal(unsigned width, unsigned height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    return std::sqrt(w * w + h * h);
}

CPatternDrawing::STurn CPatternDrawing::Turn(float turns) {
    CVector unit = CVector::UNIT_X;
    unit.Rotate2D(turns * 360.0f);
    STurn turn;
    turn.cos = unit.GetX();
    turn.sin = unit.GetY();
    return turn;
}

CColour8 CPatternDrawing::RainbowColour(float h, const CColour8& layer, float factor) {
    CColour8 colour(0, 0, 0, 255);
    colour.SetHSL(static_cast<double>(h) * 0.999, 1.0, 0.5);
    colour.Mask(layer);
    return colour.Dim(factor);
}

CColour16 CPatternDrawing::Background(const CPattern& pattern) {
    const CPatternParameter* parameter = pattern.GetItem(std::string("Background"));
    if (parameter == nullptr) {
        return CColour16(0, 0, 0, 255);
    }
    return static_cast<CColour16>(parameter->GetValue());
}

bool CPatternDrawing::Flag(const CPattern& pattern, const char* label) {
    const CPatternParameter* parameter = pattern.GetItem(std::string(label));
    return parameter != nullptr && static_cast<bool>(parameter->GetValue());
}

uint32_t CPatternDrawing::StreakHead(uint32_t width, uint32_t height, float phase) {
    const uint32_t count = width * height;
    if (count == 0) {
        return 0;
    }
    const float head = static_cast<float>(width) * phase * static_cast<float>(height);
    // A phase just below 1 may round the product up to the pixel count.
    if (!(head > 0.0f)) {
        return 0;
    }
    const uint32_t index = head < static_cast<float>(count) ? static_cast<uint32_t>(head) : count - 1;
    return index < count ? index : count - 1;
}

uint32_t CPatternDrawing::StreakLength(uint32_t width, uint32_t height, float size) {
    const double length = (1.0 - Control(size)) * 0.5 * static_cast<double>(width) * static_cast<double>(height);
    return length < 1.0 ? 1u : static_cast<uint32_t>(length);
}
