#include "PatternKindTestSupport.h"
#include "engine/matrix/patterns/PatternCheckerboard.h"
#include "engine/matrix/patterns/PatternStaticSwirl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace {

const CColour8 c_single_black(0, 0, 0, 255);

// A kind drawn frame after frame on one picture, as a layer does: the buffer
// keeps its pixels and lastType follows every frame.
class CSingleColourLayer {
public:
    CSingleColourLayer(TPatternType type, unsigned width, unsigned height)
        : pattern(CPatternFactory::Create(nullptr, type)),
          image(width, height, CColour8(CPatternKindFrame::c_untouched)) {
        data.zoom = 0.5f;
        data.intensity = 1.0f;
        data.colour = CColour8(200, 120, 40, 255);
        data.duration = 1.0;
    }
    void Frame(float delta) {
        data.delta = delta;
        pattern->Render(data, image);
        data.lastType = pattern->GetType();
    }
    unsigned Count(const CColour8& colour) const {
        unsigned n = 0;
        for (unsigned i = 0; i < image.GetSize(); ++i) {
            n += image.GetPixel(i) == colour ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<CPattern> pattern;
    CPatternData data;
    COrvelImage image;
};

TEST(PatternStaticFill, LayerColourDimmedWithItsAlphaKept) {
    const struct {
        CColour8 colour;
        float intensity;
        CColour8 expected;
    } cases[] = {
        {CColour8(200, 100, 50, 128), 0.5f, CColour8(100, 50, 25, 128)},
        {CColour8(200, 100, 50, 128), 0.0f, CColour8(0, 0, 0, 128)},
        {CColour8(200, 100, 50, 255), 1.0f, CColour8(200, 100, 50, 255)},
    };
    for (const auto& c : cases) {
        CPatternKindFrame frame(patStaticFill);
        frame.data.colour = c.colour;
        frame.data.intensity = c.intensity;
        frame.Render(5, 3);
        EXPECT_EQ(frame.CountOther(c.expected), 0u) << c.intensity;
    }
}

// 4 x 3 pixels: head index trunc(4 · p · 3).
TEST(PatternStaticStreak, LengthAndRowsDecideThePaintedIndices) {
    const struct {
        double phase;
        float size;
        std::set<unsigned> lit;
    } cases[] = {
        // Size 1: length 0; an even row paints nothing.
        {0.1, 1.0f, {}},
        {0.9, 1.0f, {}},
        // An odd row still paints from the mirrored head to the row's end.
        {0.52, 1.0f, {6, 7}},
        // Head at the row start of an odd row: nothing there, the rest runs
        // on from the row before.
        {0.34, 0.0f, {3, 2, 1, 0, 11, 10}},
        // Size 0: 6 pixels, wrapping below index 0 to the last pixel.
        {0.1, 0.0f, {1, 0, 11, 10, 9, 8}},
        {0.52, 0.0f, {6, 7, 3, 2, 1, 0}},
        // Outside 0..1 the size counts as its nearest end.
        {0.1, -3.0f, {1, 0, 11, 10, 9, 8}},
        {0.52, 5.0f, {6, 7}},
    };
    for (const auto& c : cases) {
        CPatternKindFrame frame(patStaticStreak);
        frame.data.colour = CColour8(200, 100, 50, 255);
        frame.data.intensity = 0.5f;
        frame.data.size = c.size;
        frame.SetPhase(c.phase);
        frame.Render(4, 3);
        for (unsigned i = 0; i < 12; ++i) {
            EXPECT_EQ(frame.image.GetPixel(i), c.lit.count(i) ? CColour8(100, 50, 25, 255) : c_single_black)
                << "phase " << c.phase << " size " << c.size << " pixel " << i;
        }
    }
}

// On 1 x 1 every step finds the picture all black or without black and
// restarts: the pixel alternates every pattern duration (5 s).
TEST(PatternStaticSwirl, OnePixelAlternatesEveryPatternDuration) {
    CSingleColourLayer layer(patStaticSwirl, 1, 1);
    std::vector<bool> lit;
    for (int i = 0; i < 8; ++i) {
        layer.Frame(2.5f);
        lit.push_back(layer.image.GetPixel(0u) == layer.data.colour);
        EXPECT_TRUE(lit.back() || layer.image.GetPixel(0u) == c_single_black);
    }
    EXPECT_EQ(lit, (std::vector<bool>{false, true, true, false, false, true, true, false}));
}

TEST(PatternStaticSwirl, BlackLayerColourStaysBlack) {
    CSingleColourLayer layer(patStaticSwirl, 6, 5);
    layer.data.colour = c_single_black;
    for (int i = 0; i < 40; ++i) {
        layer.Frame(0.1f);
        ASSERT_EQ(layer.Count(c_single_black), 30u) << i;
    }
}

// 20 x 10 fills at 200 pixels per 5 s, whatever the layer's cycle
// duration (its speed) says, from the centre outwards, and then erases.
TEST(PatternStaticSwirl, PaceFollowsThePatternDurationNotTheLayerSpeed) {
    std::vector<std::vector<unsigned>> runs;
    for (const double layerDuration : {0.2, 1.0, 30.0}) {
        CSingleColourLayer layer(patStaticSwirl, 20, 10);
        layer.data.duration = layerDuration;
        std::vector<unsigned> lit;
        for (int i = 0; i < 44; ++i) {
            layer.Frame(0.125f);
            lit.push_back(layer.Count(layer.data.colour));
            if (i == 0) {
                EXPECT_EQ(layer.image.GetPixel(10, 5), layer.data.colour) << "starts at the centre";
            }
        }
        // 5 steps a frame, one pixel each.
        for (int i = 0; i < 39; ++i) {
            EXPECT_NEAR(static_cast<int>(lit[i]), 5 * (i + 1), 1) << i;
        }
        // Full for a moment inside the 41st frame, whose later steps erase.
        EXPECT_GE(lit[39], 199u);
        EXPECT_LT(lit[43], 200u) << "erasing after the fill";
        EXPECT_GE(lit[43], 180u);
        runs.push_back(lit);
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[0], runs[2]);
}

TEST(PatternStaticSwirl, ComingFromAnotherKindClearsAndRestartsTheTiming) {
    CSingleColourLayer layer(patStaticSwirl, 20, 10);
    layer.image.Fill(CColour8(255, 0, 0, 255), false);
    layer.data.lastType = patStaticFill;
    layer.data.accumulator = 0.02f;
    layer.Frame(0.01f);
    EXPECT_EQ(layer.Count(c_single_black), 200u) << "the old accumulator is dropped";
    layer.Frame(0.02f);
    EXPECT_EQ(layer.Count(layer.data.colour), 1u);
    EXPECT_EQ(layer.image.GetPixel(10, 5), layer.data.colour);
}

// Border and the ring inside it painted, a black pixel deeper in: the walk
// as written circles the border for ever. One step is bounded and puts the
// walker back to the centre.
TEST(PatternStaticSwirl, StepEndsWhenNothingReachableIsUnpainted) {
    const std::unique_ptr<CPattern> owner = CPatternFactory::Create(nullptr, patStaticSwirl);
    const auto* swirl = static_cast<const CPatternStaticSwirl*>(owner.get());
    CPatternData data;
    data.colour = CColour8(200, 120, 40, 255);
    data.kindState = 1;
    data.swirlPoint = CPoint(0, 0);
    data.swirlDirection = 1;
    COrvelImage image(9, 9, data.colour);
    image.SetPixel(3, 3, c_single_black);
    const COrvelImage before(image);
    swirl->Cycle(data, image);
    EXPECT_EQ(image, before);
    EXPECT_EQ(data.swirlPoint, CPoint(4, 4));
    EXPECT_EQ(data.swirlDirection, 0u);
    // The next step walks from the centre upwards and finds (4, 2) when it
    // is unpainted.
    image.SetPixel(4, 2, CColour8(90, 50, 10, 255));
    swirl->Cycle(data, image);
    EXPECT_EQ(image.GetPixel(4, 2), data.colour);
}

// Frost changes pixels the walker has painted: frames go on and end.
TEST(PatternStaticSwirl, FrostedPictureKeepsDrawing) {
    CSingleColourLayer layer(patStaticSwirl, 16, 12);
    layer.data.frost = 0.6f;
    for (int i = 0; i < 120; ++i) {
        layer.Frame(0.1f);
    }
    EXPECT_GT(layer.image.GetSize() - layer.Count(c_single_black), 0u);
}

// At p = 0 the wave peaks at W/4 (factor 1) and is lowest at 3W/4 (0); every
// row of a column is the same.
TEST(PatternSinus, PeakAtAQuarterOfTheWidth) {
    CPatternKindFrame frame(patSinus);
    frame.data.colour = CColour8(200, 100, 50, 255);
    frame.SetPhase(0.0);
    frame.Render(8, 3);
    for (unsigned y = 0; y < 3; ++y) {
        EXPECT_EQ(frame.image.GetPixel(2, y), CColour8(200, 100, 50, 255));
        EXPECT_EQ(frame.image.GetPixel(6, y), c_single_black);
        EXPECT_EQ(frame.image.GetPixel(0, y), frame.image.GetPixel(0u, 0u));
    }
    EXPECT_EQ(frame.image.GetPixel(0u, 0u), CColour8(100, 50, 25, 255));
    // A quarter cycle later the peak has moved a quarter width to the right.
    frame.SetPhase(0.25);
    frame.Render(8, 3);
    EXPECT_EQ(frame.image.GetPixel(4, 1), CColour8(200, 100, 50, 255));
}

TEST(PatternCheckerboard, CellFromWidthAndAmount) {
    EXPECT_EQ(CPatternCheckerboard::Cell(10, 1.0f), 1u);
    EXPECT_EQ(CPatternCheckerboard::Cell(10, 0.0f), 5u);
    EXPECT_EQ(CPatternCheckerboard::Cell(10, 0.5f), 3u);
    EXPECT_EQ(CPatternCheckerboard::Cell(2, 0.0f), 1u);
    // W - 2 wraps: one cell far larger than the picture, with no overflow.
    EXPECT_GT(CPatternCheckerboard::Cell(1, 0.0f), 1u << 30);
    EXPECT_GT(CPatternCheckerboard::Cell(0, 0.0f), 1u << 30);
    EXPECT_EQ(CPatternCheckerboard::Cell(10, 7.0f), 1u);
    EXPECT_EQ(CPatternCheckerboard::Cell(10, std::numeric_limits<float>::quiet_NaN()), 5u);
}

// Size 0 cross-fades over each whole half, size 1 swaps hard at each half's
// start. A is the set of (0, 0), B its neighbour.
TEST(PatternCheckerboard, CrossFadeAndHardSwap) {
    const CColour8 colour(200, 100, 40, 255);
    const auto towardsBlack = [&](float f) { return colour.Interpolate(c_single_black, f); };
    const struct {
        float size;
        double phase;
        CColour8 a, b;
    } cases[] = {
        {0.0f, 0.0, colour, c_single_black},
        {0.0f, 0.25, towardsBlack(0.5f), towardsBlack(0.5f)},
        {0.0f, 0.375, towardsBlack(0.75f), towardsBlack(0.25f)},
        {0.0f, 0.75, towardsBlack(0.5f), towardsBlack(0.5f)},
        {0.0f, 0.625, towardsBlack(0.75f), towardsBlack(0.25f)},
        {1.0f, 0.01, c_single_black, colour},
        {1.0f, 0.49, c_single_black, colour},
        {1.0f, 0.51, colour, c_single_black},
        // Half of each half fading, then holding.
        {0.5f, 0.45, c_single_black, colour},
        {0.5f, 0.95, colour, c_single_black},
    };
    for (const auto& c : cases) {
        CPatternKindFrame frame(patCheckerboard);
        frame.data.colour = colour;
        frame.data.size = c.size;
        frame.data.amount = 1.0f;
        frame.SetPhase(c.phase);
        frame.Render(10, 4);
        SCOPED_TRACE(testing::Message() << "size " << c.size << " phase " << c.phase);
        EXPECT_EQ(frame.image.GetPixel(0, 0), c.a);
        EXPECT_EQ(frame.image.GetPixel(1, 1), c.a);
        EXPECT_EQ(frame.image.GetPixel(1, 0), c.b);
        EXPECT_EQ(frame.image.GetPixel(0, 3), c.b);
    }
}

TEST(PatternCheckerboard, OnePixelWideIsOneCell) {
    CPatternKindFrame frame(patCheckerboard);
    frame.SetPhase(0.0);
    frame.Render(1, 9);
    EXPECT_EQ(frame.CountOther(frame.data.colour), 0u);
}

} // namespace
