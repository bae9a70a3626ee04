// The position icon: crosshair background, plus-shaped marker and where a
// pan/tilt position puts it.

#include "gui/screens/programmer/XyPainter.h"
#include "base/Coordinate.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace xy_painter_test {

const CColour8 c_black(0, 0, 0, 255);
const CColour8 c_green(0, 144, 0, 255);
const CColour8 c_grey(208, 208, 208, 255);

using TXyPixels = std::set<std::pair<int, int>>;

// The pixels of the icon in the marker colour.
TXyPixels MarkerPixels(const COrvelImage& icon) {
    TXyPixels pixels;
    for (unsigned y = 0; y < icon.GetHeight(); ++y) {
        for (unsigned x = 0; x < icon.GetWidth(); ++x) {
            if (icon.GetPixel(x, y) == c_grey) {
                pixels.insert({static_cast<int>(x), static_cast<int>(y)});
            }
        }
    }
    return pixels;
}

// A plus of arm length 2 centred at (cx, cy), clipped to 32 x 32.
TXyPixels Plus(int cx, int cy) {
    TXyPixels pixels;
    for (int d = -2; d <= 2; ++d) {
        for (const auto& p : {std::pair{cx + d, cy}, std::pair{cx, cy + d}}) {
            if (p.first >= 0 && p.first < 32 && p.second >= 0 && p.second < 32) {
                pixels.insert(p);
            }
        }
    }
    return pixels;
}

TEST(XyPainter, ImagesAreACrosshairAndATransparentPlus) {
    CXyPainter painter;
    EXPECT_EQ(painter.GetColour(), c_grey);
    const COrvelImage& back = painter.GetBackground();
    ASSERT_EQ(back.GetWidth(), 32);
    ASSERT_EQ(back.GetHeight(), 32);
    EXPECT_EQ(back.GetPixel(0, 0), c_black);
    EXPECT_EQ(back.GetPixel(31, 31), c_black);
    for (unsigned i = 0; i < 32; ++i) {
        EXPECT_EQ(back.GetPixel(i, 16), c_green) << i;
        EXPECT_EQ(back.GetPixel(16, i), c_green) << i;
    }
    const COrvelImage& marker = painter.GetMarker();
    ASSERT_EQ(marker.GetWidth(), 5);
    ASSERT_EQ(marker.GetHeight(), 5);
    for (unsigned y = 0; y < 5; ++y) {
        for (unsigned x = 0; x < 5; ++x) {
            const bool arm = x == 2 || y == 2;
            EXPECT_EQ(marker.GetPixel(x, y).GetAlpha(), arm ? 255 : 0) << x << "," << y;
        }
    }
    EXPECT_EQ(marker.GetPixel(2, 2), c_grey);
}

TEST(XyPainter, PositionPlacesThePlus) {
    const struct {
        float x;
        float y;
        TXyPixels expected;
    } cases[] = {
        {0.0f, 0.0f, Plus(16, 16)},
        // Only the centre, the right and the lower arms fall inside.
        {-1.0f, 1.0f, Plus(0, 0)},
        // Centre at (32, 32): nothing inside.
        {1.0f, -1.0f, {}},
        {-1.0f, -1.0f, Plus(0, 32)},
        {0.5f, 0.5f, Plus(24, 8)},
    };
    CXyPainter painter;
    for (const auto& c : cases) {
        COrvelImage icon(3, 3, CColour8(1, 2, 3, 4));
        painter.DrawXYIcon(icon, CCoordinate(c.x, c.y), TShape(13));
        ASSERT_EQ(icon.GetWidth(), 32);
        ASSERT_EQ(icon.GetHeight(), 32);
        EXPECT_EQ(MarkerPixels(icon), c.expected) << c.x << "," << c.y;
        // Pixels the marker leaves keep the background.
        EXPECT_EQ(icon.GetPixel(31, 0), c_black) << c.x << "," << c.y;
    }
    EXPECT_EQ(Plus(0, 0).size(), 5u);
}

TEST(XyPainter, ShapeAndRepeatedColourChangeNothing) {
    CXyPainter painter;
    COrvelImage first;
    COrvelImage second;
    painter.DrawXYIcon(first, CCoordinate(0.3f, -0.2f), TShape(0));
    painter.DrawXYIcon(second, CCoordinate(0.3f, -0.2f), TShape(13));
    EXPECT_EQ(first, second);

    // The stored colour returns at once: images stay exactly as they were.
    const COrvelImage marker = painter.GetMarker();
    const COrvelImage back = painter.GetBackground();
    painter.PrepareXY(c_grey);
    EXPECT_EQ(painter.GetMarker(), marker);
    EXPECT_EQ(painter.GetBackground(), back);

    painter.PrepareXY(CColour8(255, 0, 0, 255));
    EXPECT_EQ(painter.GetMarker().GetPixel(2, 2), CColour8(255, 0, 0, 255));
    EXPECT_EQ(painter.GetMarker().GetPixel(0, 0).GetAlpha(), 0);
}

} // namespace xy_painter_test
