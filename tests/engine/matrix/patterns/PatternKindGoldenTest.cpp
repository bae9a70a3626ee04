#include "PatternKindTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The kinds drawn by these tests: the gradients (3 to 9) and rainbows (10 to
// 18), then the single-colour kinds that draw afresh every frame.
constexpr unsigned c_golden_first = patGradientRadial;
constexpr unsigned c_golden_last = patRainbowBlinds;
const TPatternType c_golden_single[] = {patStaticFill, patStaticStreak, patSinus, patCheckerboard};

std::vector<unsigned> GoldenKinds() {
    std::vector<unsigned> kinds;
    for (unsigned type = c_golden_first; type <= c_golden_last; ++type) {
        kinds.push_back(type);
    }
    kinds.insert(kinds.end(), std::begin(c_golden_single), std::end(c_golden_single));
    return kinds;
}

// The inputs of tests/data/patterns/make_patterns.py.
void GoldenInputs(CPatternKindFrame& frame, double elapsed) {
    frame.data.colour = CColour8(240, 200, 120, 255);
    frame.data.intensity = 0.8f;
    frame.data.amount = 0.35f;
    frame.data.size = 0.3f;
    frame.data.rotation = 0.1f;
    frame.data.position = CCoordinate(0.25f, -0.5f);
    frame.data.duration = 2.0;
    frame.data.elapsed = elapsed;
    if (frame.pattern->GetItem(std::string("Background")) != nullptr) {
        frame.SetParameter("Background", CArg(CColour8(20, 40, 60, 255)));
    }
    if (frame.pattern->GetItem(std::string("Bounce")) != nullptr) {
        frame.SetParameter("Bounce", CArg(true));
    }
    // The pipeline turns the checkerboard after drawing; the pictures are
    // the drawing alone.
    if (frame.pattern->GetType() == patCheckerboard) {
        frame.data.rotation = 0.0f;
    }
}

// Each kind at two phases against the picture computed from the written
// formulas, to the unit: order of operations, float against double and
// truncation all show. Gradient Scan measures its distance by a cross
// product instead of the sine of an arc cosine and may differ by one unit.
TEST(PatternKindGolden, EachKindMatchesItsPictureFromTheFormulas) {
    for (unsigned type : GoldenKinds()) {
        for (int index = 0; index < 2; ++index) {
            SCOPED_TRACE(CBasePattern::TypeToString(static_cast<TPatternType>(type)) + " phase " +
                         std::to_string(index));
            CPatternKindFrame frame(static_cast<TPatternType>(type));
            GoldenInputs(frame, index == 0 ? 0.3 : 1.3);
            frame.Render(8, 6);
            std::istringstream golden(
                ReadTextFile(TestDataPath("patterns/" + std::to_string(type) + "_" + std::to_string(index) + ".txt")));
            const int tolerance = type == patGradientScan ? 1 : 0;
            for (unsigned y = 0; y < 6; ++y) {
                for (unsigned x = 0; x < 8; ++x) {
                    std::string word;
                    ASSERT_TRUE(golden >> word);
                    const uint32_t rgba = static_cast<uint32_t>(std::stoul(word, nullptr, 16));
                    const CColour8 expected(static_cast<unsigned char>(rgba >> 24),
                                            static_cast<unsigned char>(rgba >> 16),
                                            static_cast<unsigned char>(rgba >> 8), static_cast<unsigned char>(rgba));
                    const CColour8 drawn = frame.image.GetPixel(x, y);
                    const int differences[4] = {
                        drawn.GetRed() - expected.GetRed(), drawn.GetGreen() - expected.GetGreen(),
                        drawn.GetBlue() - expected.GetBlue(), drawn.GetAlpha() - expected.GetAlpha()};
                    for (int d : differences) {
                        EXPECT_LE(std::abs(d), tolerance)
                            << x << "," << y << " drawn " << drawn.GetStringWithAlpha() << " expected " << word;
                    }
                }
            }
        }
    }
}

// Inputs the layer never sends (it limits them) and degenerate pictures:
// every kind still writes every pixel, keeps the picture's size, reads
// nothing outside it (the sanitizers watch) and ends its frame. Counts,
// lengths and wraps stay bounded whatever the values.
TEST(PatternKindGolden, BadInputsDrawSomethingAndEndEveryFrame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float amount, size, rotation, intensity;
        double elapsed, duration;
        float x, y;
    } inputs[] = {
        {nan, nan, 0.0f, 1.0f, 0.5, 1.0, 0.0f, 0.0f},     {-1.0f, -1.0f, 0.2f, 1.0f, 0.1, 1.0, 1.0f, 1.0f},
        {2.0f, 2.0f, 0.7f, 1.0f, 0.9, 1.0, -1.0f, -1.0f}, {1e9f, 1e9f, 1e9f, 1.0f, 0.5, 1.0, 1.0f, -1.0f},
        {-inf, inf, nan, nan, 0.0, 0.0, -1.0f, 1.0f},     {1.0f, 0.0f, -inf, 2.0f, 7.0, 0.0, nan, nan},
        {1.0f, 1.0f, 0.999f, 1.0f, nan, nan, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f, 1e300, 1e-300, 1.0f, 1.0f},
    };
    const unsigned sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {4, 1}, {5, 1}, {2, 2}, {8, 6}};
    const CColour8 untouched(CPatternKindFrame::c_untouched);
    for (unsigned type = c_golden_first; type <= c_golden_last; ++type) {
        CPatternKindFrame frame(static_cast<TPatternType>(type));
        for (const auto& in : inputs) {
            for (const auto& size : sizes) {
                frame.data.amount = in.amount;
                frame.data.size = in.size;
                frame.data.rotation = in.rotation;
                frame.data.intensity = in.intensity;
                frame.data.elapsed = in.elapsed;
                frame.data.duration = in.duration;
                frame.data.position = CCoordinate(in.x, in.y);
                frame.Render(size[0], size[1]);
                ASSERT_EQ(frame.image.GetWidth(), size[0]) << type;
                ASSERT_EQ(frame.image.GetHeight(), size[1]) << type;
                for (unsigned i = 0; i < size[0] * size[1]; ++i) {
                    EXPECT_NE(frame.image.GetPixel(i), untouched) << type << " pixel " << i;
                }
            }
        }
    }
}

} // namespace
