#pragma once

#include "base/Colour16.h"
#include "base/Colour8.h"
#include "base/Tvar.h"

#include <cstdint>

class CPattern;
class CPatternData;

// The rules that every drawing kind shares: phase, angles, wrapping, sizes
// and the rainbow and gradient colours. Kept in one place so that the kinds'
// pictures agree with each other to the last unit; each kind names the rule
// instead of repeating it. Nothing here allocates; only Background and Flag
// look a parameter up, once per frame.
class CPatternDrawing {
public:
    // cos and sin of a turn, taken once per frame and applied per pixel with
    // the same float operations as CVector::Rotate2D.
    struct STurn {
        float cos = 1.0f;
        float sin = 0.0f;
        float RotatedX(float x, float y) const { return x * cos - y * sin; }
        float RotatedY(float x, float y) const { return x * sin + y * cos; }
    };

    // elapsed / duration in double, stored as a float; a caller's value
    // outside 0..1 is folded into it and one that is not finite gives 0, so
    // that no kind derives a pixel index from it.
    static float Phase(const CPatternData& data);
    // A free control (size, amount) limited to 0..1, NaN to 0: the layer
    // limits them already, and every count and length drawn from them stays
    // bounded.
    static float Control(float value) { return tvar::ClampLevel(value); }
    // The direction of an offset as a fraction of a turn in [0, 1), from
    // straight down (+y) towards +x: below 0, right and the centre 0.25,
    // above 0.5, left 0.75.
    static float AngleFraction(float dx, float dy);
    // Into [0, 1] by whole turns: -0.25 gives 0.75, 2.5 gives 0.5, 1 stays 1.
    // Closed form where adding or subtracting 1 in a loop would never end on a
    // large float; not a finite value gives 0. The one-step cases, which the
    // per-arm and per-pixel loops meet, are inline.
    static float Wrap(float t) {
        if (t >= 0.0f && t <= 1.0f) {
            return t;
        }
        if (t > 1.0f && t <= 2.0f) {
            return t - 1.0f;
        }
        if (t < 0.0f && t >= -1.0f) {
            return t + 1.0f;
        }
        return WrapFar(t);
    }
    // Wraps t as Wrap does and shifts base by step for every whole turn added
    // to (-step) or taken from (+step) t, as the rainbow blinds pair them.
    static void WrapPaired(float& t, float& base, float step);
    // √(dx² + dy²); not a number counts as 0.
    static float OffsetLength(float dx, float dy);
    // The image diagonal; DiagonalOrOne gives 1 for an empty image, for the
    // kinds that divide by it.
    static float Diagonal(unsigned width, unsigned height);
    static float DiagonalOrOne(unsigned width, unsigned height) {
        const float d = Diagonal(width, height);
        return d == 0.0f ? 1.0f : d;
    }
    static STurn Turn(float turns);
    // HSL(h · 0.999, 1, 0.5), masked by the layer colour, dimmed by factor.
    static CColour8 RainbowColour(float h, const CColour8& layer, float factor);
    // The background moved towards the layer colour by v (v ≤ 0 the
    // background, v ≥ 1 the layer colour), narrowed to 8 bits.
    static CColour8 GradientBlend(const CColour16& background, const CColour16& layer, float v) {
        return background.Interpolate(layer, v).ToColour8();
    }
    // GradientBlend for one frame's two colours: most pixels of the soft
    // shapes lie fully outside or inside them, and take the ends as made
    // once per frame.
    struct SGradient {
        SGradient(const CColour16& from, const CColour16& to)
            : background(from), layer(to), background8(from.ToColour8()), layer8(to.ToColour8()) {}
        CColour8 Blend(float v) const {
            if (!(v > 0.0f)) {
                return background8;
            }
            if (v >= 1.0f) {
                return layer8;
            }
            return GradientBlend(background, layer, v);
        }
        CColour16 background;
        CColour16 layer;
        CColour8 background8;
        CColour8 layer8;
    };
    // The pattern's "Background" parameter; opaque black when the pattern
    // lacks it.
    static CColour16 Background(const CPattern& pattern);
    // A Bool parameter of the pattern; false when it lacks it.
    static bool Flag(const CPattern& pattern, const char* label);
    // The streak head's pixel index, trunc(W · p · H) as a float product,
    // kept inside the image.
    static uint32_t StreakHead(uint32_t width, uint32_t height, float phase);
    // trunc((1 - size) · 0.5 · W · H) in double, at least 1.
    static uint32_t StreakLength(uint32_t width, uint32_t height, float size);
    // trunc(factor · control + 1) for a control already limited to 0..1.
    static uint32_t Count(float factor, float control) { return static_cast<uint32_t>(factor * control + 1.0f); }

private:
    static float WrapFar(float t);
};

// The path of a streak over the pixel indices, shared by the gradient and
// rainbow streaks: paint(index, k) for every painted pixel in order, k
// counting down from len (the head). Even rows run towards lower indices and
// wrap from 0 to the last pixel; in an odd row the head sits mirrored and
// the streak first runs to the row's end (col pixels, whatever len is, so k
// may fall to 0 and below there), then continues at the end of the row
// before. pos is below width · height and len at most that.
template <class TPaint>
void PatternDrawingWalkStreak(uint32_t width, uint32_t height, uint32_t pos, uint32_t len, TPaint paint) {
    const uint32_t count = width * height;
    if (count == 0) {
        return;
    }
    const uint32_t row = pos / width;
    int64_t k = len;
    uint32_t index = pos;
    if (row % 2 == 1) {
        const uint32_t col = pos % width;
        for (uint32_t i = (row + 1) * width - col; i < (row + 1) * width; ++i) {
            paint(i, k--);
        }
        index = row * width - 1;
    }
    for (; k > 0; --k) {
        paint(index, k);
        index = index == 0 ? count - 1 : index - 1;
    }
}
