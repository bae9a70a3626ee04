#include "engine/core/PatternTestSupport.h"
#include "engine/input/AudioInManager.h"
#include "engine/matrix/patterns/PatternEqualizer.h"
#include "engine/matrix/patterns/PatternKindTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// The equalizer and the matrix rain: bars and drops in columns.
namespace {

const CColour8 c_column_black(0, 0, 0, 255);
const CColour8 c_column_white(255, 255, 255, 255);

// A kind drawn frame after frame into one picture, as a layer draws it.
class CColumnLayer {
public:
    CColumnLayer(std::unique_ptr<CPattern> made, unsigned width, unsigned height)
        : pattern(std::move(made)), image(width, height, c_column_black) {
        data.zoom = 0.5f;
        data.intensity = 1.0f;
        data.colour = c_column_white;
        data.duration = 1.0;
        data.delta = 0.025f;
    }
    CColumnLayer(TPatternType type, unsigned width, unsigned height)
        : CColumnLayer(CPatternFactory::Create(nullptr, type), width, height) {}
    void Frame() {
        pattern->Render(data, image);
        data.lastType = pattern->GetType();
    }
    void Set(const char* label, const CArg& value) { pattern->GetItem(std::string(label))->SetValue(value); }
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

TEST(PatternEqualizerKind, RandomBarsJumpAtACycleStartAndSinkHalfARow) {
    CColumnLayer layer(patEqualizer, 6, 10);
    layer.Set("Grayscale", CArg(false));
    // The previous phase above this one: a new cycle, new bars.
    layer.data.accumulator = 1.0f;
    layer.data.elapsed = 0.0;
    std::srand(77);
    std::vector<float> expected;
    for (int i = 0; i < 6; ++i) {
        expected.push_back(static_cast<float>(static_cast<unsigned>(std::rand()) % 10u));
    }
    std::srand(77);
    layer.Frame();
    EXPECT_EQ(layer.data.levels, expected);
    EXPECT_EQ(layer.data.accumulator, 0.0f);
    // Within the cycle (the kind's own 0.3 s, not the layer's duration) every
    // bar sinks by half a row until it lies at or below 8.5.
    for (int frame = 1; frame <= 25; ++frame) {
        layer.data.elapsed = 0.01 * frame;
        layer.Frame();
        for (unsigned x = 0; x < 6; ++x) {
            const float want = std::max(
                expected[x], std::min(expected[x] + 0.5f * static_cast<float>(frame), std::max(expected[x], 8.5f)));
            EXPECT_EQ(layer.data.levels[x], want) << x << " frame " << frame;
            EXPECT_NE(layer.image.GetPixel(x, 9u), c_column_black) << "the bottom row stays lit";
        }
    }
    // The phase falling back starts the next cycle.
    layer.data.elapsed = 0.0;
    std::srand(3);
    const float next = static_cast<float>(static_cast<unsigned>(std::rand()) % 10u);
    std::srand(3);
    layer.Frame();
    EXPECT_EQ(layer.data.levels[0], next);
}

TEST(PatternEqualizerKind, BarColoursFollowTheRowsInBothSchemes) {
    const CColour8 layerColour(200, 100, 50, 255);
    struct {
        bool gray;
        CColour8 top;
        CColour8 middle;
        CColour8 low;
    } cases[] = {
        {false, CColour8(255, 0, 0, 255), CColour8(255, 128, 0, 255), CColour8(0, 255, 0, 255)},
        {true, layerColour, layerColour.Dim(0.4f), layerColour.Dim(0.7f)},
    };
    for (const auto& c : cases) {
        CColumnLayer layer(patEqualizer, 3, 10);
        layer.Set("Grayscale", CArg(c.gray));
        layer.data.colour = layerColour;
        // Half a row above the top: the sinking step brings the bar to row 0.
        layer.data.levels = {-0.5f, -0.5f, 4.0f};
        layer.data.intensity = 0.3f;
        layer.Frame();
        for (unsigned y = 0; y < 10; ++y) {
            const CColour8 want = y < 3 ? c.top : (y < 5 ? c.middle : c.low);
            EXPECT_EQ(layer.image.GetPixel(0u, y), want) << c.gray << " row " << y << " (no intensity applied)";
            EXPECT_EQ(layer.image.GetPixel(2u, y), y >= 4.5f ? want : c_column_black) << c.gray << " row " << y;
        }
    }
}

TEST(PatternEqualizerKind, LevelsFollowTheWidthAndAnEmptyPictureDrawsNothing) {
    CColumnLayer layer(patEqualizer, 5, 4);
    layer.Frame();
    EXPECT_EQ(layer.data.levels.size(), 5u);
    layer.image = COrvelImage(7, 0, c_column_black);
    layer.data.accumulator = 1.0f;
    layer.Frame();
    EXPECT_EQ(layer.data.levels.size(), 7u);
}

TEST(PatternAudioSpectrum, ColumnsAverageTheirBinsAndLaterColumnsStay) {
    std::vector<float> bins(CAudioInManager::c_spectrum_bins, 0.0f);
    // 11 columns take 3 bins each: column 1 averages |20 · 0.0625| with two
    // silent bins to 0.42 of the height.
    bins[4] = 0.0625f;
    bins[6] = -0.05f;
    COrvelImage image(11, 10, CColour8(9, 9, 9, 255));
    CAudioInManager::DrawSpectrum(bins.data(), image);
    auto lit = [&](unsigned x) {
        unsigned n = 0;
        for (unsigned y = 0; y < 10; ++y) {
            n += image.GetPixel(x, y) == c_column_white ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(lit(0), 0u);
    EXPECT_EQ(lit(1), 4u);
    // |20 · −0.05| / 3 = 0.33: three rows, from the bottom.
    EXPECT_EQ(lit(2), 3u);
    EXPECT_EQ(image.GetPixel(2u, 9u), c_column_white);
    EXPECT_EQ(image.GetPixel(2u, 6u), c_column_black);
    // Wider than 33: one bin per column, columns from 33 untouched.
    COrvelImage wide(40, 10, CColour8(9, 9, 9, 255));
    bins.assign(CAudioInManager::c_spectrum_bins, 1.0f);
    CAudioInManager::DrawSpectrum(bins.data(), wide);
    EXPECT_EQ(wide.GetPixel(32u, 0u), c_column_white);
    EXPECT_EQ(wide.GetPixel(33u, 5u), CColour8(9, 9, 9, 255));
}

class PatternEqualizerSpectrum : public PatternTest {};

TEST_F(PatternEqualizerSpectrum, TopPixelFullColourBodyDimmedLaterColumnsKept) {
    CPatternPage* page = PageWith({patEqualizer});
    CAudioInManager* audio = m_engine->GetAudioInManager();
    ASSERT_NE(audio, nullptr);
    for (unsigned bin = 0; bin < CAudioInManager::c_spectrum_bins; ++bin) {
        audio->SetSpectrumBin(bin, 0.03125f);
    }
    auto* pattern = dynamic_cast<CPatternEqualizer*>(page->GetItem(0));
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->GetAudioInManager(), audio);
    pattern->GetItem(std::string("Random"))->SetValue(CArg(false));
    CPatternData data;
    data.zoom = 0.5f;
    data.intensity = 1.0f;
    const CColour8 colour(100, 200, 250, 255);
    data.colour = colour;
    const CColour8 kept(1, 2, 3, 255);
    COrvelImage image(36, 10, kept);
    pattern->Render(data, image);
    // |20 · 0.03125| = 0.625: six rows lit from row 4.
    const float factors[] = {1.0f, 0.2f, 0.3f, 0.4f, 0.7f, 0.7f};
    for (unsigned x : {0u, 17u, 32u}) {
        for (unsigned y = 0; y < 4; ++y) {
            EXPECT_EQ(image.GetPixel(x, y), c_column_black) << x << "," << y;
        }
        for (unsigned y = 4; y < 10; ++y) {
            EXPECT_EQ(image.GetPixel(x, y), colour.Dim(factors[y - 4])) << x << "," << y;
        }
    }
    for (unsigned y = 0; y < 10; ++y) {
        EXPECT_EQ(image.GetPixel(33u, y), kept);
        EXPECT_EQ(image.GetPixel(35u, y), kept);
    }
}

// --- matrix rain ---

TEST(PatternMatrixKind, ThicknessZeroMovesOneHeadWithAFadingTrail) {
    CColumnLayer layer(patMatrix, 1, 8);
    // One column that never starts a drop by chance is not possible (k = 2
    // at most for a width of 1), so the drop is placed by hand.
    layer.data.amount = 0.0f;
    layer.data.size = 0.0f;
    layer.Frame();
    ASSERT_TRUE(layer.data.scratch);
    for (unsigned y = 0; y < 8; ++y) {
        layer.data.scratch->SetPixel(0u, y, c_column_black);
    }
    layer.data.scratch->SetPixel(0u, 0u, c_column_white);
    // Steps happen when floor(8 · phase) changes: phase 1/8 is row 1.
    layer.data.accumulator = 0.0f;
    layer.data.elapsed = 1.0 / 8.0 + 1e-6;
    std::srand(1);
    const bool newDrop = static_cast<unsigned>(std::rand()) % 2u == 0;
    std::srand(1);
    layer.Frame();
    // The head moved down one row and the old head became trail: fade is 1
    // at size 0, capped at 0.99.
    EXPECT_EQ(layer.data.scratch->GetPixel(0u, 1u), c_column_white);
    EXPECT_EQ(layer.data.scratch->GetPixel(0u, 2u), c_column_black);
    EXPECT_EQ(layer.data.scratch->GetPixel(0u, 0u),
              newDrop ? c_column_white : c_column_white.Interpolate(c_column_black, 1.0f - 0.99f));
    // Frames without a step fade the trail but leave the head.
    layer.data.size = 1.0f;
    layer.data.scratch->SetPixel(0u, 0u, CColour8(200, 200, 200, 255));
    layer.Frame();
    EXPECT_EQ(layer.data.scratch->GetPixel(0u, 0u), CColour8(100, 100, 100, 255));
    EXPECT_EQ(layer.data.scratch->GetPixel(0u, 1u), c_column_white);
    EXPECT_EQ(layer.image, *layer.data.scratch);
}

TEST(PatternMatrixKind, AmountOneOnTwoColumnsStartsDropsOnAboutHalfTheSteps) {
    for (const bool overlap : {true, false}) {
        CColumnLayer layer(patMatrix, 2, 40);
        layer.Set("Overlap", CArg(overlap));
        layer.data.amount = 1.0f;
        std::srand(11);
        unsigned starts = 0;
        unsigned steps = 0;
        for (int frame = 0; frame < 400; ++frame) {
            layer.data.elapsed = std::fmod(frame / 40.0, 1.0);
            const float before = layer.data.accumulator;
            // Whether each column holds a head before the step.
            bool head[2] = {false, false};
            for (unsigned x = 0; x < 2 && layer.data.scratch; ++x) {
                for (unsigned y = 0; y < 40; ++y) {
                    head[x] = head[x] || layer.data.scratch->GetPixel(x, y) == c_column_white;
                }
            }
            layer.Frame();
            if (layer.data.accumulator == before) {
                continue;
            }
            ++steps;
            for (unsigned x = 0; x < 2; ++x) {
                // A drop in the top row is new: the old ones moved down.
                if (layer.data.scratch->GetPixel(x, 0u) == c_column_white) {
                    ++starts;
                    EXPECT_TRUE(overlap || !head[x] || layer.data.scratch->GetPixel(x, 39u) == c_column_white)
                        << "no new drop beside a head without overlap";
                }
            }
        }
        ASSERT_GT(steps, 300u);
        if (overlap) {
            // k = 2: each column on about half the steps.
            EXPECT_NEAR(static_cast<double>(starts) / (2.0 * steps), 0.5, 0.1);
        } else {
            EXPECT_LT(static_cast<double>(starts) / (2.0 * steps), 0.2);
        }
    }
}

TEST(PatternMatrixKind, AColourChangeTurnsHeadsIntoTrail) {
    CColumnLayer layer(patMatrix, 1, 6);
    layer.data.size = 1.0f;
    layer.Frame();
    for (unsigned y = 0; y < 6; ++y) {
        layer.data.scratch->SetPixel(0u, y, c_column_black);
    }
    layer.data.scratch->SetPixel(0u, 2u, c_column_white);
    const CColour8 red(255, 0, 0, 255);
    layer.data.colour = red;
    // The frame of the change still knows white as the head colour.
    layer.Frame();
    EXPECT_EQ(layer.data.scratch->GetPixel(0u, 2u), CColour8(255, 255, 255, 255));
    EXPECT_EQ(layer.data.fireKeys[0], red);
    // Same row, no step: the old white head is no head any more and fades.
    layer.Frame();
    EXPECT_EQ(layer.data.scratch->GetPixel(0u, 2u), CColour8(127, 127, 127, 255));
}

TEST(PatternMatrixKind, ScratchIsRebuiltForAnotherSizeOrAfterAPicture) {
    CColumnLayer layer(patMatrix, 4, 4);
    layer.data.loadedPath = "picture.png";
    layer.data.scratch = std::make_unique<COrvelImage>(4, 4, c_column_white);
    layer.Frame();
    EXPECT_TRUE(layer.data.loadedPath.empty());
    EXPECT_EQ(layer.data.scratch->GetWidth(), 4u);
    EXPECT_LE(layer.Count(c_column_white), 4u) << "the picture is gone, at most new drops";
    layer.image = COrvelImage(9, 3, c_column_black);
    layer.Frame();
    EXPECT_EQ(layer.data.scratch->GetWidth(), 9u);
    EXPECT_EQ(layer.data.scratch->GetHeight(), 3u);
}

} // namespace
