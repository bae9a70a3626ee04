#include "PatternKindTestSupport.h"
#include "engine/matrix/patterns/PatternDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const CColour8 c_rainbow_black(0, 0, 0, 255);

TEST(PatternRainbowKinds, FillAtPhaseZeroIsRedMaskedByTheLayerColour) {
    CPatternKindFrame frame(patRainbowFill);
    frame.data.colour = CColour8(200, 100, 50, 255);
    frame.Render(3, 2);
    EXPECT_EQ(frame.CountOther(CColour8(200, 0, 0, 255)), 0u);
    frame.data.colour = CColour8(0, 255, 0, 255);
    frame.Render(3, 2);
    EXPECT_EQ(frame.CountOther(c_rainbow_black), 0u);
    // A third of the way round under white is green, dimmed by the intensity.
    frame.data.colour = CColour8(255, 255, 255, 255);
    frame.data.intensity = 0.5f;
    frame.SetPhase(1.0 / 3.0);
    frame.Render(3, 2);
    EXPECT_EQ(frame.image.GetPixel(2u, 1u), CPatternDrawing::RainbowColour(1.0f / 3.0f, frame.data.colour, 0.5f));
    EXPECT_EQ(frame.CountOther(frame.image.GetPixel(0u)), 0u);
}

TEST(PatternRainbowKinds, RadialAtAmountZeroStartsWithRedBelowTheCentre) {
    CPatternKindFrame frame(patRainbowRadial);
    frame.Render(9, 9);
    EXPECT_EQ(frame.image.GetPixel(4u, 8u), CColour8(255, 0, 0, 255));   // below
    EXPECT_EQ(frame.image.GetPixel(8u, 4u), CColour8(127, 255, 0, 255)); // right, hue 0.25
    EXPECT_EQ(frame.image.GetPixel(4u, 0u), CColour8(0, 255, 254, 255)); // above, cyan
    EXPECT_EQ(frame.image.GetPixel(0u, 4u), CColour8(126, 0, 255, 255)); // left, blue-violet
    // The wheel turns with the rotation (above, a whole turn: hue 1, which
    // 0.999 keeps from red) and repeats with the amount.
    frame.data.rotation = 0.5f;
    frame.Render(9, 9);
    EXPECT_EQ(frame.image.GetPixel(4u, 0u), CColour8(255, 0, 1, 255));
    EXPECT_EQ(frame.image.GetPixel(4u, 8u), CColour8(0, 255, 254, 255));
    frame.data.rotation = 0.0f;
    frame.data.amount = 1.0f;
    frame.Render(9, 9);
    // Ten turns of hue: straight above is 5 whole turns, right 2.5.
    EXPECT_EQ(frame.image.GetPixel(4u, 0u), CColour8(255, 0, 1, 255));
    EXPECT_EQ(frame.image.GetPixel(8u, 4u), CColour8(0, 255, 254, 255));
}

TEST(PatternRainbowKinds, ScanDrawsAWhiteLineOnTheTopRowAtPhaseZero) {
    CPatternKindFrame frame(patRainbowScan);
    frame.Render(4, 20);
    for (unsigned x = 0; x < 4; ++x) {
        EXPECT_EQ(frame.image.GetPixel(x, 0u), CColour8(255, 255, 255, 255));
        // Half way through the 10 % fade.
        EXPECT_EQ(frame.image.GetPixel(x, 1u), CColour8(127, 127, 127, 255));
        for (unsigned y = 2; y < 20; ++y) {
            EXPECT_EQ(frame.image.GetPixel(x, y), c_rainbow_black) << y;
        }
    }
    // Not masked by the layer colour; at half intensity a pastel of the hue.
    frame.data.colour = CColour8(0, 0, 0, 255);
    frame.data.intensity = 0.5f;
    frame.Render(4, 20);
    CColour8 pastel(0, 0, 0, 255);
    pastel.SetHSL(0.0, 0.5, 0.5);
    EXPECT_EQ(frame.image.GetPixel(0u, 0u), pastel.Dim(0.5f));
}

TEST(PatternRainbowKinds, ScanWithBounceGoesDownThenUp) {
    CPatternKindFrame frame(patRainbowScan);
    frame.SetParameter("Bounce", CArg(true));
    std::vector<unsigned> rows;
    for (int step = 0; step < 10; ++step) {
        frame.SetPhase(step / 10.0);
        frame.Render(2, 40);
        unsigned brightest = 0;
        for (unsigned y = 0; y < 40; ++y) {
            if (frame.image.GetPixel(0u, y).GetRed() > frame.image.GetPixel(0u, brightest).GetRed()) {
                brightest = y;
            }
        }
        rows.push_back(brightest);
    }
    EXPECT_EQ(rows, (std::vector<unsigned>{0, 8, 16, 24, 32, 39, 32, 24, 16, 8}));
}

TEST(PatternRainbowKinds, StreakOfSizeOneIsOneWhitePixel) {
    CPatternKindFrame frame(patRainbowStreak);
    frame.data.size = 1.0f;
    frame.data.colour = CColour8(0, 0, 255, 255);
    frame.SetPhase(0.4);
    frame.Render(7, 5);
    EXPECT_EQ(frame.CountOther(c_rainbow_black), 1u);
    EXPECT_EQ(frame.image.GetPixel(14u), CColour8(255, 255, 255, 255));
    // A longer tail fades through the hues; its last pixel is nearly black.
    frame.data.size = 0.0f;
    frame.SetPhase(0.0);
    frame.data.colour = CColour8(255, 255, 255, 255);
    frame.Render(4, 2);
    EXPECT_EQ(frame.image.GetPixel(0u), CColour8(255, 255, 255, 255));
    EXPECT_EQ(frame.image.GetPixel(7u), CPatternDrawing::RainbowColour(0.25f, frame.data.colour, 0.75f));
    EXPECT_EQ(frame.image.GetPixel(5u), CPatternDrawing::RainbowColour(0.75f, frame.data.colour, 0.25f));
    EXPECT_EQ(frame.CountOther(c_rainbow_black), 4u);
}

// Hue wraps met walking right from the centre along its row.
unsigned RainbowSquareWraps(float size) {
    CPatternKindFrame frame(patRainbowSquare);
    frame.data.size = size;
    frame.Render(101, 101);
    unsigned wraps = 0;
    for (unsigned x = 51; x < 101; ++x) {
        const float before = frame.image.GetPixel(x - 1, 50u).GetFloatHue();
        const float now = frame.image.GetPixel(x, 50u).GetFloatHue();
        wraps += now + 0.5f < before ? 1 : 0;
    }
    return wraps;
}

TEST(PatternRainbowKinds, SquareBandsNarrowAsTheSizeGrows) {
    // Size 0: one hue cycle over four half diagonals (285 pixels), so the
    // 50 pixels to the edge never wrap; size 0.99: one every 3.6 pixels.
    EXPECT_EQ(RainbowSquareWraps(0.0f), 0u);
    const unsigned narrow = RainbowSquareWraps(0.99f);
    EXPECT_GE(narrow, 13u);
    EXPECT_LE(narrow, 15u);
    const unsigned middle = RainbowSquareWraps(0.9f);
    EXPECT_GE(middle, 1u);
    EXPECT_LT(middle, narrow);
}

TEST(PatternRainbowKinds, BlindsShareTheQuantisedHueAndAnEarlyGapIsBlack) {
    CPatternKindFrame frame(patRainbowBlinds);
    frame.data.amount = 1.0f;
    frame.data.size = 0.5f;
    frame.SetPhase(0.35);
    frame.Render(40, 3);
    // n = 10: every blind shows hue trunc(0.35 / 0.1) / 10 = 0.3, dimmed by
    // its ramp.
    const CColour8 full = CPatternDrawing::RainbowColour(0.3f, frame.data.colour, 1.0f);
    unsigned lit = 0;
    for (unsigned i = 0; i < 120; ++i) {
        const CColour8 c = frame.image.GetPixel(i);
        if (c.GetGreen() > 60) {
            ++lit;
            EXPECT_NEAR(c.GetFloatHue(), full.GetFloatHue(), 0.01f) << i;
        }
    }
    EXPECT_GT(lit, 40u);
    // 40 x 3, centre 20, period 8: t(0) = wrap(-2.5 - 0.35) = 0.15, a ramp;
    // shifted by p = 0.75 the first pixel (t = 0.75) is a gap before any ramp.
    frame.SetPhase(0.75);
    frame.Render(40, 3);
    EXPECT_EQ(frame.image.GetPixel(0u, 0u), c_rainbow_black);
}

} // namespace
