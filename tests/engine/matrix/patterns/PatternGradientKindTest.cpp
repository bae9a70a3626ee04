/*
 * Draws the gradient kinds into small pictures and checks single pixels, counts of pixels that
 * differ from the background, and numbers of lit arcs on a circle. CPatternGradientFrame fixes the
 * two colours; a test then sets fields of data, calls SetPhase where time matters, and calls
 * Render. Render starts a new picture each time, while parameters and data fields carry over, so
 * later steps in a test build on earlier ones. For the spiral, a plain pixel-by-pixel version of
 * the rule gives the expected picture.
 */
#include "PatternKindTestSupport.h"
#include "base/Colour16.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const CColour8 c_gradient_background(10, 20, 30, 255);
const CColour8 c_gradient_colour(250, 200, 100, 255);

// A gradient kind over a background of its own, in a colour of its own.
class CPatternGradientFrame : public CPatternKindFrame {
public:
    // The base constructor has to run first: it creates the pattern whose parameter is set here,
    // and gives data the white that c_gradient_colour replaces. Only kinds with a Background
    // parameter fit, since SetParameter uses the item it looks up directly.
    explicit CPatternGradientFrame(TPatternType type) : CPatternKindFrame(type) {
        SetParameter("Background", CArg(c_gradient_background));
        data.colour = c_gradient_colour;
    }
};

TEST(PatternGradientKinds, AtIntensityZeroOnlyTheBackgroundShowsAndTheStreakIsBlack) {
    for (TPatternType type : {patGradientRadial, patGradientSpiral, patGradientCircular, patGradientSquare,
                              patGradientScan, patGradientBlinds}) {
        CPatternGradientFrame frame(type);
        frame.data.intensity = 0.0f;
        for (float amount : {0.0f, 0.5f, 1.0f}) {
            for (double phase : {0.0, 0.23, 0.6}) {
                frame.data.amount = amount;
                frame.data.size = 0.4f;
                frame.data.rotation = 0.3f;
                frame.SetPhase(phase);
                frame.Render(13, 9);
                // CountOther would also count pixels the kind left alone, so zero means that each
                // pixel was written and holds exactly the background.
                EXPECT_EQ(frame.CountOther(c_gradient_background), 0u) << type << " " << amount << " " << phase;
            }
        }
    }
    // The streak dims the layer colour before the blend: a black head fading
    // into the background.
    CPatternGradientFrame streak(patGradientStreak);
    streak.data.intensity = 0.0f;
    streak.data.size = 0.5f;
    streak.SetPhase(0.5);
    const COrvelImage& image = streak.Render(4, 3);
    EXPECT_EQ(image.GetPixel(6u), CColour8(0, 0, 0, 255));
    const CColour16 background(c_gradient_background);
    const CColour16 black(CColour8(0, 0, 0, 255));
    EXPECT_EQ(image.GetPixel(7u), CPatternDrawing::GradientBlend(background, black, 2.0f / 3.0f));
    EXPECT_EQ(image.GetPixel(3u), CPatternDrawing::GradientBlend(background, black, 1.0f / 3.0f));
    EXPECT_EQ(streak.CountOther(c_gradient_background), 3u);
}

TEST(PatternGradientKinds, RadialHasOneSpokeBelowAtAmountZeroAndTenAtOne) {
    CPatternGradientFrame frame(patGradientRadial);
    frame.data.size = 1.0f;
    const auto lit = [](const CColour8& c) { return !(c == c_gradient_background); };
    frame.Render(101, 101);
    EXPECT_EQ(frame.RunsOnCircle(50, 50, 45, lit), 1u);
    // Straight below the centre the spoke's middle: the layer colour.
    EXPECT_EQ(frame.image.GetPixel(50u, 90u), c_gradient_colour);
    // RunsOnCircle also answers 1 when it meets no dark stretch, so this background pixel is what
    // tells a single spoke from a fully lit circle.
    EXPECT_EQ(frame.image.GetPixel(50u, 10u), c_gradient_background);
    // A half turn takes the spoke straight above.
    frame.data.rotation = 0.5f;
    frame.Render(101, 101);
    EXPECT_EQ(frame.image.GetPixel(50u, 10u), c_gradient_colour);
    EXPECT_EQ(frame.image.GetPixel(50u, 90u), c_gradient_background);
    frame.data.rotation = 0.0f;
    frame.data.amount = 1.0f;
    frame.Render(101, 101);
    EXPECT_EQ(frame.RunsOnCircle(50, 50, 45, lit), 10u);
}

TEST(PatternGradientKinds, SpiralAtAmountOneHasElevenArmsAndReplacesThePipeline) {
    CPatternGradientFrame frame(patGradientSpiral);
    frame.data.size = 1.0f;
    frame.data.amount = 1.0f;
    const auto lit = [](const CColour8& c) { return !(c == c_gradient_background); };
    frame.Render(201, 201);
    EXPECT_EQ(frame.RunsOnCircle(100, 100, 90, lit), 11u);
    frame.data.amount = 0.0f;
    frame.Render(201, 201);
    EXPECT_EQ(frame.RunsOnCircle(100, 100, 90, lit), 1u);
    // Zoom 0 and a turn change nothing but the kind's own drawing.
    frame.data.zoom = 0.0f;
    frame.data.frost = 1.0f;
    frame.Render(201, 101);
    EXPECT_EQ(frame.image.GetWidth(), 201);
    EXPECT_EQ(frame.image.GetHeight(), 101);
    EXPECT_GT(frame.CountOther(c_gradient_background), 0u);
}

TEST(PatternGradientKinds, CircularRingReachesTheCentreAtAboutAQuarterOfTheCycle) {
    CPatternGradientFrame frame(patGradientCircular);
    frame.data.size = 1.0f;
    std::vector<int> lit;
    for (int step = 0; step < 1000; ++step) {
        frame.SetPhase(step / 1000.0);
        frame.Render(101, 101);
        if (!(frame.image.GetPixel(50u, 50u) == c_gradient_background)) {
            lit.push_back(step);
        }
    }
    // Radius 2.2 p - 0.5 is 0 at p = 0.227; the spread 0.01 lights the centre
    // pixel (0.007 from the exact centre) only close to it.
    ASSERT_FALSE(lit.empty());
    // The window 0.220 to 0.235 puts the radius between -0.016 and 0.017. The two checks after it
    // make the lit steps reach 227, about where the radius passes 0, from both sides. front and
    // back need a list that is not empty, which the assertion above ensures.
    EXPECT_GE(lit.front(), 220);
    EXPECT_LE(lit.back(), 235);
    EXPECT_LE(lit.front(), 227);
    EXPECT_GE(lit.back(), 227);
}

TEST(PatternGradientKinds, ScanOfSpacingZeroShowsTheBackgroundAndBounceGoesForthAndBack) {
    CPatternGradientFrame frame(patGradientScan);
    frame.data.amount = 1.0f;
    for (double phase : {0.0, 0.3, 0.9}) {
        frame.SetPhase(phase);
        frame.Render(5, 1);
        EXPECT_EQ(frame.CountOther(c_gradient_background), 0u);
    }
    frame.data.amount = 0.2f;
    frame.data.size = 0.5f;
    const auto picture = [&](double phase) {
        frame.SetPhase(phase);
        frame.Render(20, 7);
        std::vector<unsigned> pixels;
        for (unsigned i = 0; i < 140; ++i) {
            pixels.push_back(frame.image.GetPixel(i).GetUnsigned());
        }
        return pixels;
    };
    EXPECT_NE(picture(0.25), picture(0.75));
    frame.SetParameter("Bounce", CArg(true));
    // Forth in the first half, back over the same pictures in the second.
    EXPECT_EQ(picture(0.25), picture(0.75));
    // Bounce folds the phase about one half, so 0.875 draws what 1 - 0.875 = 0.125 does. The check
    // after it rules out a picture that simply stands still.
    EXPECT_EQ(picture(0.125), picture(0.875));
    EXPECT_NE(picture(0.125), picture(0.25));
}

TEST(PatternGradientKinds, StreakOfSizeOneIsTheHeadAloneAndAtPhaseZeroTheTailWraps) {
    CPatternGradientFrame frame(patGradientStreak);
    frame.data.size = 1.0f;
    frame.SetPhase(0.1);
    frame.Render(6, 4);
    EXPECT_EQ(frame.CountOther(c_gradient_background), 1u);
    EXPECT_EQ(frame.image.GetPixel(2u), c_gradient_colour);

    // Length 3 of 12 pixels: head at 0, tail on the last two pixels.
    frame.data.size = 0.5f;
    frame.SetPhase(0.0);
    frame.Render(4, 3);
    const CColour16 background(c_gradient_background);
    const CColour16 colour(c_gradient_colour);
    EXPECT_EQ(frame.image.GetPixel(0u), c_gradient_colour);
    // The tail runs backwards from the head, and from 0 it goes on at the picture's last index: 11
    // with weight 2/3, then 10 with 1/3.
    EXPECT_EQ(frame.image.GetPixel(11u), CPatternDrawing::GradientBlend(background, colour, 2.0f / 3.0f));
    EXPECT_EQ(frame.image.GetPixel(10u), CPatternDrawing::GradientBlend(background, colour, 1.0f / 3.0f));
    EXPECT_EQ(frame.CountOther(c_gradient_background), 3u);

    // In an odd row the head sits mirrored and the streak runs to the row's
    // end, then on from the end of the row before. 4 x 3, p = 0.5: pos 6,
    // row 1, col 2: indices 6 and 7, then 3.
    frame.SetPhase(0.5);
    frame.Render(4, 3);
    EXPECT_EQ(frame.image.GetPixel(6u), c_gradient_colour);
    EXPECT_EQ(frame.image.GetPixel(7u), CPatternDrawing::GradientBlend(background, colour, 2.0f / 3.0f));
    EXPECT_EQ(frame.image.GetPixel(3u), CPatternDrawing::GradientBlend(background, colour, 1.0f / 3.0f));
    EXPECT_EQ(frame.CountOther(c_gradient_background), 3u);
}

TEST(PatternGradientKinds, BlindsGapBeforeAnyRampTakesZeroAndLaterGapsKeepTheirNeighbour) {
    CPatternGradientFrame frame(patGradientBlinds);
    frame.data.amount = 1.0f;
    frame.data.size = 0.5f;
    frame.SetPhase(0.1);
    // 24 x 1: period 48 div 10 = 4, centre 12; t(x) = wrap((x - 12) / 4 - 0.1).
    frame.Render(24, 1);
    // With size 0.5 the ramp covers 1 - 0.95 * 0.5 = 0.525 of a period. x = 0 gives t = wrap(-3.1)
    // = 0.9, beyond the ramp and with none before it, so the background stays. x = 1 and 2 give
    // 0.15 and 0.4, on the ramp; x = 3 gives 0.65, a gap that repeats pixel 2.
    EXPECT_EQ(frame.image.GetPixel(0u), c_gradient_background);
    EXPECT_NE(frame.image.GetPixel(2u), c_gradient_background);
    EXPECT_EQ(frame.image.GetPixel(3u), frame.image.GetPixel(2u));
    const CColour16 background(c_gradient_background);
    EXPECT_EQ(frame.image.GetPixel(1u), CPatternDrawing::GradientBlend(background, CColour16(c_gradient_colour),
                                                                       CPatternDrawing::Wrap(-11.0f / 4.0f - 0.1f) /
                                                                           static_cast<float>(1.0 - 0.95 * 0.5)));
    // Bounce changes nothing here.
    const CColour8 before = frame.image.GetPixel(5u);
    frame.SetParameter("Bounce", CArg(true));
    frame.Render(24, 1);
    EXPECT_EQ(frame.image.GetPixel(5u), before);
    // 2L below n: the period of at least 1 keeps the frame finite.
    frame.Render(4, 1);
    // 2L is 8 here and 8 div 10 is 0, so the period is raised to 1. Four pixels unlike the
    // starting colour show that the whole row was written.
    EXPECT_EQ(frame.CountOther(CColour8(CPatternKindFrame::c_untouched)), 4u);
}

} // namespace

namespace {

// The spiral's rule written out pixel by pixel, for comparing the kind's
// faster drawing with it bit for bit.
COrvelImage PatternSpiralReference(const CPatternData& data, unsigned width, unsigned height, const CPoint& centre) {
    COrvelImage image(width, height, CColour8(0u));
    const CPatternDrawing::SGradient gradient(c_gradient_background, CColour16(data.colour));
    const uint32_t arms = CPatternDrawing::Count(10.0f, CPatternDrawing::Control(data.amount));
    const float step = 1.0f / static_cast<float>(arms);
    // Size narrows the arms: at 0 the fade reaches a whole step, at 1 only a tenth of it. With 11
    // arms and size 1 that is 1 / 110 of a turn.
    const float spread = step / (9.0f * CPatternDrawing::Control(data.size) + 1.0f);
    const float diagonal = CPatternDrawing::DiagonalOrOne(width, height);
    for (unsigned x = 0; x < width; ++x) {
        const float dx = static_cast<float>(static_cast<int>(x) - centre.GetX());
        for (unsigned y = 0; y < height; ++y) {
            const float dy = static_cast<float>(static_cast<int>(y) - centre.GetY());
            // Distance is added to the angle, so an arm moves round as it goes outwards: half a
            // diagonal straight below the centre gives 0.5 + 0. The centre's row uses the angle
            // alone, 0.25 at the centre and to its right, 0.75 to its left.
            float d = dy == 0.0f ? (dx >= 0.0f ? 0.25f : 0.75f)
                                 : CPatternDrawing::Wrap(CPatternDrawing::OffsetLength(dx, dy) / diagonal +
                                                         CPatternDrawing::AngleFraction(dx, dy));
            float best = 1.0f;
            for (uint32_t i = 0; i < arms; ++i) {
                // The step comes before the comparison, so the starting d is met last, after steps
                // that add up to one turn.
                d = CPatternDrawing::Wrap(d + step);
                const float r = data.rotation;
                // The distance is also tried one turn up and one down, so that arms close across
                // the join: d = 0.95 and r = 0.1 are 0.85 apart directly but 0.15 through d - 1 -
                // r.
                best = std::min(best,
                                std::min(std::fabs(d - r), std::min(std::fabs(1.0f + d - r), std::fabs(d - 1.0f - r))));
            }
            // Before intensity, the weight is 1 on an arm's middle and 0 at the spread; beyond
            // that it is negative, which the blend treats as 0.
            image.SetPixel(x, y, gradient.Blend((1.0f - best / spread) * data.intensity));
        }
    }
    return image;
}

} // namespace

TEST(PatternGradientKinds, SpiralGivesTheWrittenRulesPixelsWhereverItsCentreLies) {
    struct SCase {
        unsigned width, height;
        float px, py, amount, size, rotation;
    };
    const SCase cases[] = {
        {128, 85, 0.0f, 0.0f, 0.5f, 0.5f, 0.1f},   {128, 85, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f},
        {128, 85, -1.0f, -1.0f, 0.0f, 1.0f, 0.9f}, {127, 86, 0.37f, -0.61f, 0.3f, 0.2f, -0.4f},
        {1, 1, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f},      {1, 40, 1.0f, 0.0f, 0.7f, 0.5f, 1.5f},
        {300, 2, -0.5f, 1.0f, 1.0f, 0.9f, 0.25f},  {64, 64, 0.999f, -0.999f, 0.45f, 0.33f, 0.77f},
    };
    for (const SCase& c : cases) {
        CPatternGradientFrame frame(patGradientSpiral);
        frame.data.position = CCoordinate(c.px, c.py);
        frame.data.amount = c.amount;
        frame.data.size = c.size;
        frame.data.rotation = c.rotation;
        frame.data.intensity = 0.8f;
        const COrvelImage& drawn = frame.Render(c.width, c.height);
        // Position 0 is the integer half, and positive y points up, hence the minus. For 127 x 86
        // at (0.37, -0.61), 63 + 23.31 gives column 86 and 43 + 26.23 gives row 69. An x position
        // of 1 at width 128 gives 128, one past the last column.
        const CPoint centre(static_cast<int>(c.width / 2 + c.px * static_cast<float>(c.width / 2)),
                            static_cast<int>(c.height / 2 - c.py * static_cast<float>(c.height / 2)));
        EXPECT_TRUE(drawn == PatternSpiralReference(frame.data, c.width, c.height, centre))
            << c.width << "x" << c.height << " at " << c.px << "," << c.py;
    }
}
