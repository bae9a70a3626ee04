/*
 * Checks the shared drawing arithmetic of CPatternDrawing on plain numbers, comparing its answers
 * with worked values or with slower code that spells the rule out. Wrapping into one turn recurs
 * throughout, since phases and angle fractions have to stay in range whatever comes in. Results
 * are compared exactly where a difference in the last bit matters, and with a tolerance where
 * trigonometry rounds. The last test needs real patterns from CPatternFactory, because it reads
 * parameters by their labels.
 */
#include "engine/matrix/patterns/PatternDrawing.h"
#include "base/Colour16.h"
#include "base/Vector.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternData.h"
#include "engine/matrix/patterns/PatternFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr float c_drawing_nan = std::numeric_limits<float>::quiet_NaN();
constexpr float c_drawing_inf = std::numeric_limits<float>::infinity();

// The written rule: add 1 while below 0, then take 1 off while above 1.
float PatternDrawingLoopWrap(float t) {
    // The loops end only for finite values of modest size, so the tests pass nothing larger than
    // 8388607.5, which already takes about eight million rounds. Both 0 and 1 are left as they
    // are, so the result lies in [0, 1] with both ends included.
    while (t < 0.0f) {
        t += 1.0f;
    }
    while (t > 1.0f) {
        t -= 1.0f;
    }
    return t;
}

TEST(PatternDrawing, AngleFractionMeasuresFromStraightDownTowardsRight) {
    const struct {
        float dx, dy, a;
    } cases[] = {
        {0, 0, 0.25f},  // the centre pixel
        {0, 3, 0.0f},   // below
        {3, 0, 0.25f},  // right
        {0, -3, 0.5f},  // above
        {-3, 0, 0.75f}, // left
        {2, 2, 0.125f}, {2, -2, 0.375f}, {-2, -2, 0.625f}, {-2, 2, 0.875f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CPatternDrawing::AngleFraction(c.dx, c.dy), c.a) << c.dx << "," << c.dy;
    }
    // Everywhere atan2(dx, dy) / 2π taken into [0, 1).
    for (int dx = -9; dx <= 9; ++dx) {
        for (int dy = -9; dy <= 9; ++dy) {
            // The centre is an exception to the formula: atan2(0, 0) is 0, yet the table wants
            // 0.25. Its whole row is skipped here and covered by the table above.
            if (dy == 0) {
                continue;
            }
            double expected = std::atan2(dx, dy) / (2.0 * std::numbers::pi);
            // atan2 is negative for the left half, so a turn is added: (-2, -2) gives -0.375 and
            // ends as 0.625.
            if (expected < 0.0) {
                expected += 1.0;
            }
            const float a = CPatternDrawing::AngleFraction(static_cast<float>(dx), static_cast<float>(dy));
            EXPECT_NEAR(a, expected, 1e-6) << dx << "," << dy;
        }
    }
    // A hair left of straight down would round to a whole turn.
    const float hair = CPatternDrawing::AngleFraction(-1e-9f, 1.0f);
    EXPECT_GE(hair, 0.0f);
    EXPECT_LT(hair, 1.0f);
}

TEST(PatternDrawing, WrapTakesWholeTurnsOffAsTheLoopWouldAndEndsOnAnyFloat) {
    const struct {
        float t, wrapped;
    } cases[] = {
        {-0.25f, 0.75f},
        {2.5f, 0.5f},
        {1.0f, 1.0f},
        {0.0f, 0.0f},
        {-1.0f, 0.0f},
        {3.0f, 1.0f},
        {0.3f, 0.3f},
        {-1.5f, 0.5f},
        {-1e-9f, 1.0f},
        // From 2^24 on, subtracting 1 changes nothing: the loop would never end.
        {16777216.0f, 1.0f},
        {-16777216.0f, 0.0f},
        {1e30f, 1.0f},
        {-1e30f, 0.0f},
        // Not finite: 0.
        {c_drawing_nan, 0.0f},
        {c_drawing_inf, 0.0f},
        {-c_drawing_inf, 0.0f},
    };
    // Exact equality matters at the ends, where 0 and 1 are the same angle but different results:
    // 3 comes down to 1, while -1 comes up to 0.
    for (const auto& c : cases) {
        EXPECT_EQ(CPatternDrawing::Wrap(c.t), c.wrapped) << c.t;
    }
    // The closed form gives the loop's float to the last bit.
    for (float t = -300.0f; t < 300.0f; t += 0.3719f) {
        EXPECT_EQ(CPatternDrawing::Wrap(t), PatternDrawingLoopWrap(t)) << t;
    }
    // Neighbours of whole numbers, where a rounding slip would land on the wrong side of 0 or 1.
    // Just below 2^23 floats lie 0.5 apart, so 8388607.5 must come out as 0.5.
    for (float t : {-0.9999999f, 1.0000001f, 7.9999995f, -3.0000002f, 1234.567f, 8388607.5f}) {
        EXPECT_EQ(CPatternDrawing::Wrap(t), PatternDrawingLoopWrap(t)) << t;
    }
}

TEST(PatternDrawing, WrapPairedShiftsTheBaseOnceForEveryTurnOfT) {
    for (float t0 = -300.0f; t0 < 300.0f; t0 += 0.77f) {
        float t = t0, base = 0.3f;
        float loop_t = t0, loop_base = 0.3f;
        // A turn added to t takes 2.5 off the base, and a turn taken off t adds 2.5. A t of 2.5
        // makes two turns, leaving t = 0.5 and base = 5.3.
        while (loop_t < 0.0f) {
            loop_t += 1.0f;
            loop_base -= 2.5f;
        }
        while (loop_t > 1.0f) {
            loop_t -= 1.0f;
            loop_base += 2.5f;
        }
        CPatternDrawing::WrapPaired(t, base, 2.5f);
        EXPECT_EQ(t, loop_t) << t0;
        EXPECT_EQ(base, loop_base) << t0;
    }
    // Values where the loop would run for ever end, within range.
    for (float t0 : {1e9f, -1e9f, 3e7f, c_drawing_nan, c_drawing_inf}) {
        float t = t0, base = 0.0f;
        CPatternDrawing::WrapPaired(t, base, 1.0f);
        // Comparisons with NaN are false, so this pair also demands that a NaN input comes back as
        // a number.
        EXPECT_GE(t, 0.0f) << t0;
        EXPECT_LE(t, 1.0f) << t0;
        EXPECT_GE(CPatternDrawing::Wrap(base), 0.0f);
    }
    float t = 100.25f, base = 0.0f;
    CPatternDrawing::WrapPaired(t, base, 1.0f);
    EXPECT_EQ(t, 0.25f);
    EXPECT_EQ(base, 100.0f);
}

TEST(PatternDrawing, PhaseLengthsAndSizes) {
    CPatternData data;
    data.duration = 4.0;
    data.elapsed = 1.0;
    EXPECT_EQ(CPatternDrawing::Phase(data), 0.25f);
    // No pixel index may come from a broken clock.
    data.duration = 0.0;
    EXPECT_EQ(CPatternDrawing::Phase(data), 0.0f);
    data.duration = std::nan("");
    EXPECT_EQ(CPatternDrawing::Phase(data), 0.0f);
    data.duration = 2.0;
    data.elapsed = 5.0;
    // 5 / 2 is two and a half cycles, and only the half counts. Below, -0.5 / 2 = -0.25 wraps up
    // to 0.75.
    EXPECT_EQ(CPatternDrawing::Phase(data), 0.5f);
    data.elapsed = -0.5;
    EXPECT_EQ(CPatternDrawing::Phase(data), 0.75f);

    EXPECT_EQ(CPatternDrawing::OffsetLength(3.0f, 4.0f), 5.0f);
    EXPECT_EQ(CPatternDrawing::OffsetLength(c_drawing_nan, 4.0f), 0.0f);
    EXPECT_EQ(CPatternDrawing::Diagonal(3, 4), 5.0f);
    EXPECT_EQ(CPatternDrawing::Diagonal(0, 0), 0.0f);
    EXPECT_EQ(CPatternDrawing::DiagonalOrOne(0, 0), 1.0f);
    EXPECT_EQ(CPatternDrawing::DiagonalOrOne(3, 4), 5.0f);

    EXPECT_EQ(CPatternDrawing::Control(c_drawing_nan), 0.0f);
    EXPECT_EQ(CPatternDrawing::Control(-2.0f), 0.0f);
    EXPECT_EQ(CPatternDrawing::Control(7.0f), 1.0f);
    EXPECT_EQ(CPatternDrawing::Control(0.4f), 0.4f);
    // The second argument scales the first, and one is added before truncation: 9 * 0.35 + 1 =
    // 4.15 gives 4.
    EXPECT_EQ(CPatternDrawing::Count(9.0f, 0.0f), 1u);
    EXPECT_EQ(CPatternDrawing::Count(9.0f, 1.0f), 10u);
    EXPECT_EQ(CPatternDrawing::Count(10.0f, 1.0f), 11u);
    EXPECT_EQ(CPatternDrawing::Count(9.0f, 0.35f), 4u);

    EXPECT_EQ(CPatternDrawing::StreakHead(8, 6, 0.0f), 0u);
    EXPECT_EQ(CPatternDrawing::StreakHead(8, 6, 0.5f), 24u);
    // The largest float below 1 must still give 10879, the last of 10880 pixels; rounding up to
    // 10880 would index past the end.
    EXPECT_EQ(CPatternDrawing::StreakHead(128, 85, std::nextafter(1.0f, 0.0f)), 128u * 85u - 1u);
    // The length shrinks from half the pixels at size 0 to a single one at size 1: of 48 pixels,
    // 24 * 0.7 = 16.8 gives 16 at size 0.3. NaN counts as size 0, and a one-pixel picture still
    // gets length 1.
    EXPECT_EQ(CPatternDrawing::StreakLength(8, 6, 1.0f), 1u);
    EXPECT_EQ(CPatternDrawing::StreakLength(8, 6, 0.0f), 24u);
    EXPECT_EQ(CPatternDrawing::StreakLength(8, 6, 0.3f), 16u);
    EXPECT_EQ(CPatternDrawing::StreakLength(8, 6, c_drawing_nan), 24u);
    EXPECT_EQ(CPatternDrawing::StreakLength(1, 1, 0.0f), 1u);
}

TEST(PatternDrawing, TurnAppliesTheVectorRotation) {
    for (float turns : {0.0f, 0.1f, 0.25f, 0.6f, 0.999f}) {
        const CPatternDrawing::STurn turn = CPatternDrawing::Turn(turns);
        for (const CVector& v : {CVector(3, -2, 0), CVector(-7, 5, 0), CVector(0.5f, 0.25f, 0)}) {
            CVector rotated = v;
            // Rotate2D works in degrees and turns the vector in place, hence the factor 360 and
            // the copy.
            rotated.Rotate2D(turns * 360.0f);
            EXPECT_EQ(turn.RotatedX(v.GetX(), v.GetY()), rotated.GetX()) << turns;
            EXPECT_EQ(turn.RotatedY(v.GetX(), v.GetY()), rotated.GetY()) << turns;
        }
    }
    const CPatternDrawing::STurn quarter = CPatternDrawing::Turn(0.25f);
    EXPECT_NEAR(quarter.RotatedX(1, 0), 0.0f, 1e-6);
    EXPECT_NEAR(quarter.RotatedY(1, 0), 1.0f, 1e-6);
}

TEST(PatternDrawing, RainbowColourIsHslTimesNearlyOneThenMaskThenDim) {
    const CColour8 white(255, 255, 255, 255);
    const struct {
        float h;
        CColour8 layer;
        float factor;
        CColour8 expected;
    } cases[] = {
        {0.0f, white, 1.0f, CColour8(255, 0, 0, 255)},
        {0.0f, CColour8(200, 100, 50, 255), 1.0f, CColour8(200, 0, 0, 255)},
        // Masking takes channel minima: red under pure green is black.
        {0.0f, CColour8(0, 255, 0, 255), 1.0f, CColour8(0, 0, 0, 255)},
        // 0.999 keeps a full turn from wrapping back to red.
        {1.0f, white, 1.0f, CColour8(255, 0, 1, 255)},
        {0.25f, white, 1.0f, CColour8(127, 255, 0, 255)},
        {0.5f, white, 1.0f, CColour8(0, 255, 254, 255)},
        {0.75f, white, 1.0f, CColour8(126, 0, 255, 255)},
        // Dimming truncates and keeps the masked alpha.
        {0.0f, CColour8(255, 255, 255, 128), 0.5f, CColour8(127, 0, 0, 128)},
        {0.5f, white, 0.0f, CColour8(0, 0, 0, 255)},
        {0.5f, white, c_drawing_nan, CColour8(0, 0, 0, 255)},
        {0.5f, white, 3.0f, CColour8(0, 255, 254, 255)},
    };
    // For h = 0.5 the hue 0.4995 lies 0.997 of the way from green to cyan, so blue is 254.2, cut
    // to 254. A factor of 3 acts as 1, and NaN as 0.
    for (const auto& c : cases) {
        EXPECT_EQ(CPatternDrawing::RainbowColour(c.h, c.layer, c.factor), c.expected) << c.h << " " << c.factor;
    }
}

TEST(PatternDrawing, GradientBlendMovesTheBackgroundTowardsTheLayerThroughSixteenBits) {
    const CColour16 background(CColour8(10, 20, 30, 255));
    const CColour16 layer(CColour8(210, 120, 30, 255));
    // 10 → 2560 and 210 → 53760 widened; half way 28160, narrowed 110.
    EXPECT_EQ(CPatternDrawing::GradientBlend(background, layer, 0.5f), CColour8(110, 70, 30, 255));
    EXPECT_EQ(CPatternDrawing::GradientBlend(background, layer, 0.0f), CColour8(10, 20, 30, 255));
    // Factors outside [0, 1] stop at the nearer end and NaN counts as 0.
    EXPECT_EQ(CPatternDrawing::GradientBlend(background, layer, -3.0f), CColour8(10, 20, 30, 255));
    EXPECT_EQ(CPatternDrawing::GradientBlend(background, layer, c_drawing_nan), CColour8(10, 20, 30, 255));
    EXPECT_EQ(CPatternDrawing::GradientBlend(background, layer, 1.0f), CColour8(210, 120, 30, 255));
    EXPECT_EQ(CPatternDrawing::GradientBlend(background, layer, c_drawing_inf), CColour8(210, 120, 30, 255));
    // 255 widens to full: a quarter of the way from 0 is 16383, narrowed 63.
    EXPECT_EQ(
        CPatternDrawing::GradientBlend(CColour16(CColour8(0, 0, 0, 255)), CColour16(CColour8(255, 0, 0, 255)), 0.25f),
        CColour8(63, 0, 0, 255));
}

TEST(PatternDrawing, TheFramesGradientBlendsAsTheRuleDoes) {
    const CColour16 background(CColour8(10, 20, 30, 255));
    // The second layer equals the background, so there is no difference to blend and each v must
    // return the same colour. The first has alpha 128 against 255, so that channel differs as
    // well.
    for (const CColour16& layer : {CColour16(CColour8(210, 120, 30, 128)), background}) {
        const CPatternDrawing::SGradient gradient(background, layer);
        for (float v :
             {c_drawing_nan, -c_drawing_inf, -1.0f, 0.0f, 1e-7f, 0.1f, 0.5f, 0.999f, 1.0f, 1.5f, c_drawing_inf}) {
            EXPECT_EQ(gradient.Blend(v), CPatternDrawing::GradientBlend(background, layer, v)) << v;
        }
    }
}

TEST(PatternDrawing, ParametersAreReadByLabelWithDefaultsWhenAKindLacksThem) {
    const auto scan = CPatternFactory::Create(nullptr, patGradientScan);
    EXPECT_EQ(CPatternDrawing::Background(*scan), CColour16(CColour8(0, 0, 0, 255)));
    EXPECT_FALSE(CPatternDrawing::Flag(*scan, "Bounce"));
    scan->GetItem(std::string("Background"))->SetValue(CArg(CColour8(1, 2, 3, 255)));
    scan->GetItem(std::string("Bounce"))->SetValue(CArg(true));
    EXPECT_EQ(CPatternDrawing::Background(*scan), CColour16(CColour8(1, 2, 3, 255)));
    // The lower-case label finds the same parameter, so the lookup ignores case.
    EXPECT_TRUE(CPatternDrawing::Flag(*scan, "bounce"));
    // This kind has neither label; the readers fall back to black and false.
    const auto fill = CPatternFactory::Create(nullptr, patRainbowFill);
    EXPECT_EQ(CPatternDrawing::Background(*fill), CColour16(CColour8(0, 0, 0, 255)));
    EXPECT_FALSE(CPatternDrawing::Flag(*fill, "Bounce"));
}

} // namespace
