/*
 * Holds the drawing primitives of CBaseImage to exact pixels: access, compositing, clipping,
 * lines, rectangles, cropping and scaling. Tests paint a small COrvelImage and compare it with a
 * picture worked out by hand, often written as rows of '#' and '.', or with a result computed
 * pixel by pixel. Patterned images supply varied content, so that a pixel taken from the wrong
 * place shows. The last test repeats its primitives on a view with a different row stride and
 * demands the same pixels, which ties them to the virtual accessors and row pointers instead of
 * one buffer layout.
 */
#include "base/BaseImage.h"
#include "base/OrvelImage.h"
#include "tests/base/ImagePictures.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Alpha defaults to 255, so a colour written with three numbers is opaque.
CColour8 BiRgb(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) {
    return CColour8(r, g, b, a);
}

// Takes a size, not a right and bottom edge: (1, 1, 2, 2) covers columns 1 and 2 of rows 1 and 2.
CRect BaseImageArea(int left, int top, int width, int height) {
    CRect area;
    area.Init(left, top, width, height);
    return area;
}

// Varied colours and alphas, so that no shortcut (opaque, equal) covers all.
COrvelImage BaseImagePattern(unsigned width, unsigned height, unsigned seed) {
    COrvelImage image(width, height, CColour8(0u));
    for (unsigned i = 0; i < image.GetSize(); ++i) {
        // The product wraps modulo 2^32 and is then combined with the seed, as * binds tighter
        // than ^. Images with different seeds thus differ while each stays the same in every run.
        const unsigned v = (i + 1) * 2654435761u ^ seed;
        // The low three bytes of v become the colour and the top byte the alpha. 53 and 7 share no
        // factor, so the condition picks every seventh pixel and makes it opaque.
        image.SetPixel(i, CColour8(v & 0xFF, v >> 8 & 0xFF, v >> 16 & 0xFF, (i * 53 + seed) % 7 == 0 ? 255 : v >> 24));
    }
    // Pixel 0 becomes all-zero whatever the seed, which guarantees one fully transparent pixel in
    // each pattern.
    image.SetPixel(0u, CColour8(0u));
    return image;
}

TEST(BaseImage, PixelIsRedGreenBlueAlphaInMemory) {
    const COrvelImage image(1, 1, BiRgb(1, 2, 3, 4));
    unsigned char bytes[4];
    // Copying the raw bytes shows the order in memory, which accessors would hide. Code that hands
    // GetData() on as a byte stream depends on it.
    std::memcpy(bytes, image.GetData(), sizeof bytes);
    EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST(BaseImage, AccessOutsideReadsDefaultsAndIgnoresWrites) {
    const COrvelImage pattern = BaseImagePattern(3, 2, 7);
    // Two defaults are kept apart: reading outside by an x, y pair gives CColour8(0u), while the
    // index and CPoint forms give CColour8().
    const CColour8 allZero(0u);
    const CColour8 black;
    struct Read {
        const char* name;
        std::function<CColour8(const CBaseImage&)> read;
        CColour8 expected;
    };
    // The image is 3 wide and 2 high, so index 6 is the first one beyond it, and ~0u is what -1
    // becomes as an unsigned coordinate. Index 5 and the point (2, 1) name the same last pixel: 1
    // * 3 + 2.
    const std::vector<Read> reads = {
        {"x at width", [](const CBaseImage& i) { return i.GetPixel(3u, 0u); }, allZero},
        {"y at height", [](const CBaseImage& i) { return i.GetPixel(0u, 2u); }, allZero},
        {"x negative as unsigned", [](const CBaseImage& i) { return i.GetPixel(~0u, 1u); }, allZero},
        {"index at size", [](const CBaseImage& i) { return i.GetPixel(6u); }, black},
        {"index largest", [](const CBaseImage& i) { return i.GetPixel(~0u); }, black},
        {"point left", [](const CBaseImage& i) { return i.GetPixel(CPoint(-1, 0)); }, black},
        {"point above", [](const CBaseImage& i) { return i.GetPixel(CPoint(0, -1)); }, black},
        {"point at width", [](const CBaseImage& i) { return i.GetPixel(CPoint(3, 0)); }, black},
        {"point at -2^31", [](const CBaseImage& i) { return i.GetPixel(CPoint(INT_MIN, INT_MIN)); }, black},
        {"point at 2^31-1", [](const CBaseImage& i) { return i.GetPixel(CPoint(INT_MAX, 1)); }, black},
        {"inside by point", [](const CBaseImage& i) { return i.GetPixel(CPoint(2, 1)); }, pattern.GetPixel(2u, 1u)},
        {"inside by index", [](const CBaseImage& i) { return i.GetPixel(5u); }, pattern.GetPixel(2u, 1u)},
    };
    for (const Read& r : reads) {
        EXPECT_EQ(r.read(pattern), r.expected) << r.name;
    }

    const std::vector<std::function<void(CBaseImage&)>> writes = {
        [](CBaseImage& i) { i.SetPixel(3u, 0u, BiRgb(9, 9, 9)); },
        [](CBaseImage& i) { i.SetPixel(0u, 2u, BiRgb(9, 9, 9)); },
        [](CBaseImage& i) { i.SetPixel(~0u, ~0u, BiRgb(9, 9, 9)); },
        [](CBaseImage& i) { i.SetPixel(6u, BiRgb(9, 9, 9)); },
        [](CBaseImage& i) { i.SetPixel(CPoint(-1, 0), BiRgb(9, 9, 9)); },
        [](CBaseImage& i) { i.SetPixel(CPoint(0, 2), BiRgb(9, 9, 9)); },
        [](CBaseImage& i) { i.SetPixel(CPoint(INT_MIN, INT_MAX), BiRgb(9, 9, 9)); },
    };
    for (size_t k = 0; k < writes.size(); ++k) {
        // Each write gets a fresh copy, and the whole image is compared, so a write that wrapped
        // into a neighbouring row is caught and blamed on the right entry.
        COrvelImage image(pattern);
        writes[k](image);
        EXPECT_EQ(image, pattern) << "write " << k;
    }

    // Without pixels every read is a default and every write is dropped.
    for (const COrvelImage& empty : {COrvelImage(), COrvelImage(0, 7, BiRgb(1, 2, 3))}) {
        // Elements of the braced list are const, so the writes need a copy. The second image asks
        // for 7 rows of no width: a check of y against the height alone would not be enough for
        // its row pointer to be null.
        COrvelImage image(empty);
        for (const auto& write : writes) {
            write(image);
        }
        image.SetPixel(0u, 0u, BiRgb(9, 9, 9));
        EXPECT_EQ(image.GetPixel(0u, 0u), allZero);
        EXPECT_EQ(image.GetPixel(0u), black);
        EXPECT_EQ(image.GetPixel(CPoint(0, 0)), black);
        EXPECT_EQ(image.GetPixelRow(0), nullptr);
    }
}

// Names the call that a table row goes through. The two text rules call a method of the same name
// on the same object, once through a CBaseImage reference and once directly.
enum class EBaseImageRule { Blend, BlendText, OrvelBlendText, Mix };

TEST(BaseImage, CompositingRules) {
    struct Case {
        EBaseImageRule rule;
        CColour8 destination;
        CColour8 source;
        CColour8 expected;
    };
    // The weight of the source in Blend depends on which side is more opaque. A source with less
    // alpha than the destination weighs alpha / 255; otherwise it weighs its share of both alphas.
    // Equal alphas take the second way: 100 / 200 halves the colour and leaves the alpha at 100. A
    // destination with alpha 0 takes over the source as it is, an opaque source replaces, and one
    // with alpha 0 changes an opaque destination not at all.
    const std::vector<Case> cases = {
        // A less opaque source tints and leaves the alpha: 128 / 255.
        {EBaseImageRule::Blend, BiRgb(200, 100, 0, 200), BiRgb(0, 100, 255, 128), BiRgb(100, 100, 128, 200)},
        // 128 onto 64: every channel by 128 / 192.
        {EBaseImageRule::Blend, BiRgb(0, 0, 0, 64), BiRgb(255, 90, 30, 128), BiRgb(170, 60, 20, 106)},
        {EBaseImageRule::Blend, BiRgb(0, 0, 0, 100), BiRgb(200, 100, 50, 100), BiRgb(100, 50, 25, 100)},
        {EBaseImageRule::Blend, BiRgb(9, 9, 9, 0), BiRgb(1, 2, 3, 4), BiRgb(1, 2, 3, 4)},
        {EBaseImageRule::Blend, BiRgb(9, 9, 9, 100), BiRgb(1, 2, 3, 255), BiRgb(1, 2, 3, 255)},
        {EBaseImageRule::Blend, BiRgb(50, 60, 70, 255), BiRgb(1, 2, 3, 0), BiRgb(50, 60, 70, 255)},
        // Text keeps the destination's alpha unless that is 0.
        {EBaseImageRule::BlendText, BiRgb(0, 0, 0, 64), BiRgb(255, 90, 30, 128), BiRgb(128, 45, 15, 64)},
        {EBaseImageRule::BlendText, BiRgb(255, 255, 255, 255), BiRgb(0, 0, 0, 128), BiRgb(127, 127, 127, 255)},
        {EBaseImageRule::BlendText, BiRgb(9, 9, 9, 0), BiRgb(1, 2, 3, 4), BiRgb(1, 2, 3, 4)},
        {EBaseImageRule::BlendText, BiRgb(9, 9, 9, 100), BiRgb(1, 2, 3, 255), BiRgb(1, 2, 3, 255)},
        {EBaseImageRule::BlendText, BiRgb(50, 60, 70, 255), BiRgb(1, 2, 3, 0), BiRgb(50, 60, 70, 255)},
        // An image given as text composites like Blend.
        {EBaseImageRule::OrvelBlendText, BiRgb(0, 0, 0, 64), BiRgb(255, 90, 30, 128), BiRgb(170, 60, 20, 106)},
        {EBaseImageRule::Mix, BiRgb(10, 200, 30, 40), BiRgb(20, 100, 30, 255), BiRgb(20, 200, 30, 255)},
        {EBaseImageRule::Mix, CColour8(0u), BiRgb(1, 2, 3, 4), BiRgb(1, 2, 3, 4)},
    };
    for (const Case& c : cases) {
        COrvelImage destination(1, 1, c.destination);
        const COrvelImage source(1, 1, c.source);
        // The static type decides which BlendText runs. For equal input the call through this
        // reference keeps the alpha of 64, while the call on the COrvelImage raises it to 106, so
        // changing a variable's type can change the picture.
        CBaseImage& base = destination;
        switch (c.rule) {
        case EBaseImageRule::Blend:
            destination.Blend(source);
            break;
        case EBaseImageRule::BlendText:
            base.BlendText(CPoint(), source);
            break;
        case EBaseImageRule::OrvelBlendText:
            destination.BlendText(CPoint(), source);
            break;
        // Mix keeps the larger value of each channel, alpha included: 10 and 20 give 20, 200 and
        // 100 give 200.
        case EBaseImageRule::Mix:
            destination.Mix(CPoint(), source);
            break;
        }
        EXPECT_EQ(destination.GetPixel(0u, 0u).GetStringWithAlpha(), c.expected.GetStringWithAlpha())
            << static_cast<int>(c.rule) << " " << c.destination.GetStringWithAlpha() << " <- "
            << c.source.GetStringWithAlpha();
    }
}

// Blending round a hole that is then covered gives the picture of a whole
// blend then covered, and leaves the hole as it was.
TEST(BaseImage, BlendAroundAHoleIsABlendWhereverTheHoleIsNot) {
    struct SCase {
        const char* name;
        CPoint at;
        CRect hole;
    };
    // The source is 9 by 6 pixels. Placed at (1, 1) it covers columns 1 to 9 and rows 1 to 6,
    // exactly the hole of the second case, so nothing may change there. In the last case it ends
    // at column 8 and the hole starts at column 11, so the hole has no effect.
    const SCase cases[] = {
        {"inside", CPoint(1, 1), BaseImageArea(3, 2, 4, 3)},
        {"touching the source's edges", CPoint(1, 1), BaseImageArea(1, 1, 9, 6)},
        {"one column wide", CPoint(0, 0), BaseImageArea(5, 0, 1, 8)},
        {"reaching past the image", CPoint(-2, -1), BaseImageArea(-3, 4, 40, 40)},
        {"source placed outside", CPoint(-4, 5), BaseImageArea(0, 0, 3, 3)},
        {"empty", CPoint(1, 2), BaseImageArea(3, 3, 0, 2)},
        {"negative", CPoint(1, 2), BaseImageArea(3, 3, -2, 2)},
        {"beside the source", CPoint(0, 0), BaseImageArea(11, 0, 3, 3)},
    };
    // A see-through first source row, partly over see-through pixels.
    COrvelImage target = BaseImagePattern(12, 9, 3);
    COrvelImage source = BaseImagePattern(9, 6, 4);
    for (unsigned x = 0; x < source.GetWidth(); ++x) {
        source.SetPixel(x, 0u, BiRgb(static_cast<unsigned char>(x), 7, 9, 0));
    }
    // With the source placed at (1, 1), its transparent first row falls on these pixels. Both
    // alphas are then 0, and so is the sum that a weight would be divided by.
    for (unsigned x : {2u, 5u, 6u}) {
        target.SetPixel(x, 1u, BiRgb(4, 4, static_cast<unsigned char>(x), 0));
    }
    for (const SCase& c : cases) {
        COrvelImage whole(target);
        whole.Blend(c.at, source);
        COrvelImage around(target);
        around.BlendAround(c.at, source, c.hole);
        for (unsigned y = 0; y < target.GetHeight(); ++y) {
            for (unsigned x = 0; x < target.GetWidth(); ++x) {
                // A hole of zero or negative size counts as no hole, so Contains is asked only
                // about a rectangle that has an area.
                const bool inHole = c.hole.GetWidth() > 0 && c.hole.GetHeight() > 0 &&
                                    c.hole.Contains(CPoint(static_cast<int>(x), static_cast<int>(y)));
                // Inside the hole the pixel must still be the one from before the blend, not
                // merely something close to it.
                const CColour8 expected = inHole ? target.GetPixel(x, y) : whole.GetPixel(x, y);
                ASSERT_EQ(around.GetPixel(x, y), expected) << c.name << " at " << x << "," << y;
            }
        }
    }
}

TEST(BaseImage, TintWithAColour) {
    COrvelImage image(2, 1, BiRgb(255, 255, 255));
    // White keeps 127 / 255 of its value, which is 127, and the alpha stays at 255. The tints with
    // alpha 0 and 255 below are the two ends of the scale: no change, and plain replacement.
    image.Blend(BiRgb(0, 0, 0, 128));
    EXPECT_EQ(image.GetPixel(1u, 0u), BiRgb(127, 127, 127, 255));
    image.Blend(BiRgb(1, 2, 3, 0));
    EXPECT_EQ(image.GetPixel(1u, 0u), BiRgb(127, 127, 127, 255));
    image.Blend(BiRgb(1, 2, 3, 255));
    EXPECT_EQ(image, COrvelImage(2, 1, BiRgb(1, 2, 3)));
}

// Every channel value under several tints, and under every alpha of a dark
// and a coloured tint, gives what the per-pixel interpolation gives,
// whatever the other channels hold; rows of a width that is no multiple of
// four end with pixels the vector loop leaves.
TEST(BaseImage, TintMatchesThePixelInterpolation) {
    // 259 is 64 * 4 + 3, so each row ends with three single pixels. Columns 0 to 255 take v
    // through every channel value once.
    COrvelImage before(259, 4, CColour8());
    for (unsigned x = 0; x < 259; ++x) {
        for (unsigned y = 0; y < 4; ++y) {
            const auto v = static_cast<unsigned char>(x);
            // 37 is odd, so w also takes all 256 values across the first 256 columns, but in a
            // different order from v. Neighbouring channels therefore rarely hold related values
            // that could hide a mix-up between them.
            const auto w = static_cast<unsigned char>((x * 37 + y * 101) % 256);
            // Even and odd rows swap the roles of v and w, so each channel, alpha included, runs
            // through its full range.
            before.SetPixel(x, y, y % 2 == 0 ? BiRgb(v, w, 255 - v, w) : BiRgb(w, v, v, 255 - v));
        }
    }
    std::vector<CColour8> tints = {BiRgb(0, 0, 0, 128), BiRgb(0, 0, 0, 1), BiRgb(200, 30, 90, 77),
                                   BiRgb(9, 250, 4, 254)};
    // The loop ends at 254. An alpha of 255 is plain replacement, which the previous test checks.
    for (unsigned alpha = 0; alpha < 255; ++alpha) {
        const auto a = static_cast<unsigned char>(alpha);
        tints.push_back(BiRgb(0, 0, 0, a));
        tints.push_back(BiRgb(255, 128, 3, a));
    }
    for (const CColour8& tint : tints) {
        COrvelImage image = before;
        image.Blend(tint);
        // Normalize changes the colour in place, so it works on a copy, and the alpha handed to
        // Interpolate comes from the untouched tint. The result holds for all pixels, which is why
        // it is computed once per tint.
        CColour8 premultiplied(tint);
        premultiplied.Normalize();
        for (unsigned y = 0; y < 4; ++y) {
            for (unsigned x = 0; x < 259; ++x) {
                ASSERT_EQ(image.GetPixel(x, y), before.GetPixel(x, y).Interpolate(premultiplied, tint.GetFloatAlpha()))
                    << x << "," << y << " " << tint.GetStringWithAlpha();
            }
        }
    }
}

TEST(BaseImage, DrawClipsAndKeepsAlphaOnRequest) {
    const COrvelImage source = BaseImagePattern(4, 4, 3);
    COrvelImage image(8, 8, BiRgb(5, 5, 5, 50));
    // Shifted by -3 in both directions, the 4 by 4 source has only its pixel (3, 3) inside, and
    // that lands on (0, 0).
    image.Draw(CPoint(-3, -3), source, false);
    COrvelImage expected(8, 8, BiRgb(5, 5, 5, 50));
    expected.SetPixel(0u, 0u, source.GetPixel(3u, 3u));
    EXPECT_EQ(image, expected);

    // Only the first two pixels of the source's top row fit at (6, 7). With the flag set they
    // bring their colour but leave the destination's alpha of 50.
    image.Draw(6, 7, source, true);
    CColour8 kept = source.GetPixel(0u, 0u);
    kept.SetAlpha(50);
    EXPECT_EQ(image.GetPixel(6u, 7u), kept);
    EXPECT_EQ(image.GetPixel(7u, 7u).GetAlpha(), 50);
    // Adding the source's width or height to INT_MAX does not fit an int, so clipping has to avoid
    // that sum. Neither call may touch a pixel.
    image.Draw(CPoint(INT_MIN, INT_MAX), source, false);
    image.Draw(CPoint(INT_MAX, INT_MIN), source, false);
    EXPECT_EQ(image.GetPixel(7u, 6u), BiRgb(5, 5, 5, 50));
}

TEST(BaseImage, DrawThroughAnAreaBlacksOutTheUncoveredRest) {
    const CColour8 red = BiRgb(255, 0, 0);
    const CColour8 back = BiRgb(9, 9, 9, 9);
    COrvelImage image(6, 4, back);
    // The area covers columns 1 to 4 of rows 1 and 2, the source columns 2 and 3 of rows 1 to 3.
    // Row 3 of the source is cut off by the area, and the area's columns 1 and 4, which the source
    // does not reach, turn to CColour8(). The three pictures together account for every pixel.
    image.Draw(CPoint(2, 1), COrvelImage(2, 3, red), BaseImageArea(1, 1, 4, 2));
    EXPECT_EQ(ImageInk(image, back), (std::vector<std::string>{"######", "#....#", "#....#", "######"}));
    EXPECT_EQ(ImageInk(image, red), (std::vector<std::string>{"......", "..##..", "..##..", "......"}));
    EXPECT_EQ(ImageInk(image, CColour8()), (std::vector<std::string>{"......", ".#..#.", ".#..#.", "......"}));

    // The source and the area both reaching past the image.
    COrvelImage clipped(6, 4, back);
    // The source spans columns -3 to 2 and rows -2 to 2, the area columns -1 to 3 and rows 0 to 8.
    // Inside the image that leaves column 3 and row 3 of the area uncovered, and those are blacked
    // out.
    clipped.Draw(CPoint(-3, -2), COrvelImage(6, 5, red), BaseImageArea(-1, 0, 5, 9));
    EXPECT_EQ(ImageInk(clipped, back), (std::vector<std::string>{"....##", "....##", "....##", "....##"}));
    EXPECT_EQ(ImageInk(clipped, red), (std::vector<std::string>{"###...", "###...", "###...", "......"}));
    EXPECT_EQ(ImageInk(clipped, CColour8()), (std::vector<std::string>{"...#..", "...#..", "...#..", "####.."}));
}

TEST(BaseImage, Lines) {
    struct Case {
        int x1, y1, x2, y2;
        std::vector<std::string> expected;
    };
    // Both end points are drawn. From (0, 0) to (4, 2) the line passes heights 0.5 and 1.5 at
    // columns 1 and 3, which land on rows 1 and 2. The reversed line must give the same pixels, so
    // the rounding may not depend on the direction. Steep lines step by row instead of column and
    // leave no gaps. Between INT_MIN and INT_MAX the distance is 2^32 - 1, more than an int holds.
    const std::vector<Case> cases = {
        {0, 0, 4, 2, {"#.....", ".##...", "...##.", "......"}},
        {4, 2, 0, 0, {"#.....", ".##...", "...##.", "......"}},
        {2, 2, 2, 2, {"......", "......", "..#...", "......"}},
        {1, 0, 1, 3, {".#....", ".#....", ".#....", ".#...."}},
        {0, 0, 1, 3, {"#.....", "#.....", ".#....", ".#...."}},
        // Leaving the image: drawn where inside only.
        {-2, -1, 3, 4, {"......", "#.....", ".#....", "..#..."}},
        {INT_MIN, 0, INT_MAX, 0, {"######", "......", "......", "......"}},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, {"#.....", ".#....", "..#...", "...#.."}},
        {INT_MAX, INT_MIN, INT_MAX, INT_MAX, {"......", "......", "......", "......"}},
    };
    const CColour8 ink = BiRgb(1, 2, 3);
    for (const Case& c : cases) {
        COrvelImage image(6, 4, CColour8(0u));
        image.DrawLine(c.x1, c.y1, c.x2, c.y2, ink);
        EXPECT_EQ(ImageInk(image, ink), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(BaseImage, RectanglesAndHatching) {
    using Paint = std::function<void(COrvelImage&, const CColour8&)>;
    struct Case {
        const char* name;
        Paint paint;
        std::vector<std::string> expected;
    };
    // Edges are inclusive: an outline at column 1 with width 4 has its right side at column 4. A
    // width or height of 0 paints nothing. The line pattern counts from the area's own top,
    // visible or not: from row -3 the next line falls on row 1, and from row 0 the next would be
    // row 4, below the image.
    const std::vector<Case> cases = {
        {"fill",
         [](COrvelImage& i, const CColour8& c) { i.FillRect(c, BaseImageArea(1, 1, 2, 2)); },
         {"......", ".##...", ".##...", "......"}},
        {"fill clipped",
         [](COrvelImage& i, const CColour8& c) { i.FillRect(c, BaseImageArea(-2, 2, 4, 9)); },
         {"......", "......", "##....", "##...."}},
        {"fill zero width",
         [](COrvelImage& i, const CColour8& c) { i.FillRect(c, BaseImageArea(1, 1, 0, 2)); },
         {"......", "......", "......", "......"}},
        {"fill zero height",
         [](COrvelImage& i, const CColour8& c) { i.FillRect(c, BaseImageArea(1, 1, 3, 0)); },
         {"......", "......", "......", "......"}},
        {"outline",
         [](COrvelImage& i, const CColour8& c) { i.Rectangle(c, BaseImageArea(1, 0, 4, 3)); },
         {".####.", ".#..#.", ".####.", "......"}},
        {"outline one pixel",
         [](COrvelImage& i, const CColour8& c) { i.Rectangle(c, BaseImageArea(5, 3, 1, 1)); },
         {"......", "......", "......", ".....#"}},
        {"outline zero width",
         [](COrvelImage& i, const CColour8& c) { i.Rectangle(c, BaseImageArea(1, 1, 0, 2)); },
         {"......", "......", "......", "......"}},
        // Rows -3 to 2: the visible rows keep the pattern anchored at row 0.
        {"checkerboard from a negative odd row",
         [](COrvelImage& i, const CColour8& c) { i.GrayOutRect(BaseImageArea(-1, -3, 5, 6), c, false); },
         {".#.#..", "#.#...", ".#.#..", "......"}},
        {"lines every fourth row",
         [](COrvelImage& i, const CColour8& c) { i.GrayOutRect(BaseImageArea(-1, -3, 5, 7), c, true); },
         {"......", "####..", "......", "......"}},
        {"lines from the top",
         [](COrvelImage& i, const CColour8& c) { i.GrayOutRect(BaseImageArea(2, 0, 9, 9), c, true); },
         {"..####", "......", "......", "......"}},
    };
    const CColour8 ink = BiRgb(1, 2, 3);
    for (const Case& c : cases) {
        // The background is all-zero and the ink opaque, so only painted pixels match the ink.
        COrvelImage image(6, 4, CColour8(0u));
        c.paint(image, ink);
        EXPECT_EQ(ImageInk(image, ink), c.expected) << c.name;
    }
}

TEST(BaseImage, CropAndDrawFromImageReachingOutside) {
    const COrvelImage image = BaseImagePattern(3, 2, 11);
    const CColour8 z(0u);
    // The result has the size of the area, not of the overlap. Row -1 and columns 3 and 4 lie
    // outside the image and come out all-zero.
    const COrvelImage cropped = image.Crop(BaseImageArea(1, -1, 4, 3));
    EXPECT_EQ(cropped, ImagePicture(4, {z, z, z, z, image.GetPixel(1u, 0u), image.GetPixel(2u, 0u), z, z,
                                        image.GetPixel(1u, 1u), image.GetPixel(2u, 1u), z, z}));
    // A width of 6000 is cut to 5120, so callers cannot rely on getting the width they asked for.
    // A negative width gives an image without pixels.
    EXPECT_EQ(image.Crop(BaseImageArea(-5, 0, 6000, 1)).GetWidth(), 5120);
    EXPECT_EQ(image.Crop(BaseImageArea(0, 0, -4, 2)).GetSize(), 0u);

    COrvelImage out(2, 2, BiRgb(7, 7, 7));
    // This form fills an existing image, starting at (2, 1) in the source. Only that one pixel
    // exists there; the other three are overwritten with the all-zero colour instead of keeping
    // their old value.
    image.Crop(out, CPoint(2, 1));
    EXPECT_EQ(out, ImagePicture(2, {image.GetPixel(2u, 1u), z, z, z}));

    const CColour8 b;
    // Seen from the destination, the point is again the source position of its first pixel, so
    // source (0, 1) lands on (1, 0). Unlike Crop, the part without a source is filled with
    // CColour8().
    out.DrawFromImage(CPoint(-1, 1), image);
    EXPECT_EQ(out, ImagePicture(2, {b, image.GetPixel(0u, 1u), b, b}));
}

TEST(BaseImage, Stretching) {
    const CColour8 a = BiRgb(0, 0, 0);
    const CColour8 b = BiRgb(200, 100, 0);
    const CColour8 c = BiRgb(0, 0, 200);
    const CColour8 d = BiRgb(100, 100, 100);
    const COrvelImage source = ImagePicture(2, {a, b, c, d});

    COrvelImage nearest(3, 3, CColour8(0u));
    // Without interpolation, destination columns 0, 1 and 2 read source columns 0, 0 and 1, and
    // rows do the same.
    nearest.StretchDraw(source, false);
    EXPECT_EQ(nearest, ImagePicture(3, {a, a, b, a, a, b, c, c, d}));

    COrvelImage bilinear(3, 3, CColour8(0u));
    bilinear.StretchDraw(source, true);
    // Corners map onto corners, so the middle column and row sample halfway between two source
    // pixels. The centre is the mean of all four: red is (0 + 200 + 0 + 100) / 4 = 75.
    const COrvelImage expected = ImagePicture(3, {a, BiRgb(100, 50, 0), b,                                  //
                                                  BiRgb(0, 0, 100), BiRgb(75, 50, 75), BiRgb(150, 100, 50), //
                                                  c, BiRgb(50, 50, 150), d});
    EXPECT_EQ(bilinear, expected);

    // Into an area: the same picture, placed.
    COrvelImage placed(5, 5, CColour8(0u));
    // The area form interpolates without being asked, and pixels around the area stay as they
    // were.
    placed.StretchDraw(source, BaseImageArea(1, 1, 3, 3));
    COrvelImage drawn(5, 5, CColour8(0u));
    drawn.Draw(CPoint(1, 1), expected, false);
    EXPECT_EQ(placed, drawn);

    // Equal sizes copy exactly.
    COrvelImage same(2, 2, CColour8(0u));
    same.StretchDraw(source, true);
    EXPECT_EQ(same, source);

    // One column wide: the column samples source column 0, not a division
    // by zero.
    COrvelImage column(1, 3, CColour8(0u));
    // Corner mapping would take the step as (2 - 1) / (1 - 1) for a single column. The three rows
    // still interpolate, so the middle one is halfway between a and c.
    column.StretchDraw(source, true);
    EXPECT_EQ(column, ImagePicture(1, {a, BiRgb(0, 0, 100), c}));
    COrvelImage area_column(2, 2, CColour8(0u));
    area_column.StretchDraw(source, BaseImageArea(0, 0, 1, 1));
    EXPECT_EQ(area_column.GetPixel(0u, 0u), a);

    // Nothing to sample reads as the all-zero colour.
    COrvelImage from_empty(2, 2, BiRgb(1, 1, 1));
    from_empty.StretchDraw(COrvelImage(0, 3, CColour8()), false);
    EXPECT_EQ(from_empty, COrvelImage(2, 2, CColour8(0u)));
    from_empty.StretchDraw(COrvelImage(), true);
    EXPECT_EQ(from_empty, COrvelImage(2, 2, CColour8(0u)));
}

TEST(BaseImage, BilinearSample) {
    const COrvelImage row = ImagePicture(2, {BiRgb(0, 0, 0), BiRgb(255, 255, 255)});
    // Halfway between 0 and 255 is 127.5, and 127 is expected. These comparisons are exact, so
    // changing the order or precision of the interpolation steps can break them by one.
    EXPECT_EQ(row.GetPixelAntiAlias(0.5f, 0.0f), BiRgb(127, 127, 127));
    EXPECT_EQ(row.GetPixelAntiAlias(1.0f, 0.0f), BiRgb(255, 255, 255));
    // Half outside: towards transparent black.
    EXPECT_EQ(row.GetPixelAntiAlias(-0.5f, 0.0f), BiRgb(0, 0, 0, 127));
    EXPECT_EQ(row.GetPixelAntiAlias(0.0f, 0.5f), BiRgb(0, 0, 0, 128));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Converting a float that is NaN, infinite or too large for the integer type is undefined in
    // C++, so such coordinates must be caught before the conversion. They read as all-zero.
    for (const float bad : {nan, inf, -inf, 1e20f, -1e20f}) {
        EXPECT_EQ(row.GetPixelAntiAlias(bad, 0.0f), CColour8(0u)) << bad;
        EXPECT_EQ(row.GetPixelAntiAlias(0.0f, bad), CColour8(0u)) << bad;
    }
}

// A view onto part of a larger buffer whose rows lie `stride` pixels apart.
// It keeps no buffer pointer of its own, so a primitive that bypassed the
// accessors would find nothing.
class CBaseImageStrideView : public CBaseImage {
public:
    // Copies the content into the part of memory that the view shows. The vector is held by
    // reference: it must outlive the view and reach at least to the view's last pixel, since At
    // does not check its index. Width and height are set before the loop because the loop runs
    // over them.
    CBaseImageStrideView(std::vector<CColour8>& memory, unsigned stride, unsigned left, unsigned top,
                         const CBaseImage& content)
        : m_memory(memory), m_stride(stride), m_left(left), m_top(top) {
        m_width = content.GetWidth();
        m_height = content.GetHeight();
        for (unsigned y = 0; y < m_height; ++y) {
            for (unsigned x = 0; x < m_width; ++x) {
                At(x, y) = content.GetPixel(x, y);
            }
        }
    }

    CColour8 GetPixel(const CPoint& p) const override {
        return Inside(p.GetX(), p.GetY()) ? At(p.GetX(), p.GetY()) : CColour8();
    }
    CColour8 GetPixel(unsigned int x, unsigned int y) const override { return Inside(x, y) ? At(x, y) : CColour8(0u); }
    // An index counts visible pixels and not memory entries: in a view 7 wide, index 9 is column 2
    // of row 1, whatever the stride.
    CColour8 GetPixel(unsigned int index) const override {
        return m_width != 0 && index < GetCount() ? At(index % m_width, index / m_width) : CColour8();
    }
    void SetPixel(unsigned int x, unsigned int y, const CColour8& colour) override {
        if (Inside(x, y)) {
            At(x, y) = colour;
        }
    }
    void SetPixel(unsigned int index, const CColour8& colour) override {
        if (m_width != 0 && index < GetCount()) {
            At(index % m_width, index / m_width) = colour;
        }
    }
    void SetPixel(const CPoint& p, const CColour8& colour) override {
        if (Inside(p.GetX(), p.GetY())) {
            At(p.GetX(), p.GetY()) = colour;
        }
    }
    // The pointer is good for the width of one row. Running on from there reaches the margin and
    // not the next row, so callers must ask for each row anew.
    const CColour8* GetPixelRow(unsigned int y) const override { return y < m_height ? &At(0, y) : nullptr; }
    CColour8* GetPixelRow(unsigned int y) override { return y < m_height ? &At(0, y) : nullptr; }

private:
    // 64-bit parameters take both kinds of caller unchanged: ~0u stays 4294967295 and fails
    // against the width, and a negative int stays negative and fails against 0.
    bool Inside(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    unsigned GetCount() const { return static_cast<unsigned>(m_width) * m_height; }
    // Hands out a writable pixel from a const method, which works because m_memory is a reference.
    // With stride 11, left 2 and top 1, pixel (6, 4) is entry 5 * 11 + 2 + 6 = 63.
    CColour8& At(int64_t x, int64_t y) const { return m_memory[(m_top + y) * m_stride + m_left + x]; }

    std::vector<CColour8>& m_memory;
    unsigned m_stride;
    unsigned m_left;
    unsigned m_top;
};

TEST(BaseImage, PrimitivesHonourAViewWithAnotherStride) {
    using Primitive = std::function<void(CBaseImage&, const CBaseImage&)>;
    const CColour8 ink = BiRgb(10, 20, 30, 140);
    // Each primitive sees only the CBaseImage interface and must not depend on which class it
    // gets. Positions such as (-1, 2) and (4, -1) make the drawing cross the edges of the target.
    // In the draw onto itself, source and target overlap, and both layouts have to resolve that
    // alike.
    const std::vector<std::pair<const char*, Primitive>> primitives = {
        {"fill", [&](CBaseImage& t, const CBaseImage&) { t.Fill(ink, false); }},
        {"fill keeping alpha", [&](CBaseImage& t, const CBaseImage&) { t.Fill(ink, true); }},
        {"draw", [](CBaseImage& t, const CBaseImage& s) { t.Draw(CPoint(-1, 2), s, false); }},
        {"draw keeping alpha", [](CBaseImage& t, const CBaseImage& s) { t.Draw(4, -1, s, true); }},
        {"draw at origin", [](CBaseImage& t, const CBaseImage& s) { t.Draw(s); }},
        {"draw onto itself", [](CBaseImage& t, const CBaseImage&) { t.Draw(CPoint(1, 1), t, false); }},
        {"draw through area",
         [](CBaseImage& t, const CBaseImage& s) { t.Draw(CPoint(2, 0), s, BaseImageArea(1, 1, 5, 3)); }},
        {"blend", [](CBaseImage& t, const CBaseImage& s) { t.Blend(CPoint(2, 1), s); }},
        {"blend around a hole",
         [](CBaseImage& t, const CBaseImage& s) { t.BlendAround(CPoint(2, 1), s, BaseImageArea(3, 2, 2, 1)); }},
        {"blend text", [](CBaseImage& t, const CBaseImage& s) { t.BlendText(CPoint(4, 3), s); }},
        {"mix", [](CBaseImage& t, const CBaseImage& s) { t.Mix(CPoint(-2, -1), s); }},
        {"tint", [&](CBaseImage& t, const CBaseImage&) { t.Blend(ink); }},
        {"line", [&](CBaseImage& t, const CBaseImage&) { t.DrawLine(CPoint(-1, 4), CPoint(8, 0), ink); }},
        {"fill rect", [&](CBaseImage& t, const CBaseImage&) { t.FillRect(ink, BaseImageArea(5, 2, 4, 9)); }},
        {"rectangle", [&](CBaseImage& t, const CBaseImage&) { t.Rectangle(ink, BaseImageArea(1, 1, 6, 4)); }},
        {"checkerboard",
         [&](CBaseImage& t, const CBaseImage&) { t.GrayOutRect(BaseImageArea(-1, -1, 9, 9), ink, false); }},
        {"hatching", [&](CBaseImage& t, const CBaseImage&) { t.GrayOutRect(t.GetRect(), ink, true); }},
        {"crop into", [](CBaseImage& t, const CBaseImage& s) { s.Crop(t, CPoint(-1, 1)); }},
        {"crop out",
         [](CBaseImage& t, const CBaseImage&) { t.Draw(CPoint(1, 0), t.Crop(BaseImageArea(3, 2, 5, 5)), false); }},
        {"stretch nearest", [](CBaseImage& t, const CBaseImage& s) { t.StretchDraw(s, false); }},
        {"stretch bilinear", [](CBaseImage& t, const CBaseImage& s) { t.StretchDraw(s, true); }},
        {"stretch into area", [](CBaseImage& t, const CBaseImage& s) { t.StretchDraw(s, BaseImageArea(-1, 2, 6, 4)); }},
        {"draw from image", [](CBaseImage& t, const CBaseImage& s) { t.DrawFromImage(CPoint(1, -1), s); }},
        {"sample",
         [](CBaseImage& t, const CBaseImage& s) { t.SetPixel(CPoint(6, 4), s.GetPixelAntiAlias(1.5f, 0.25f)); }},
        {"pixel forms",
         [&](CBaseImage& t, const CBaseImage& s) {
             // Index 9 is (2, 1) in the target, which is 7 wide, and index 5 is (1, 1) in the
             // source, which is 4 wide.
             t.SetPixel(9u, s.GetPixel(5u));
             t.SetPixel(CPoint(0, 4), s.GetPixel(CPoint(3, 2)));
             t.SetPixel(6u, 0u, t.GetPixel(1u, 1u));
             // Column 7 is one past the right edge. In the view, a write that got through would
             // land in the margin, where the guard check finds it.
             t.SetPixel(CPoint(7, 0), ink);
         }},
    };
    const COrvelImage target = BaseImagePattern(7, 5, 1);
    const COrvelImage source = BaseImagePattern(4, 3, 2);
    const CColour8 guard(0xDEADBEEFu);
    for (const auto& [name, primitive] : primitives) {
        COrvelImage plain(target);
        primitive(plain, source);

        // The target view takes 7 by 5 pixels of an 11 by 8 buffer, starting at column 2 of row 1,
        // and so has a margin on all four sides. The source buffer is filled with the same guard,
        // so a read beyond the source's rows brings a foreign colour into the result.
        std::vector<CColour8> memory(11 * 8, guard);
        std::vector<CColour8> source_memory(9 * 5, guard);
        CBaseImageStrideView view(memory, 11, 2, 1, target);
        const CBaseImageStrideView source_view(source_memory, 9, 3, 2, source);
        primitive(view, source_view);

        for (unsigned y = 0; y < plain.GetHeight(); ++y) {
            for (unsigned x = 0; x < plain.GetWidth(); ++x) {
                // The plain image sets the expectation, so this proves that both layouts agree,
                // not that the picture is right; the tests above see to that.
                ASSERT_EQ(view.GetPixel(x, y), plain.GetPixel(x, y)) << name << " at " << x << "," << y;
            }
        }
        for (unsigned i = 0; i < memory.size(); ++i) {
            const unsigned x = i % 11;
            const unsigned y = i / 11;
            // These bounds are the view's placement written out: 2 + 7 = 9 columns and 1 + 5 = 6
            // rows. They must change together with the view's offset or the target's size.
            const bool inside = x >= 2 && x < 9 && y >= 1 && y < 6;
            if (!inside) {
                ASSERT_EQ(memory[i], guard) << name << " wrote outside the view at " << x << "," << y;
            }
        }
    }
}

} // namespace
