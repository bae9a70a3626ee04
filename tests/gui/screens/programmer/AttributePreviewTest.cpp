// Level graphs, colour lists and the sector angle of the attribute previews.

#include "gui/screens/ScreenTestSupport.h"

#include "app/Arg.h"
#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "gui/screens/programmer/AttributePreview.h"
#include "gui/screens/programmer/XyPainter.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/personality/PrxPersonality.h"

#include <cmath>

namespace attribute_preview_test {

const CColour8 c_red(255, 0, 0, 255);
const CColour8 c_blue(0, 0, 255, 255);
// Images are filled with this before drawing, so a pixel the code under test leaves alone still
// equals the seed, and an untouched image compares equal to a fresh one.
const CColour8 c_seed(9, 9, 9, 9);

// Per row: whether any pixel is dimmed against the zebra. Its transparent
// stripes cannot show dimming: those rows read as expected.
std::string DimmedRows(const COrvelImage& image, const std::string& expected) {
    // The reference has the image's size and seed, so the two alphas can be compared pixel by
    // pixel.
    COrvelImage zebra(image.GetWidth(), image.GetHeight(), c_seed);
    CToolkitPages::i_glyph_man.GetZebra(zebra);
    std::string rows;
    for (unsigned y = 0; y < image.GetHeight(); ++y) {
        bool dimmed = false;
        bool visible = false;
        for (unsigned x = 0; x < image.GetWidth(); ++x) {
            dimmed = dimmed || image.GetPixel(x, y).GetAlpha() < zebra.GetPixel(x, y).GetAlpha();
            // An alpha of 0 or 1 leaves too little room for a measurable drop, so such pixels do
            // not make the row count as visible.
            visible = visible || zebra.GetPixel(x, y).GetAlpha() > 1;
        }
        // A single dimmed pixel marks the whole row 'd'. A row without visible pixels copies its
        // expected letter and so cannot fail, which means the expected string needs one letter per
        // image row.
        rows += !visible ? expected[y] : dimmed ? 'd' : '.';
    }
    return rows;
}

// It derives from the plain test class and borrows only the static glyph set-up of CScreenTest, so
// no screen fixture is built per test. The zebra and the glyph cases draw from those glyphs.
class AttributePreview : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CScreenTest::SetUpTestSuiteWithGlyphs(); }
};

// Each of the ten rows stands for a tenth of the level. Unsigned 0.25 would dim 7.5 rows and the
// half row stays lit: seven 'd', three '.'. Signed levels grow from the middle, five rows each
// way: 0.4 lights 0.4 * 5 = 2 rows just above it, -0.4 two rows just below, and 0 lights none.
TEST_F(AttributePreview, GraphDimsTheBandAboveTheLevel) {
    const struct {
        float value;
        bool is_signed;
        const char* rows;
    } cases[] = {
        {1.0f, false, ".........."},  {0.0f, false, "dddddddddd"}, {0.5f, false, "ddddd....."},
        {0.25f, false, "ddddddd..."}, {-1.0f, true, "ddddd....."}, {1.0f, true, ".....ddddd"},
        {0.0f, true, "dddddddddd"},   {0.4f, true, "ddd..ddddd"},  {-0.4f, true, "ddddd..ddd"},
    };
    for (const auto& c : cases) {
        COrvelImage image(12, 10, c_seed);
        const CColour16 colour(CColour8(0, 255, 0, 255));
        if (c.is_signed) {
            DrawGraphSigned(image, c.value, colour, false);
        } else {
            DrawGraph(image, c.value, colour, false);
        }
        ASSERT_EQ(image.GetWidth(), 12);
        ASSERT_EQ(image.GetHeight(), 10);
        EXPECT_EQ(DimmedRows(image, c.rows), c.rows) << c.value << (c.is_signed ? " signed" : "");
        // Dimming lowers alpha but keeps the colour: the bottom row holds the full green both in
        // cases where it is lit and in those where it is dimmed, such as unsigned 0.
        EXPECT_EQ(image.GetPixel(5, 9).GetGreen(), colour.GetRenderRGBCWAU().GetGreen());
    }
}

// Whether the flag changed any pixel: the text is there.
bool GraphHasText(unsigned width, float value, bool is_signed) {
    const CColour16 colour(CColour8(255, 255, 255, 255));
    COrvelImage plain(width, 40, c_seed);
    COrvelImage text(width, 40, c_seed);
    if (is_signed) {
        DrawGraphSigned(plain, value, colour, false);
        DrawGraphSigned(text, value, colour, true);
    } else {
        DrawGraph(plain, value, colour, false);
        DrawGraph(text, value, colour, true);
    }
    return !(plain == text);
}

// Widths 20 and 21 pin the limit from both sides. The height is 40 in every image, so only the
// width decides.
TEST_F(AttributePreview, GraphTextOnlyWiderThanTwentyPixels) {
    for (const bool is_signed : {false, true}) {
        EXPECT_FALSE(GraphHasText(20, 0.5f, is_signed)) << is_signed;
        EXPECT_TRUE(GraphHasText(21, 0.5f, is_signed)) << is_signed;
        EXPECT_TRUE(GraphHasText(30, 0.5f, is_signed)) << is_signed;
        EXPECT_TRUE(GraphHasText(64, 0.5f, is_signed)) << is_signed;
    }
}

TEST_F(AttributePreview, MultiColourFillSplitAndSectors) {
    COrvelImage image(10, 10, c_seed);
    DrawMultiColour(std::vector<CColour8>{}, image);
    EXPECT_EQ(image, COrvelImage(10, 10, c_seed));
    // The cast selects the overload that takes a wheel slot. A null slot draws nothing, like the
    // empty list above.
    DrawMultiColour(static_cast<const CPrxPersSlot*>(nullptr), image);
    EXPECT_EQ(image, COrvelImage(10, 10, c_seed));

    DrawMultiColour(std::vector<CColour8>{c_red}, image);
    EXPECT_EQ(image, COrvelImage(10, 10, c_red));

    // Two colours split along the diagonal from bottom left to top right. The diagonal itself
    // belongs to the first colour, so (9,0) and (0,9) are both red.
    DrawMultiColour(std::vector<CColour8>{c_red, c_blue}, image);
    for (unsigned x = 0; x < 10; ++x) {
        EXPECT_EQ(image.GetPixel(x, 0), c_red) << x;
        EXPECT_EQ(image.GetPixel(x, 9), x == 0 ? c_red : c_blue) << x;
    }

    // Four quarters, colour 0 from straight up to straight left.
    const std::vector<CColour8> four{c_red, CColour8(0, 255, 0, 255), c_blue, CColour8(1, 1, 1, 255)};
    // The sectors run counterclockwise: top left, bottom left, bottom right, top right. The
    // sampled pixels lie well inside their quarters, away from the borders.
    DrawMultiColour(four, image);
    EXPECT_EQ(image.GetPixel(2, 1), four[0]);
    EXPECT_EQ(image.GetPixel(1, 8), four[1]);
    EXPECT_EQ(image.GetPixel(8, 8), four[2]);
    EXPECT_EQ(image.GetPixel(8, 1), four[3]);
}

TEST_F(AttributePreview, SevenSectorsGiveTheLeftoverDegreesTheLastColour) {
    std::vector<CColour8> seven;
    for (unsigned char i = 0; i < 7; ++i) {
        seven.emplace_back(i * 30, 0, 0, 255);
    }
    COrvelImage image(64, 64, c_seed);
    DrawMultiColour(seven, image);
    for (unsigned y = 0; y < 64; ++y) {
        for (unsigned x = 0; x < 64; ++x) {
            const float angle = GetAngleTowardsCenter(static_cast<int>(x), static_cast<int>(y), 64, 64);
            // 360 / 7 is cut to 51 whole degrees, so seven sectors cover 357. An angle of 358
            // gives 358 / 51 = 7, one past the end, and is clamped to index 6.
            const unsigned number = std::min(static_cast<unsigned>(angle / 51.0f), 6u);
            ASSERT_EQ(image.GetPixel(x, y), seven[number]) << x << "," << y << " " << angle;
        }
    }
    // The column straight above the centre reads 360 and the last colour.
    EXPECT_FLOAT_EQ(GetAngleTowardsCenter(32, 0, 64, 64), 360.0f);
    EXPECT_EQ(image.GetPixel(32, 0), seven[6]);
}

TEST_F(AttributePreview, ColourValueDrawsItsFirstFourColours) {
    CArg value{CColour16(CColour8(255, 0, 0, 255))};
    COrvelImage image(8, 8, c_seed);
    DrawMultiColour(value, image);
    EXPECT_EQ(image.GetPixel(3, 3), CColour8(CColour16(CColour8(255, 0, 0, 255))));
    COrvelImage untouched(8, 8, c_seed);
    // A plain number holds no colours, so the image stays as it was.
    DrawMultiColour(CArg(0.5f), untouched);
    EXPECT_EQ(untouched, COrvelImage(8, 8, c_seed));
}

// The centre is (5,5) and angles grow counterclockwise from straight up. Straight up itself reads
// 360, not 0, so code that divides an angle into sectors must cope with the full 360.
TEST_F(AttributePreview, AngleTowardsCenter) {
    const struct {
        int x;
        int y;
        float angle;
    } cases[] = {{5, 0, 360.0f}, {0, 5, 90.0f}, {5, 10, 180.0f}, {10, 5, 270.0f}, {0, 0, 45.0f}, {10, 0, 315.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(GetAngleTowardsCenter(c.x, c.y, 10, 10), c.angle, 1e-4f) << c.x << "," << c.y;
    }
    // Left of straight above starts just past 0, right of it ends just below 360.
    EXPECT_LT(GetAngleTowardsCenter(6, 0, 10, 10), 360.0f);
    // One pixel to either side of straight up is about 11.3 degrees off: x = 4 reads near 11.3, x
    // = 6 near 348.7.
    EXPECT_GT(GetAngleTowardsCenter(4, 0, 10, 10), 0.0f);
}

// peFill: the on-screen form of red; peFillRaw: red as stored.
enum TPreviewExpect { peSame, peBackground, peFill, peFillRaw, peChanged };

// The outcome depends on attribute and value type together: a value the attribute cannot show
// leaves the image untouched in some cases and gives a bare background in others.
TEST_F(AttributePreview, DrawAttributeByAttributeAndValueType) {
    const CColour8 fore(250, 250, 250, 255);
    const CColour8 back(10, 20, 30, 255);
    const CColour16 red16(CColour8(255, 0, 0, 255));
    const struct {
        TAttribute attribute;
        CArg value;
        TPreviewExpect expect;
    } cases[] = {
        {atPosition, CArg(CCoordinate(0.0f, 0.0f)), peChanged},
        {atPosition, CArg(0.5f), peSame},
        {atDimmer, CArg(0.5f), peChanged},
        {atGobo1Rotation, CArg(-0.5f), peChanged},
        {atFrame, CArg(0.5f), peBackground},
        {atParked, CArg(3u), peBackground},
        {atColourRgb, CArg(red16), peFill},
        {atColourRgb, CArg(0.5f), peSame},
        {atColour1, CArg(red16), peFillRaw},
        // No wheel serves the attribute in an empty fixture type.
        {atColour2, CArg(2u), peSame},
        {atGobo1, CArg(2u), peSame},
        {atGobo2, CArg(std::string("tag")), peSame},
        {atGobo3, CArg(0.5f), peSame},
        // Wrong type, the shipped glyphs, and a glyph no page holds.
        {atShutter, CArg(0.5f), peSame},
        {atLampOff, CArg(true), peChanged},
        {atPrism, CArg(0u), peChanged},
        {atPrism, CArg(99u), peSame},
        {atMacro, CArg(0.5f), peChanged},
        {atMacro, CArg(std::string("text")), peBackground},
        {TAttribute(61), CArg(3u), peChanged},
    };
    const CPrxPersonality personality;
    for (const auto& c : cases) {
        COrvelImage image(40, 30, c_seed);
        DrawAttribute(c.attribute, c.value, fore, back, personality, image, nullptr);
        ASSERT_EQ(image.GetWidth(), 40);
        ASSERT_EQ(image.GetHeight(), 30);
        // Only attribute and type numbers are printed, so the two atPrism rows share one name in a
        // failure message.
        const std::string name = std::to_string(c.attribute) + " " + std::to_string(c.value.GetType());
        switch (c.expect) {
        case peSame:
            EXPECT_EQ(image, COrvelImage(40, 30, c_seed)) << name;
            break;
        case peBackground:
            EXPECT_EQ(image, COrvelImage(40, 30, back)) << name;
            break;
        case peFill:
            // The fill is sampled at the centre, and two opposite corners must agree with each
            // other.
            EXPECT_EQ(image.GetPixel(20, 15), red16.GetRenderRGBCWAU()) << name;
            EXPECT_EQ(image.GetPixel(0, 0), image.GetPixel(39, 29)) << name;
            break;
        case peFillRaw:
            EXPECT_EQ(image, COrvelImage(40, 30, CColour8(red16))) << name;
            break;
        case peChanged:
            EXPECT_FALSE(image == COrvelImage(40, 30, c_seed)) << name;
            break;
        }
    }
}

TEST_F(AttributePreview, TextPreviewReadsTheValue) {
    const CColour8 fore(255, 255, 255, 255);
    const CColour8 back(0, 0, 0, 255);
    const CPrxPersonality personality;
    // The rendered text alone, for comparing the preview against.
    const auto expected = [&](const std::string& text) {
        // This starts from the background colour while the preview starts from the seed, so
        // equality also proves that the preview paints its own background.
        COrvelImage image(60, 20, back);
        CArea2::RenderTextToImage(image, text, fore, "Arial", 10, CPoint(30, 10), 2, 2);
        return image;
    };
    const struct {
        CArg value;
        const char* text;
    } cases[] = {{CArg(0.5f), "50%"}, {CArg(0.25f), "25%"}, {CArg(3u), "3"}, {CArg(true), "on"}, {CArg(false), "off"}};
    for (const auto& c : cases) {
        COrvelImage image(60, 20, c_seed);
        DrawAttribute(atMacro, c.value, fore, back, personality, image, nullptr);
        EXPECT_EQ(image, expected(c.text)) << c.text;
        // Had the text rendered as nothing, both images would be blank and the comparison above
        // would still pass.
        EXPECT_FALSE(image == COrvelImage(60, 20, back)) << c.text;
    }
}

TEST_F(AttributePreview, PositionStretchesTheXyIcon) {
    COrvelImage icon;
    g_xy_painter.DrawXYIcon(icon, CCoordinate(0.0f, 0.0f), TShape(13));
    // Both images start from the same seed, so whatever shows through the stretched icon is alike
    // in both.
    COrvelImage expected(64, 64, c_seed);
    expected.StretchDraw(icon, true);
    COrvelImage image(64, 64, c_seed);
    // Red and blue play no part in the expected image, so equality also shows that the position
    // preview ignores the two colours passed in.
    DrawAttribute(atPosition, CArg(CCoordinate(0.0f, 0.0f)), c_red, c_blue, CPrxPersonality(), image, nullptr);
    EXPECT_EQ(image, expected);
}

} // namespace attribute_preview_test
