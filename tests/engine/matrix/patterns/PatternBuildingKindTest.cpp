#include "PatternKindTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Twinkle, fire and confetti build their picture over frames from the C
// library's generator. They are checked on bounds and invariants under a
// fixed seed, and on the documented order of draws where it decides which
// pixel lights.
namespace {

const CColour8 c_building_black(0, 0, 0, 255);
const CColour8 c_building_white(255, 255, 255, 255);

// A kind drawn frame after frame on one picture, as a layer does.
class CBuildingLayer {
public:
    CBuildingLayer(TPatternType type, unsigned width, unsigned height)
        : pattern(CPatternFactory::Create(nullptr, type)), image(width, height, c_building_black) {
        data.zoom = 0.5f;
        data.intensity = 1.0f;
        data.colour = c_building_white;
        data.duration = 1.0;
        data.delta = 0.025f;
    }
    void Frame() {
        pattern->Render(data, image);
        data.lastType = pattern->GetType();
    }
    // Confetti's pieces white instead of random.
    void SetWhite() { pattern->GetItem(std::string("Random colour"))->SetValue(CArg(false)); }
    void Resize(unsigned width, unsigned height) { image = COrvelImage(width, height, c_building_black); }
    unsigned Count(const CColour8& colour) const {
        unsigned n = 0;
        for (unsigned i = 0; i < image.GetSize(); ++i) {
            n += image.GetPixel(i) == colour ? 1 : 0;
        }
        return n;
    }
    std::set<std::pair<unsigned, unsigned>> Lit() const {
        std::set<std::pair<unsigned, unsigned>> lit;
        for (unsigned y = 0; y < image.GetHeight(); ++y) {
            for (unsigned x = 0; x < image.GetWidth(); ++x) {
                if (image.GetPixel(x, y) != c_building_black) {
                    lit.insert({x, y});
                }
            }
        }
        return lit;
    }

    std::unique_ptr<CPattern> pattern;
    CPatternData data;
    COrvelImage image;
};

// The next n numbers of the generator after srand(seed).
std::vector<int> BuildingDraws(unsigned seed, int n) {
    std::srand(seed);
    std::vector<int> draws(n);
    for (int& d : draws) {
        d = std::rand();
    }
    std::srand(seed);
    return draws;
}

// A video source left in scratch by another kind.
class CBuildingVideoScratch : public COrvelImage {
public:
    int GetContentType() const override { return 2; }
};

TEST(PatternTwinkle, AmountZeroNeverLightsOnTwentyByTen) {
    std::srand(11);
    CBuildingLayer layer(patTwinkle, 20, 10);
    for (int i = 0; i < 300; ++i) {
        layer.Frame();
        ASSERT_EQ(layer.Count(c_building_black), 200u) << i;
    }
}

// Amount 1: at most 9 new sparkles a frame (200 · 99 div 2000); at size 1 a
// sparkle halves each frame, at size 0 it never fades.
TEST(PatternTwinkle, SparklesPerFrameAndFading) {
    std::srand(12);
    CBuildingLayer halving(patTwinkle, 20, 10);
    halving.data.amount = 1.0f;
    halving.data.size = 1.0f;
    unsigned most = 0;
    for (int i = 0; i < 300; ++i) {
        const COrvelImage before(halving.image);
        halving.Frame();
        const unsigned fresh = halving.Count(c_building_white);
        EXPECT_LE(fresh, 9u) << i;
        most = std::max(most, fresh);
        for (unsigned p = 0; p < 200 && i > 0; ++p) {
            const CColour8 now = halving.image.GetPixel(p);
            const unsigned char half = static_cast<unsigned char>(before.GetPixel(p).GetRed() / 2);
            ASSERT_TRUE(now == c_building_white || now == CColour8(half, half, half, 255)) << i << " pixel " << p;
        }
    }
    EXPECT_GT(most, 0u);

    std::srand(12);
    CBuildingLayer keeping(patTwinkle, 20, 10);
    keeping.data.amount = 1.0f;
    keeping.data.size = 0.0f;
    unsigned lit = 0;
    for (int i = 0; i < 100; ++i) {
        keeping.Frame();
        EXPECT_EQ(keeping.Count(c_building_white) + keeping.Count(c_building_black), 200u);
        EXPECT_GE(keeping.Count(c_building_white), lit);
        lit = keeping.Count(c_building_white);
    }
    EXPECT_GT(lit, 20u);
}

// One draw for the count, then y and x for each sparkle.
TEST(PatternTwinkle, DrawOrderDecidesThePixels) {
    const std::vector<int> draws = BuildingDraws(21, 400);
    CBuildingLayer layer(patTwinkle, 50, 40);
    layer.data.amount = 1.0f;
    // W·H·(r mod 100) div 2000 = r mod 100 sparkles.
    layer.Frame();
    std::set<std::pair<unsigned, unsigned>> expected;
    for (int i = 0; i < draws[0] % 100; ++i) {
        expected.insert({static_cast<unsigned>(draws[2 + 2 * i]) % 50u, static_cast<unsigned>(draws[1 + 2 * i]) % 40u});
    }
    EXPECT_EQ(layer.Lit(), expected);
}

TEST(PatternTwinkle, RestartsOnSizeChangeOrAfterTheImageKindButNotOnColour) {
    std::srand(5);
    CBuildingLayer layer(patTwinkle, 20, 10);
    layer.data.amount = 1.0f;
    for (int i = 0; i < 50; ++i) {
        layer.Frame();
    }
    const unsigned lit = static_cast<unsigned>(layer.Lit().size());
    ASSERT_GT(lit, 20u);
    // A colour change keeps the old sparkles.
    layer.data.colour = CColour8(255, 0, 0, 255);
    layer.Frame();
    EXPECT_GE(layer.Lit().size(), lit);
    EXPECT_EQ(layer.data.fireKeys[0], c_building_white) << "the colour it started with";
    // The image kind loaded a file into scratch: start again from black.
    layer.data.loadedPath = "picture.png";
    layer.Frame();
    EXPECT_LE(layer.Lit().size(), 9u);
    EXPECT_TRUE(layer.data.loadedPath.empty());
    EXPECT_EQ(layer.data.fireKeys[0], CColour8(255, 0, 0, 255));
    for (int i = 0; i < 50; ++i) {
        layer.Frame();
    }
    layer.Resize(10, 20);
    layer.Frame();
    EXPECT_LE(layer.Lit().size(), 9u);
    EXPECT_EQ(layer.data.scratch->GetWidth(), 10u);
}

TEST(PatternTwinkle, VideoScratchIsReplaced) {
    CBuildingLayer layer(patTwinkle, 8, 8);
    layer.data.scratch = std::make_unique<CBuildingVideoScratch>();
    layer.data.scratch->Resize(8, 8, true);
    const COrvelImage* video = layer.data.scratch.get();
    layer.Frame();
    ASSERT_NE(layer.data.scratch, nullptr);
    EXPECT_NE(layer.data.scratch.get(), video);
    EXPECT_EQ(layer.data.scratch->GetContentType(), 0);
}

TEST(PatternTwinkle, IntensityDimsTheShownPictureOnly) {
    std::srand(8);
    CBuildingLayer layer(patTwinkle, 20, 10);
    layer.data.amount = 1.0f;
    layer.data.intensity = 0.5f;
    for (int i = 0; i < 20; ++i) {
        layer.Frame();
    }
    COrvelImage shown(*layer.data.scratch);
    shown.Dim(0.5f);
    EXPECT_EQ(layer.image, shown);
}

TEST(PatternFire, PaletteWithTheStandardKeys) {
    CBuildingLayer layer(patFire, 6, 4);
    layer.Frame();
    const auto& palette = layer.data.firePalette;
    for (unsigned e = 0; e <= 34; ++e) {
        EXPECT_EQ(palette[e], c_building_black) << e;
    }
    EXPECT_EQ(palette[35], CColour8(7, 0, 0, 255));
    EXPECT_EQ(palette[50], CColour8(116, 0, 0, 255));
    EXPECT_EQ(palette[69], CColour8(254, 0, 0, 255));
    for (unsigned e = 36; e <= 69; ++e) {
        EXPECT_GT(palette[e].GetRed(), palette[e - 1].GetRed()) << e;
    }
    for (unsigned e = 70; e <= 84; ++e) {
        EXPECT_EQ(palette[e], CColour8(static_cast<unsigned char>(3 * e + 2), 0, 0, 255)) << e;
    }
    for (unsigned m = 0; m <= 84; ++m) {
        const auto v = static_cast<unsigned char>(3 * m + 2);
        EXPECT_EQ(palette[85 + m], CColour8(255, v, 0, 255)) << m;
        EXPECT_EQ(palette[170 + m], CColour8(255, 255, v, 255)) << m;
    }
    EXPECT_EQ(palette[255], c_building_black);
    EXPECT_EQ(layer.data.fireKeys[3], c_building_white);
}

// Size 1: each frame moves a pixel 100/256 of the way from last frame's
// colour to its heat's palette colour; image row y shows heat row 3 + H - 1 - y.
TEST(PatternFire, SizeOneMovesEachPixelPartOfTheWay) {
    std::srand(3);
    CBuildingLayer layer(patFire, 12, 5);
    layer.data.size = 1.0f;
    for (int i = 0; i < 30; ++i) {
        layer.Frame();
    }
    layer.image.Fill(CColour8(200, 100, 60, 255), false);
    layer.Frame();
    unsigned moved = 0;
    for (unsigned y = 0; y < 5; ++y) {
        for (unsigned x = 0; x < 12; ++x) {
            const CColour8 target = layer.data.firePalette[layer.data.heat[(3 + 4 - y) * 12 + x]];
            const auto towards = [](int from, int to) {
                return static_cast<unsigned char>(from + (to - from) * 100 / 256.0);
            };
            const CColour8 got = layer.image.GetPixel(x, y);
            // Within one unit of the exact fraction: the rule divides the
            // sum, not the step.
            EXPECT_NEAR(got.GetRed(), towards(200, target.GetRed()), 1) << x << "," << y;
            EXPECT_NEAR(got.GetGreen(), towards(100, target.GetGreen()), 1) << x << "," << y;
            EXPECT_NEAR(got.GetBlue(), towards(60, target.GetBlue()), 1) << x << "," << y;
            moved += target.GetRed() != 200 ? 1 : 0;
        }
    }
    EXPECT_GT(moved, 0u);
}

// One row: R = 4, and the shown row 3 becomes (twice itself + row 1 (0) +
// the four horizontal neighbours in the source row) div 7 away from the
// edges, where the flat buffer's neighbours are still the source row's.
TEST(PatternFire, OneRowFollowsTheSourceRow) {
    std::srand(4);
    CBuildingLayer layer(patFire, 40, 1);
    layer.Frame();
    EXPECT_EQ(layer.data.kindState, 4);
    unsigned hot = 0;
    for (int i = 0; i < 40; ++i) {
        const std::vector<uint8_t> before(layer.data.heat.get(), layer.data.heat.get() + 4 * 40);
        layer.Frame();
        const uint8_t* heat = layer.data.heat.get();
        for (unsigned j = 2; j + 2 < 40; ++j) {
            const unsigned sum =
                2u * before[3 * 40 + j] + heat[80 + j - 2] + heat[80 + j - 1] + heat[80 + j + 1] + heat[80 + j + 2];
            ASSERT_EQ(heat[120 + j], sum / 7) << i << " column " << j;
            hot += heat[120 + j] > 0 ? 1 : 0;
        }
        for (unsigned j = 0; j < 80; ++j) {
            ASSERT_EQ(heat[j], 0) << "rows 0 and 1 stay cold";
        }
        for (unsigned j = 0; j < 40; ++j) {
            ASSERT_TRUE(heat[80 + j] == 0 || heat[80 + j] == 254);
        }
    }
    EXPECT_GT(hot, 0u);
}

TEST(PatternFire, RebuildsOnSizeOrKindChange) {
    std::srand(6);
    CBuildingLayer layer(patFire, 10, 6);
    layer.data.scratch = std::make_unique<COrvelImage>(4, 4, c_building_white);
    layer.data.loadedPath = "picture.png";
    layer.Frame();
    EXPECT_EQ(layer.data.scratch, nullptr);
    EXPECT_TRUE(layer.data.loadedPath.empty());
    EXPECT_EQ(layer.data.kindState, 9);
    const uint8_t* first = layer.data.heat.get();
    layer.Frame();
    EXPECT_EQ(layer.data.heat.get(), first) << "a steady frame keeps its heat";
    layer.Resize(7, 3);
    layer.Frame();
    EXPECT_EQ(layer.data.heatWidth, 7u);
    EXPECT_EQ(layer.data.heatHeight, 3u);
    EXPECT_EQ(layer.data.kindState, 6);
    // Another kind drew the layer and kept its own state in kindState.
    for (int i = 0; i < 20; ++i) {
        layer.Frame();
    }
    layer.data.lastType = patStaticSwirl;
    layer.data.kindState = 1;
    layer.pattern->Render(layer.data, layer.image);
    EXPECT_EQ(layer.data.kindState, 6);
    for (unsigned i = 3 * 7; i < 6 * 7; ++i) {
        EXPECT_LE(layer.data.heat[i], 254);
    }
}

TEST(PatternConfetti, FirstBurstAfterOneFrameWithOnePieceAtAmountZero) {
    const std::vector<int> draws = BuildingDraws(31, 20);
    CBuildingLayer layer(patConfetti, 30, 20);
    layer.SetWhite();
    layer.Frame();
    EXPECT_TRUE(layer.Lit().empty());
    EXPECT_LT(layer.data.accumulator, 0.0f);
    layer.Frame();
    // Draws: next burst, count, then y and x of the one piece, its angle.
    EXPECT_NEAR(layer.data.accumulator, static_cast<float>(draws[0] % 100) / 100.0f - 0.025f, 1e-6f);
    const unsigned y = static_cast<unsigned>(draws[2]) % 20u;
    const unsigned x = static_cast<unsigned>(draws[3]) % 30u;
    const auto lit = layer.Lit();
    ASSERT_FALSE(lit.empty());
    EXPECT_TRUE(lit.count({x, y})) << x << "," << y;
    // One line of length 0.2 · 20 = 4 from there.
    for (const auto& [px, py] : lit) {
        EXPECT_LE(std::abs(static_cast<int>(px) - static_cast<int>(x)), 4);
        EXPECT_LE(std::abs(static_cast<int>(py) - static_cast<int>(y)), 4);
    }
    EXPECT_EQ(std::rand(), draws[5]) << "five draws for a burst of one white piece";
}

// Amount 1: up to 10 · (W·H div 100) + 1 pieces, as many as the count draw
// says; three draws each for white pieces.
TEST(PatternConfetti, PieceCountAtAmountOne) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        const std::vector<int> draws = BuildingDraws(seed, 400);
        CBuildingLayer layer(patConfetti, 30, 20);
        layer.SetWhite();
        layer.data.amount = 1.0f;
        layer.data.accumulator = -1.0f;
        layer.Frame();
        const unsigned count = static_cast<unsigned>(draws[1]) % 11u * 6u + 1u;
        EXPECT_LE(count, 61u);
        EXPECT_EQ(std::rand(), draws[2 + 3 * count]) << seed;
    }
}

TEST(PatternConfetti, TinyPicturesGetPiecesOfLengthOne) {
    std::srand(9);
    CBuildingLayer layer(patConfetti, 4, 9);
    layer.SetWhite();
    for (int i = 0; i < 50; ++i) {
        layer.image.Fill(c_building_black, false);
        layer.data.accumulator = -1.0f;
        layer.Frame();
        const auto lit = layer.Lit();
        ASSERT_GE(lit.size(), 1u);
        ASSERT_LE(lit.size(), 2u);
        const auto a = *lit.begin();
        const auto b = *lit.rbegin();
        EXPECT_LE(std::abs(static_cast<int>(a.first) - static_cast<int>(b.first)), 1);
        EXPECT_LE(std::abs(static_cast<int>(a.second) - static_cast<int>(b.second)), 1);
    }
}

// "Random colour": four draws of CColour8::GetRandom between the position
// and the angle, masked by the layer colour; off, white masked by it.
TEST(PatternConfetti, PieceColours) {
    const std::vector<int> draws = BuildingDraws(41, 20);
    CBuildingLayer layer(patConfetti, 30, 20);
    layer.data.colour = CColour8(200, 160, 90, 255);
    layer.data.accumulator = -1.0f;
    layer.Frame();
    const unsigned y = static_cast<unsigned>(draws[2]) % 20u;
    const unsigned x = static_cast<unsigned>(draws[3]) % 30u;
    std::srand(41);
    for (int i = 0; i < 4; ++i) {
        std::rand();
    }
    CColour8 expected;
    expected.GetRandom();
    expected.Mask(layer.data.colour);
    EXPECT_EQ(layer.image.GetPixel(x, y), expected);

    CBuildingLayer white(patConfetti, 30, 20);
    white.SetWhite();
    white.data.colour = CColour8(200, 160, 90, 255);
    white.data.intensity = 0.5f;
    white.data.accumulator = -1.0f;
    white.Frame();
    for (const auto& [px, py] : white.Lit()) {
        EXPECT_EQ(white.image.GetPixel(px, py), CColour8(100, 80, 45, 255));
    }
}

TEST(PatternConfetti, OlderPiecesFade) {
    const struct {
        float size;
        unsigned char expected;
    } cases[] = {{0.0f, 198}, {1.0f, 100}, {-4.0f, 198}, {9.0f, 100}};
    for (const auto& c : cases) {
        CBuildingLayer layer(patConfetti, 6, 6);
        layer.image.Fill(CColour8(200, 200, 200, 255), false);
        layer.data.size = c.size;
        layer.data.accumulator = 1.0f;
        layer.Frame();
        EXPECT_EQ(layer.image.GetPixel(2, 2), CColour8(c.expected, c.expected, c.expected, 255)) << c.size;
    }
}

// Values the layer never sends and degenerate pictures: frames end, the
// picture keeps its size, nothing outside the picture or the heat rows is
// read or written (the sanitizers watch).
TEST(PatternBuildingKinds, BadInputsStayInBounds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float amount, size, delta;
    } inputs[] = {{nan, nan, nan},    {-1.0f, -1.0f, -1.0f}, {2.0f, 2.0f, 1e9f},
                  {1e9f, -1e9f, inf}, {1.0f, 0.0f, 0.025f},  {0.0f, 1.0f, 5.0f}};
    const unsigned sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {2, 2}, {1, 40}, {40, 1}};
    const TPatternType kinds[] = {patStaticFill,   patStaticStreak, patStaticSwirl, patSinus,
                                  patCheckerboard, patTwinkle,      patFire,        patConfetti};
    std::srand(17);
    for (TPatternType type : kinds) {
        CBuildingLayer layer(type, 1, 1);
        for (const auto& in : inputs) {
            for (const auto& size : sizes) {
                layer.Resize(size[0], size[1]);
                layer.data.amount = in.amount;
                layer.data.size = in.size;
                layer.data.delta = in.delta;
                for (int i = 0; i < 4; ++i) {
                    layer.data.accumulator = i == 2 ? -1.0f : layer.data.accumulator;
                    layer.data.elapsed = 0.3 * i;
                    layer.Frame();
                }
                ASSERT_EQ(layer.image.GetWidth(), size[0]) << type;
                ASSERT_EQ(layer.image.GetHeight(), size[1]) << type;
            }
        }
    }
}

} // namespace
