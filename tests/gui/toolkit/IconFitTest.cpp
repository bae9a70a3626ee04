/*
 * Checks that CIconFit::Draw scales an icon to the largest size the cell can hold, centres it and
 * leaves the pixels beside it alone. A table gives the cell, the icon and the rectangle expected.
 * Each case paints a one-colour icon into a one-colour cell and counts the pixels inside and
 * outside that rectangle, so a shifted or wrongly sized icon shows in the counts.
 */
#include "gui/toolkit/IconFit.h"

#include "base/OrvelImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Icons scaled into cells of another shape keep their proportion, centred,
// with the cell's pixels around them.
TEST(IconFit, KeepsTheIconsProportionInTheMiddleOfTheCell) {
    struct Case {
        unsigned width, height, icon_width, icon_height;
        int left, top, shown_width, shown_height;
    };
    // In the 41 x 30 cell a square icon becomes 30 x 30 and leaves 11 columns: 11 / 2 rounds down
    // to 5 on the left, so 6 stay on the right. A cell of width 0 expects no pixel at all.
    const std::vector<Case> cases = {
        {40, 30, 10, 10, 5, 0, 30, 30}, {30, 40, 10, 10, 0, 5, 30, 30}, {40, 40, 20, 10, 0, 10, 40, 20},
        {40, 40, 10, 10, 0, 0, 40, 40}, {41, 30, 30, 30, 5, 0, 30, 30}, {0, 30, 10, 10, 0, 0, 0, 0},
    };
    const CColour8 cell(1, 2, 3, 255);
    const CColour8 ink(250, 0, 0, 255);
    for (const Case& c : cases) {
        COrvelImage image(c.width, c.height, cell);
        CIconFit::Draw(image, COrvelImage(c.icon_width, c.icon_height, ink));
        unsigned inked = 0;
        unsigned kept = 0;
        for (unsigned y = 0; y < image.GetHeight(); ++y) {
            for (unsigned x = 0; x < image.GetWidth(); ++x) {
                const bool inside = static_cast<int>(x) >= c.left && static_cast<int>(x) < c.left + c.shown_width &&
                                    static_cast<int>(y) >= c.top && static_cast<int>(y) < c.top + c.shown_height;
                const CColour8 pixel = image.GetPixel(x, y);
                inked += inside && pixel == ink ? 1 : 0;
                kept += !inside && pixel == cell ? 1 : 0;
            }
        }
        EXPECT_EQ(inked, static_cast<unsigned>(c.shown_width * c.shown_height)) << c.width << "x" << c.height;
        EXPECT_EQ(kept, c.width * c.height - inked) << c.width << "x" << c.height;
    }
    // An empty icon changes nothing.
    COrvelImage image(20, 10, cell);
    CIconFit::Draw(image, COrvelImage());
    EXPECT_EQ(image, COrvelImage(20, 10, cell));
}

} // namespace
