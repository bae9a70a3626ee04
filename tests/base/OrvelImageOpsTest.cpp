/*
 * Runs the image's colour, drawing and turning operations on images small enough to write the
 * result out by hand. A test builds a start image, applies an operation and compares with
 * ImagePicture, which takes a width and the pixels row by row, or with ImageInk, which marks the
 * pixels of one colour with #. CColour8() and the all-zero CColour8(0u) are different colours, and
 * many results depend on which of them an operation leaves behind.
 */
#include "base/OrvelImage.h"
#include "tests/base/ImagePictures.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

CColour8 OpsRgb(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) {
    return CColour8(r, g, b, a);
}

constexpr float c_ops_nan = std::numeric_limits<float>::quiet_NaN();
constexpr float c_ops_inf = std::numeric_limits<float>::infinity();

// Distinct opaque pixels, so that every move is visible.
COrvelImage OpsNumbered(unsigned width, unsigned height) {
    COrvelImage image(width, height, CColour8(0u));
    for (unsigned i = 0; i < image.GetSize(); ++i) {
        // Pixel i gets red i + 1 and blue 100 + i, so the first one is (1, 0, 100). The bytes
        // repeat after 256 pixels, which limits the sizes for which pixels stay distinct.
        image.SetPixel(i, OpsRgb(static_cast<unsigned char>(i + 1), 0, static_cast<unsigned char>(100 + i)));
    }
    return image;
}

// Some rows need arithmetic. Filter scales each channel by the filter's share of 255: 200 x 128 /
// 255 is 100.4 and gives 100. Normalize scales the colour by its own alpha in the same way and
// then sets alpha to 255. BinarizeAlpha sets alpha to 255 from the threshold up and leaves lower
// values as they are.
TEST(OrvelImageOps, PerPixelColourOperations) {
    using Operation = std::function<void(COrvelImage&)>;
    struct Case {
        const char* name;
        Operation operation;
        CColour8 before;
        CColour8 after;
    };
    // The FillAlpha rows use this pixel. The new alpha is the factor times 255, kept to its low
    // byte: 0.5 gives 127, 2 gives 510 - 256 = 254, and -0.5 gives -127 + 256 = 129. NaN and
    // infinity give 0.
    const CColour8 pixel = OpsRgb(200, 100, 50, 80);
    // Dim scales the colour, DimAlpha the alpha and DimFull both, so half leaves alpha 80, 40 and
    // 40. In these three a factor above 1 changes nothing and NaN acts like 0. Dim by 0 puts
    // CColour8() in place, even where alpha was 0.
    const std::vector<Case> cases = {
        {"Dim 0 of transparent", [](COrvelImage& i) { i.Dim(0.0f); }, OpsRgb(10, 20, 30, 0), CColour8()},
        {"Dim half", [](COrvelImage& i) { i.Dim(0.5f); }, pixel, OpsRgb(100, 50, 25, 80)},
        {"Dim 1.5", [](COrvelImage& i) { i.Dim(1.5f); }, pixel, pixel},
        {"Dim NaN", [](COrvelImage& i) { i.Dim(c_ops_nan); }, pixel, CColour8()},
        {"Dim infinite", [](COrvelImage& i) { i.Dim(c_ops_inf); }, pixel, pixel},
        {"DimFull 0", [](COrvelImage& i) { i.DimFull(0.0f); }, pixel, CColour8(0u)},
        {"DimFull half", [](COrvelImage& i) { i.DimFull(0.5f); }, pixel, OpsRgb(100, 50, 25, 40)},
        {"DimFull 1.5", [](COrvelImage& i) { i.DimFull(1.5f); }, pixel, pixel},
        {"DimFull NaN", [](COrvelImage& i) { i.DimFull(c_ops_nan); }, pixel, CColour8(0u)},
        {"DimAlpha 0", [](COrvelImage& i) { i.DimAlpha(0.0f); }, pixel, OpsRgb(200, 100, 50, 0)},
        {"DimAlpha half", [](COrvelImage& i) { i.DimAlpha(0.5f); }, pixel, OpsRgb(200, 100, 50, 40)},
        {"DimAlpha 1.5", [](COrvelImage& i) { i.DimAlpha(1.5f); }, pixel, pixel},
        {"DimAlpha negative", [](COrvelImage& i) { i.DimAlpha(-2.0f); }, pixel, OpsRgb(200, 100, 50, 0)},
        {"FillAlpha half", [](COrvelImage& i) { i.FillAlpha(0.5f); }, pixel, OpsRgb(200, 100, 50, 127)},
        {"FillAlpha 1", [](COrvelImage& i) { i.FillAlpha(1.0f); }, pixel, OpsRgb(200, 100, 50, 255)},
        {"FillAlpha 2 wraps", [](COrvelImage& i) { i.FillAlpha(2.0f); }, pixel, OpsRgb(200, 100, 50, 254)},
        {"FillAlpha -0.5 wraps", [](COrvelImage& i) { i.FillAlpha(-0.5f); }, pixel, OpsRgb(200, 100, 50, 129)},
        {"FillAlpha NaN", [](COrvelImage& i) { i.FillAlpha(c_ops_nan); }, pixel, OpsRgb(200, 100, 50, 0)},
        {"FillAlpha infinite", [](COrvelImage& i) { i.FillAlpha(c_ops_inf); }, pixel, OpsRgb(200, 100, 50, 0)},
        {"BinarizeAlpha at threshold", [](COrvelImage& i) { i.BinarizeAlpha(80); }, pixel, OpsRgb(200, 100, 50)},
        {"BinarizeAlpha below", [](COrvelImage& i) { i.BinarizeAlpha(81); }, pixel, pixel},
        {"Filter", [](COrvelImage& i) { i.Filter(OpsRgb(255, 128, 0)); }, OpsRgb(200, 200, 200, 77),
         OpsRgb(200, 100, 0, 77)},
        {"Filter white", [](COrvelImage& i) { i.Filter(OpsRgb(255, 255, 255)); }, pixel, pixel},
        {"Filter black", [](COrvelImage& i) { i.Filter(OpsRgb(0, 0, 0)); }, pixel, CColour8()},
        {"Normalize", [](COrvelImage& i) { i.Normalize(); }, OpsRgb(200, 100, 50, 128), OpsRgb(100, 50, 25, 255)},
        {"Saturate 0", [](COrvelImage& i) { i.Saturate(0.0f); }, pixel, pixel},
        {"Saturate above 1", [](COrvelImage& i) { i.Saturate(1.5f); }, pixel, pixel},
        {"Saturate NaN", [](COrvelImage& i) { i.Saturate(c_ops_nan); }, pixel, pixel},
    };
    for (const Case& c : cases) {
        // Six equal pixels in two rows show that an operation reaches the whole image and not just
        // its first pixel or row.
        COrvelImage image(3, 2, c.before);
        c.operation(image);
        EXPECT_EQ(image, COrvelImage(3, 2, c.after)) << c.name << ": " << image.GetPixel(0u, 0u).GetStringWithAlpha()
                                                     << " instead of " << c.after.GetStringWithAlpha();
    }
}

TEST(OrvelImageOps, SaturateTurnsEveryPixelAlsoAcrossRuns) {
    // Equal neighbours alternate with single pixels, and the first colour returns after another
    // one. A result carried over from the previous pixel by mistake would show at one of these
    // changes.
    const std::vector<CColour8> pixels = {OpsRgb(100, 50, 50), OpsRgb(100, 50, 50), OpsRgb(10, 200, 90, 30),
                                          OpsRgb(100, 50, 50), CColour8(0u),        CColour8(0u)};
    COrvelImage image = ImagePicture(3, pixels);
    image.Saturate(0.5f);
    for (unsigned i = 0; i < pixels.size(); ++i) {
        CColour8 expected = pixels[i];
        expected.Saturate(0.5f);
        EXPECT_EQ(image.GetPixel(i), expected) << i;
    }
    // The loop compares two results of Saturate, so it would also pass if saturating did nothing.
    // This line rules that out.
    EXPECT_NE(image.GetPixel(0u), pixels[0]);
}

TEST(OrvelImageOps, AlphaOfAnArea) {
    COrvelImage image(3, 2, OpsRgb(1, 2, 3, 200));
    image.DimAlpha(0.5f, [] {
        CRect area;
        // Init takes x, y, width and height. The area covers columns 1 to 9 and rows -1 and 0, of
        // which the image holds columns 1 and 2 of row 0.
        area.Init(1, -1, 9, 2);
        return area;
    }());
    EXPECT_EQ(ImageInk(image, OpsRgb(1, 2, 3, 100)), (std::vector<std::string>{".##", "..."}));
    // A CRect made of two numbers starts at the origin, here 1 wide and 2 high, so it reaches the
    // pixel at 0, 1. NaN takes the alpha down to 0.
    image.DimAlpha(c_ops_nan, CRect(1, 2));
    EXPECT_EQ(image.GetPixel(0u, 1u), OpsRgb(1, 2, 3, 0));
    image.DimAlpha(1.0f, image.GetRect());
    EXPECT_EQ(image.GetPixel(2u, 1u), OpsRgb(1, 2, 3, 200));
}

TEST(OrvelImageOps, ZebraAndTwoColourImages) {
    COrvelImage zebra(2, 3, OpsRgb(5, 5, 5));
    zebra.CreateGraphZebra();
    // Rows alternate, starting with CColour8() in row 0 and all-zero in row 1, whatever the image
    // held before.
    EXPECT_EQ(zebra, ImagePicture(2, {CColour8(), CColour8(), CColour8(0u), CColour8(0u), CColour8(), CColour8()}));

    const CColour8 red = OpsRgb(255, 0, 0);
    const CColour8 first = OpsRgb(1, 1, 1);
    const CColour8 second = OpsRgb(2, 2, 2);
    const COrvelImage mixed = ImagePicture(2, {CColour8(), red, CColour8(0u), CColour8()});
    // Pixels equal to CColour8() become the second colour and the others the first. The all-zero
    // pixel counts among the others.
    EXPECT_EQ(mixed.GetBitmapped(first, second), ImagePicture(2, {second, first, first, second}));

    COrvelImage two = ImagePicture(2, {red, first, first, red});
    // The two colours change places: red becomes the first parameter's partner and the other way
    // round.
    two.Invert(red, first);
    EXPECT_EQ(two, ImagePicture(2, {first, red, red, first}));
    // Anything else becomes the first colour; outside the area nothing moves.
    COrvelImage three = ImagePicture(3, {red, second, first});
    // The rectangle is 2 wide, so the third pixel keeps its colour, which an inversion would have
    // turned red.
    three.InvertRect(red, first, CRect(2, 5));
    EXPECT_EQ(three, ImagePicture(3, {first, red, first}));

    // The whole image, also beyond 4096 columns.
    COrvelImage wide(4100, 1, red);
    wide.Invert(red, first);
    EXPECT_EQ(wide.GetPixel(4099u, 0u), first);
}

TEST(OrvelImageOps, MasksAndOverlays) {
    const CColour8 a = OpsRgb(100, 200, 50, 150);
    const CColour8 b = OpsRgb(150, 100, 50, 200);

    COrvelImage masked(3, 2, a);
    // The mask takes the smaller value of each channel, alpha included: 200 and 100 give green
    // 100, 150 and 200 give alpha 150. Pixels that the mask does not reach become CColour8().
    masked.ApplyMask(COrvelImage(2, 1, b));
    EXPECT_EQ(masked, ImagePicture(3, {OpsRgb(100, 100, 50, 150), OpsRgb(100, 100, 50, 150), CColour8(), CColour8(),
                                       CColour8(), CColour8()}));

    COrvelImage mapped(2, 2, a);
    // The map's grey value 51 becomes the alpha at 1, 1 while the colour stays. Its second pixel
    // would land at 2, 1, outside the image, and is dropped.
    mapped.AlphaMap(1, 1, ImagePicture(2, {OpsRgb(51, 51, 51), OpsRgb(255, 255, 255)}));
    EXPECT_EQ(mapped, ImagePicture(2, {a, a, a, OpsRgb(100, 200, 50, 51)}));

    struct Case {
        const char* name;
        std::function<void(COrvelImage&, const COrvelImage&)> draw;
        std::vector<CColour8> expected;
    };
    const CColour8 lighter = OpsRgb(90, 90, 90, 10);
    const CColour8 darker = OpsRgb(10, 10, 10, 250);
    const CColour8 same_alpha = OpsRgb(1, 1, 1, 150);
    // Against the target's alpha of 150 the three source pixels have 200, 10 and 150, so they
    // cover a higher value, a lower one and a tie.
    const COrvelImage source = ImagePicture(3, {b, lighter, same_alpha});
    // DrawHtp takes the source pixel as a whole unless its alpha is lower, so the tie goes to the
    // source. DrawAdditive keeps the larger value of each channel and does not sum: red 100 and
    // 150 give 150. The clipped row starts at -2, so the third source pixel lands in column 0.
    const std::vector<Case> cases = {
        {"highest alpha", [](COrvelImage& d, const COrvelImage& s) { d.DrawHtp(CPoint(), s); }, {b, a, same_alpha}},
        {"highest grey", [](COrvelImage& d, const COrvelImage& s) { d.DrawHtpGrayscale(CPoint(), s); }, {a, a, a}},
        {"additive",
         [](COrvelImage& d, const COrvelImage& s) { d.DrawAdditive(CPoint(), s); },
         {OpsRgb(150, 200, 50, 200), OpsRgb(100, 200, 90, 150), a}},
        {"clipped", [](COrvelImage& d, const COrvelImage& s) { d.DrawHtp(CPoint(-2, 0), s); }, {same_alpha, a, a}},
    };
    for (const Case& c : cases) {
        COrvelImage image(3, 1, a);
        c.draw(image, source);
        EXPECT_EQ(image, ImagePicture(3, c.expected)) << c.name;
    }
    COrvelImage dark(1, 1, darker);
    // Grey decides without regard to alpha: 90 beats 10 although its alpha is 10 against 250, and
    // that low alpha is taken over with the colour.
    dark.DrawHtpGrayscale(CPoint(), COrvelImage(1, 1, lighter));
    EXPECT_EQ(dark.GetPixel(0u, 0u), lighter);
}

TEST(OrvelImageOps, CentredAndTiled) {
    const COrvelImage small = OpsNumbered(2, 2);
    COrvelImage centred(5, 4, CColour8(0u));
    // The offset is half the difference, rounded down: (5 - 2) / 2 gives 1 across and (4 - 2) / 2
    // gives 1 down.
    centred.DrawCentered(small);
    EXPECT_EQ(centred.GetPixel(1u, 1u), small.GetPixel(0u, 0u));
    EXPECT_EQ(centred.GetPixel(2u, 2u), small.GetPixel(1u, 1u));

    const COrvelImage large = OpsNumbered(4, 4);
    COrvelImage cropped(2, 2, CColour8(0u));
    // A larger source gets a negative offset, (2 - 4) / 2 = -1, so its middle columns and rows 1
    // and 2 remain visible.
    cropped.DrawCentered(large);
    EXPECT_EQ(cropped, large.Crop([] {
        CRect area;
        area.Init(1, 1, 2, 2);
        return area;
    }()));

    COrvelImage tiled(5, 3, CColour8(0u));
    // 5 x 3 is no multiple of 2 x 2, so the last column and the last row are covered by cut tiles.
    tiled.Tile(small);
    for (unsigned y = 0; y < 3; ++y) {
        for (unsigned x = 0; x < 5; ++x) {
            EXPECT_EQ(tiled.GetPixel(x, y), small.GetPixel(x % 2, y % 2)) << x << "," << y;
        }
    }
    // An empty tile never advances; nothing is drawn.
    tiled.Tile(COrvelImage(0, 3, CColour8()));
    tiled.Tile(COrvelImage(3, 0, CColour8()));
    EXPECT_EQ(tiled.GetPixel(4u, 2u), small.GetPixel(0u, 0u));
}

TEST(OrvelImageOps, InterpolateKeepsTheReceivingSize) {
    const COrvelImage a(2, 2, OpsRgb(100, 0, 0, 255));
    const COrvelImage b(3, 1, OpsRgb(200, 100, 0, 55));
    COrvelImage image(3, 3, OpsRgb(9, 9, 9));
    image.Interpolate(a, b, 0.5f);
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 3);
    // The numbers fit a + (b - a) x f with the product cut toward zero. Alpha here is 255 - 100 =
    // 155. Where b alone has a pixel, 27.5 is cut to 27; where a alone has one, 255 - 127 gives
    // 128.
    EXPECT_EQ(image.GetPixel(0u, 0u), OpsRgb(150, 50, 0, 155));
    // Only in b, only in a, in neither: the missing side reads as all-zero.
    EXPECT_EQ(image.GetPixel(2u, 0u), OpsRgb(100, 50, 0, 27));
    EXPECT_EQ(image.GetPixel(1u, 1u), OpsRgb(50, 0, 0, 128));
    EXPECT_EQ(image.GetPixel(2u, 2u), CColour8(0u));

    // At 0, below it or for NaN, the image becomes a copy of the first source and takes its 2 x 2
    // size as well. The receiving size is kept for factors in between.
    for (const float f : {0.0f, -1.0f, c_ops_nan}) {
        image.Interpolate(a, b, f);
        EXPECT_EQ(image, a) << f;
    }
    // A factor of 1 likewise copies the second source, size included.
    image.Interpolate(a, b, 1.0f);
    EXPECT_EQ(image, b);
    // Target and both sources are the same object here, so the result has to stay right while the
    // image reads from itself.
    image.Interpolate(image, image, 0.5f);
    EXPECT_EQ(image, b);
}

TEST(OrvelImageOps, FlipAndQuarterTurns) {
    const COrvelImage image = OpsNumbered(3, 2);
    // Names source pixels by position, so the expected lists below read as where the pixel in each
    // place came from.
    const auto p = [&](unsigned x, unsigned y) { return image.GetPixel(x, y); };

    COrvelImage flipped(image);
    // The flip exchanges the rows from top to bottom, which is why the single row further down
    // stays as it is.
    flipped.FlipHorizontal();
    EXPECT_EQ(flipped, ImagePicture(3, {p(0, 1), p(1, 1), p(2, 1), p(0, 0), p(1, 0), p(2, 0)}));
    COrvelImage row = OpsNumbered(4, 1);
    row.FlipHorizontal();
    EXPECT_EQ(row, OpsNumbered(4, 1));

    struct Case {
        unsigned degrees;
        unsigned width;
        std::vector<CColour8> expected;
    };
    // Turns go clockwise: at 90 degrees the lower left pixel (0, 1) comes to the upper left. Width
    // and height change places for 90 and 270, and 450 is treated as 450 - 360 = 90.
    const std::vector<Case> cases = {
        {90, 2, {p(0, 1), p(0, 0), p(1, 1), p(1, 0), p(2, 1), p(2, 0)}},
        {450, 2, {p(0, 1), p(0, 0), p(1, 1), p(1, 0), p(2, 1), p(2, 0)}},
        {180, 3, {p(2, 1), p(1, 1), p(0, 1), p(2, 0), p(1, 0), p(0, 0)}},
        {270, 2, {p(2, 0), p(2, 1), p(1, 0), p(1, 1), p(0, 0), p(0, 1)}},
        {360, 3, {p(0, 0), p(1, 0), p(2, 0), p(0, 1), p(1, 1), p(2, 1)}},
    };
    // Into a kept target: whatever size and pixels it held, the same turn.
    COrvelImage kept(4, 4, CColour8(9, 9, 9, 9));
    for (const Case& c : cases) {
        COrvelImage turned(image);
        turned.Rotate(c.degrees);
        EXPECT_EQ(turned, ImagePicture(c.width, c.expected)) << c.degrees;
        // The target still holds the turn before, with another size in several of the steps, so
        // leftovers in it would show.
        image.RotateInto(c.degrees, kept);
        EXPECT_EQ(kept, turned) << c.degrees;
    }
    // 45 comes twice, so that the second turn meets a target that already has the right size and
    // the same pixels. Turns off the right angles have to agree in both methods too.
    for (const unsigned degrees : {45u, 45u, 300u}) {
        COrvelImage turned(image);
        turned.Rotate(degrees);
        image.RotateInto(degrees, kept);
        EXPECT_EQ(kept, turned) << degrees;
    }
}

// Through a working picture of the new size the pixels are Resize's, and the
// working picture takes the old block; any other working picture is left.
TEST(OrvelImageOps, ResizeThroughAWorkingPictureKeepsWhatResizeKeeps) {
    // Both settings run the same steps. What discard keeps is not spelled out but taken from
    // Resize, which serves as the reference.
    for (const bool discard : {false, true}) {
        const COrvelImage square = OpsNumbered(4, 4);
        COrvelImage expected(square);
        expected.Resize(3, 2, discard);
        COrvelImage image(square);
        COrvelImage working(3, 2, CColour8(7, 7, 7, 7));
        // The working picture already has the requested 3 x 2 size, which is the condition for
        // exchanging the blocks.
        image.ResizeThrough(3, 2, discard, working);
        EXPECT_EQ(image, expected) << discard;
        EXPECT_EQ(working, square) << discard;
        // Back to the square through the same pair, and growing keeps the
        // first pixels and clears the rest.
        COrvelImage grown(image);
        grown.Resize(4, 4, discard);
        // The working picture is 4 x 4 by now and fits again. It still holds the old square, whose
        // pixels must not show through in the grown part.
        image.ResizeThrough(4, 4, discard, working);
        EXPECT_EQ(image, grown) << discard;
        COrvelImage unfit(5, 5, CColour8(7, 7, 7, 7));
        image.ResizeThrough(2, 2, discard, unfit);
        EXPECT_EQ(image.GetWidth(), 2) << discard;
        EXPECT_EQ(unfit.GetWidth(), 5) << discard;
    }
}

TEST(OrvelImageOps, FreeTurns) {
    const COrvelImage image = OpsNumbered(4, 2);
    COrvelImage turned(image);
    turned.Rotate(45);
    // Turning 4 x 2 by 45 degrees needs (4 + 2) x 0.707 = 4.24 pixels each way, and the image
    // becomes 4 x 4.
    EXPECT_EQ(turned.GetWidth(), 4);
    EXPECT_EQ(turned.GetHeight(), 4);
    EXPECT_EQ(turned.GetPixel(0u, 0u), image.GetPixel(0u, 1u));
    // Marks the CColour8() pixels. The lower two rows hold no source pixel and get this colour,
    // unlike with RotateFluent below, which leaves an all-zero corner.
    EXPECT_EQ(ImageInk(turned, CColour8()), (std::vector<std::string>{"....", "....", "####", "####"}));

    const COrvelImage square = OpsNumbered(3, 3);
    COrvelImage quarter(square);
    // RotateFluent counts in full turns, so 0.25 is 90 degrees. On a square image it has to give
    // the same pixels as Rotate.
    quarter.RotateFluent(0.25);
    COrvelImage right(square);
    right.Rotate(90);
    EXPECT_EQ(quarter, right);

    // Whole turns leave the image as it was, also above 1.
    for (const double full : {0.0, 1.0, 2.0}) {
        COrvelImage same(square);
        same.RotateFluent(full);
        EXPECT_EQ(same, square) << full;
    }

    COrvelImage back(image);
    // The fraction of a turn counts, so a quarter back equals three quarters forward.
    back.RotateFluent(-0.25);
    COrvelImage forward(image);
    forward.RotateFluent(0.75);
    EXPECT_EQ(back, forward);
    // The 4 x 2 image becomes 4 x 4, whereas Rotate by 270 degrees would make it 2 x 4.
    EXPECT_EQ(back.GetWidth(), 4);
    EXPECT_EQ(back.GetHeight(), 4);
    // The corners the picture leaves are transparent, not black.
    EXPECT_EQ(back.GetPixel(0u, 3u), CColour8(0u));

    // An angle that is not finite has no fraction to turn by, and the image stays untouched.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        COrvelImage kept(image);
        kept.RotateFluent(bad);
        EXPECT_EQ(kept, image) << bad;
    }
}

TEST(OrvelImageOps, ShrinkToProportion) {
    struct Case {
        float proportion;
        unsigned width;
        unsigned height;
    };
    // The proportion is height over width, and one side is shortened to reach it. For 200 x 100,
    // 0.25 gives a height of 200 x 0.25 = 50, and 1 gives a width of 100 / 1 = 100. Negative
    // values end at height 0, and NaN changes nothing.
    const std::vector<Case> cases = {
        {1.0f, 100, 100},      {0.25f, 200, 50},    {0.5f, 200, 100},     {0.0f, 200, 0},
        {c_ops_nan, 200, 100}, {c_ops_inf, 0, 100}, {-c_ops_inf, 200, 0}, {-1.0f, 200, 0},
    };
    for (const Case& c : cases) {
        COrvelImage image(200, 100, OpsRgb(1, 2, 3));
        image.ShrinkToProportion(c.proportion);
        EXPECT_EQ(image.GetWidth(), c.width) << c.proportion;
        EXPECT_EQ(image.GetHeight(), c.height) << c.proportion;
        // Once a side has changed, the old picture is gone and the whole image is all-zero. The
        // two rows that keep 200 x 100 are left out of this check.
        if (c.width != 200 || c.height != 100) {
            EXPECT_EQ(image, COrvelImage(c.width, c.height, CColour8(0u))) << c.proportion << " keeps no pixels";
        }
    }
    // With a width of 0 there is no proportion to work out, so the height stays.
    COrvelImage flat(0, 5, CColour8());
    flat.ShrinkToProportion(1.0f);
    EXPECT_EQ(flat.GetHeight(), 5);
}

TEST(OrvelImageOps, Circles) {
    struct Case {
        int cx, cy, r;
        std::vector<std::string> expected;
    };
    // Radius 0 draws the centre alone, and a centre at 0, 0 leaves a quarter of the ring inside
    // the image. In rows with huge values, centre plus radius does not fit an int, whose overflow
    // is undefined, and nothing may be drawn.
    const std::vector<Case> cases = {
        {2, 2, 0, {".....", ".....", "..#..", ".....", "....."}},
        {0, 0, 3, {"...#.", "...#.", "..#..", "##...", "....."}},
        {2, 2, 2, {"..#..", ".#.#.", "#...#", ".#.#.", "..#.."}},
        {INT_MAX, INT_MAX, INT_MAX, {".....", ".....", ".....", ".....", "....."}},
        {INT_MIN, 0, INT_MAX, {".....", ".....", ".....", ".....", "....."}},
        {2, 2, INT_MAX, {".....", ".....", ".....", ".....", "....."}},
        {INT_MIN, INT_MIN, 5, {".....", ".....", ".....", ".....", "....."}},
    };
    const CColour8 ink = OpsRgb(1, 2, 3);
    for (const Case& c : cases) {
        COrvelImage image(5, 5, CColour8(0u));
        image.DrawCircle(c.cx, c.cy, c.r, ink);
        EXPECT_EQ(ImageInk(image, ink), c.expected) << c.cx << "," << c.cy << " r " << c.r;
    }
    // One step of a circle mirrored: none when x passes y.
    COrvelImage image(5, 5, CColour8(0u));
    // The last two numbers are the x and y distances from the centre. Here x is 2 and y is 1, so
    // nothing is drawn.
    image.DrawCircleSymm(2, 2, 2, 1, ink);
    EXPECT_EQ(image, COrvelImage(5, 5, CColour8(0u)));
    // Distances 1 and 2 give eight points: both signs of each, and both orders of the two, around
    // the centre 2, 2.
    image.DrawCircleSymm(2, 2, 1, 2, ink);
    EXPECT_EQ(ImageInk(image, ink), (std::vector<std::string>{".#.#.", "#...#", ".....", "#...#", ".#.#."}));
}

TEST(OrvelImageOps, FloodFill) {
    const CColour8 wall = OpsRgb(0, 0, 0);
    const CColour8 open = OpsRgb(255, 255, 255);
    const CColour8 paint = OpsRgb(255, 0, 0);
    const CColour8 w = wall;
    const CColour8 o = open;
    // The right region touches the left one only diagonally.
    const COrvelImage maze = ImagePicture(4, {o, o, w, o, //
                                              o, w, o, o, //
                                              o, w, o, w});
    COrvelImage filled(maze);
    // The fill spreads through shared sides, so it covers the four open pixels on the left and
    // does not slip through the diagonal gap.
    filled.FloodFill(0, 0, paint);
    EXPECT_EQ(ImageInk(filled, paint), (std::vector<std::string>{"##..", "#...", "#..."}));

    COrvelImage unchanged(maze);
    // Paint and old colour are equal, so filled pixels cannot be told from open ones. A fill that
    // relied on that difference would not end.
    unchanged.FloodFill(3, 0, open);
    EXPECT_EQ(unchanged, maze);
    // Starting points outside the 4 x 3 image are ignored, including the first column and row past
    // its edge and the extreme int values.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {4, 0}, {0, 3}, {INT_MIN, INT_MAX}}) {
        unchanged.FloodFill(x, y, paint);
        EXPECT_EQ(unchanged, maze) << x << "," << y;
    }

    COrvelImage uniform(6, 5, open);
    // Starting in the last corner makes the fill work its way left and up through the whole image.
    uniform.FloodFill(5, 4, paint);
    EXPECT_EQ(uniform, COrvelImage(6, 5, paint));
}

TEST(OrvelImageOps, Smoothing) {
    // The white pixels carry alpha 7, yet the averages below have alpha 255, so alpha does not
    // take part in the averaging.
    const CColour8 x = OpsRgb(255, 255, 255, 7);
    const COrvelImage source = ImagePicture(3, {OpsRgb(100, 0, 0), OpsRgb(50, 10, 0), x, //
                                                OpsRgb(0, 20, 0), OpsRgb(0, 0, 255), x,  //
                                                x, x, x});
    // The averages come from the source passed in, so an empty image can make the calls. For the
    // corner, red is (2 x 100 + 50) / 5 = 50. Inside, red is (100 + 50 + 5 x 255) / 10 = 142.5,
    // cut to 142.
    const COrvelImage none;
    // At a corner: the centre twice and three neighbours, weight 5.
    EXPECT_EQ(none.CalculateRectAvarage(source, 0, 0), OpsRgb(50, 6, 51, 255));
    // Inside: the centre twice and all eight, weight 10.
    EXPECT_EQ(none.CalculateRectAvarage(source, 1, 1), OpsRgb(142, 130, 178, 255));

    COrvelImage smooth(4, 4, CColour8(0u));
    smooth.DrawSmooth(CPoint(1, -1), source);
    // Position minus offset gives the source pixel: 1 - 1 is 0 and 0 + 1 is 1. Its average
    // includes source row 0, although that row itself falls above the target.
    EXPECT_EQ(smooth.GetPixel(1u, 0u), none.CalculateRectAvarage(source, 0, 1));
    EXPECT_EQ(smooth.GetPixel(3u, 1u), none.CalculateRectAvarage(source, 2, 2));
    EXPECT_EQ(smooth.GetPixel(0u, 0u), CColour8(0u));
}

// Every operation on images without pixels and with far-off or non-numeric
// arguments: no crash, nothing undefined (the tests run with UBSan).
TEST(OrvelImageOps, EmptyImagesAndExtremeArgumentsStaySafe) {
    const float nan = c_ops_nan;
    // No pixels are compared here. The operations just have to finish and keep the size within its
    // limit. Some pass the image as its own source, which covers reading and writing the same
    // pixels.
    const std::vector<std::function<void(COrvelImage&)>> operations = {
        [=](COrvelImage& i) { i.Dim(nan); },
        [=](COrvelImage& i) { i.DimFull(-c_ops_inf); },
        [=](COrvelImage& i) { i.DimAlpha(nan); },
        [=](COrvelImage& i) {
            CRect area;
            // The left edge INT_MIN plus the width INT_MAX is -1, so the area ends just before the
            // image. Subtracting such an edge from a coordinate would not fit an int.
            area.Init(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
            i.DimAlpha(0.5f, area);
            i.InvertRect(CColour8(), CColour8(0u), area);
            i.FillRect(CColour8(), area);
            i.Rectangle(CColour8(), area);
            i.GrayOutRect(area, CColour8(), false);
            i.StretchDraw(COrvelImage(2, 2, CColour8()), area);
        },
        [=](COrvelImage& i) { i.FillAlpha(1e30f); },
        [=](COrvelImage& i) { i.Saturate(1.0f); },
        [=](COrvelImage& i) { i.Filter(OpsRgb(1, 2, 3)); },
        [](COrvelImage& i) { i.Normalize(); },
        [](COrvelImage& i) { i.CreateGraphZebra(); },
        [](COrvelImage& i) { (void)i.GetBitmapped(CColour8(), CColour8()); },
        [](COrvelImage& i) { i.Invert(CColour8(), CColour8(0u)); },
        [](COrvelImage& i) { i.ApplyMask(COrvelImage()); },
        [](COrvelImage& i) { i.AlphaMap(INT_MAX, INT_MIN, COrvelImage(3, 3, CColour8())); },
        [](COrvelImage& i) { i.DrawHtp(CPoint(INT_MIN, INT_MIN), COrvelImage(3, 3, CColour8())); },
        [](COrvelImage& i) { i.DrawHtpGrayscale(CPoint(INT_MAX, INT_MAX), COrvelImage(3, 3, CColour8())); },
        [](COrvelImage& i) { i.DrawAdditive(CPoint(INT_MAX, 0), COrvelImage(3, 3, CColour8())); },
        [](COrvelImage& i) { i.BlendText(CPoint(0, INT_MIN), COrvelImage(3, 3, CColour8())); },
        [](COrvelImage& i) { i.DrawCentered(COrvelImage(7, 1, CColour8())); },
        [](COrvelImage& i) { i.Tile(COrvelImage(1, 1, CColour8())); },
        [=](COrvelImage& i) { i.Interpolate(i, COrvelImage(1, 1, CColour8()), nan); },
        [](COrvelImage& i) { i.Interpolate(COrvelImage(), i, 0.5f); },
        [](COrvelImage& i) { i.FlipHorizontal(); },
        [](COrvelImage& i) { i.Rotate(90); },
        [](COrvelImage& i) { i.Rotate(UINT_MAX); },
        [](COrvelImage& i) { i.RotateFluent(1e300); },
        [=](COrvelImage& i) { i.ShrinkToProportion(nan); },
        [](COrvelImage& i) { i.DrawCircle(INT_MIN, INT_MAX, INT_MIN, CColour8()); },
        [](COrvelImage& i) { i.DrawCircleSymm(INT_MAX, INT_MIN, INT_MIN, INT_MAX, CColour8()); },
        [](COrvelImage& i) { i.FloodFill(0, 0, OpsRgb(1, 2, 3)); },
        [](COrvelImage& i) { i.DrawSmooth(CPoint(INT_MAX, INT_MAX), COrvelImage(2, 2, CColour8())); },
        [](COrvelImage& i) { i.DrawLine(INT_MIN, INT_MAX, INT_MAX, INT_MIN, CColour8()); },
        [](COrvelImage& i) { i.Blend(CPoint(INT_MIN, INT_MAX), i); },
        [](COrvelImage& i) { i.Draw(CPoint(INT_MAX, INT_MAX), COrvelImage(2, 2, CColour8()), i.GetRect()); },
        [](COrvelImage& i) { i.StretchDraw(COrvelImage(3, 1, CColour8()), true); },
        [](COrvelImage& i) { i.DrawFromImage(CPoint(INT_MIN, INT_MIN), i); },
        [](COrvelImage& i) { (void)i.Crop(CRect(INT_MAX, 1)); },
    };
    // Three starts have no pixels, two of them with one side above 0, so code that tests a single
    // side for 0 is covered. The last one is an ordinary image, on which the extreme arguments
    // meet real pixels.
    for (const COrvelImage& start :
         {COrvelImage(), COrvelImage(0, 7, CColour8()), COrvelImage(7, 0, CColour8()), OpsNumbered(3, 2)}) {
        for (size_t k = 0; k < operations.size(); ++k) {
            // A new copy for each operation keeps one from working on the result of another, so
            // the reported k is enough to find the cause.
            COrvelImage image(start);
            operations[k](image);
            // 5120 is the limit for a side that the size tests of the loading forms show as well.
            EXPECT_LE(image.GetSize(), 5120u * 5120u) << k;
        }
    }
}

} // namespace
