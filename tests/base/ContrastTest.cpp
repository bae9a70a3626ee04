/*
 * Checks the contrast helpers that keep text legible: luminance and ratio first, then Seen(),
 * TextOn() and Readable(), which are judged by that ratio or by exact colours. A shared list of
 * backgrounds is used for both TextOn() and Readable(), so a colour added there is tested against
 * black or white text and against each fixed text colour.
 */
#include "base/Contrast.h"

#include <gtest/gtest.h>

namespace {

const CColour8 c_black(0, 0, 0, 255);
const CColour8 c_white(255, 255, 255, 255);

TEST(Contrast, RatiosSpanOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(CContrast::RelativeLuminance(c_black), 0.0);
    EXPECT_DOUBLE_EQ(CContrast::RelativeLuminance(c_white), 1.0);
    // The ends follow from (lighter + 0.05) / (darker + 0.05): 1.05 / 0.05 = 21. Swapping the
    // arguments changes nothing.
    EXPECT_NEAR(CContrast::Ratio(c_black, c_white), 21.0, 1e-9);
    EXPECT_NEAR(CContrast::Ratio(c_white, c_black), 21.0, 1e-9);
    // Same channels, alpha 255 against 0: the ratio stays 1, so alpha does not count.
    EXPECT_DOUBLE_EQ(CContrast::Ratio(CColour8(87, 253, 233, 255), CColour8(87, 253, 233, 0)), 1.0);
    // Green weighs most, blue least.
    EXPECT_GT(CContrast::RelativeLuminance(CColour8(0, 255, 0, 255)),
              CContrast::RelativeLuminance(CColour8(255, 0, 0, 255)));
    EXPECT_GT(CContrast::RelativeLuminance(CColour8(255, 0, 0, 255)),
              CContrast::RelativeLuminance(CColour8(0, 0, 255, 255)));
}

// Backgrounds text meets on the console: the display's greys, user and
// library colours (pale swatches included), the tiles' teal, green and blue,
// the red of a bundle in use and of an active page.
const CColour8 c_backgrounds[] = {
    CColour8(0, 0, 0, 255),       CColour8(48, 48, 48, 255),    CColour8(64, 64, 64, 255),
    CColour8(128, 128, 128, 255), CColour8(119, 119, 119, 255), CColour8(208, 208, 208, 255),
    CColour8(255, 255, 255, 255), CColour8(255, 255, 192, 255), CColour8(255, 224, 240, 255),
    CColour8(192, 255, 255, 255), CColour8(87, 253, 233, 255),  CColour8(43, 126, 116, 255),
    CColour8(0, 255, 0, 255),     CColour8(0, 127, 0, 255),     CColour8(112, 112, 255, 255),
    CColour8(56, 56, 127, 255),   CColour8(255, 0, 0, 255),     CColour8(181, 17, 17, 255),
    CColour8(0, 0, 255, 255),     CColour8(255, 255, 0, 255),   CColour8(255, 0, 255, 255),
};

TEST(Contrast, SeenLaysAPartlyTransparentColourOverAnOpaqueOne) {
    const CColour8 grey(48, 48, 48, 255);
    EXPECT_EQ(CContrast::Seen(CColour8(255, 0, 0, 255), grey), CColour8(255, 0, 0, 255));
    EXPECT_EQ(CContrast::Seen(CColour8(255, 0, 0, 0), grey), grey);
    // The lower colour counts as opaque even though its alpha is 0. Red becomes 48 + 207 * 128 /
    // 255, cut off to 151.
    EXPECT_EQ(CContrast::Seen(CColour8(255, 0, 0, 128), CColour8(48, 48, 48, 0)),
              grey.Interpolate(CColour8(255, 0, 0, 255), 128 / 255.0f));
}

// The hardest background has a luminance near 0.179, where black and white both reach about 4.58.
// The better of the two therefore stays above 4.5 everywhere.
TEST(Contrast, TextOnAnyBackgroundReads) {
    for (const CColour8& background : c_backgrounds) {
        const CColour8 text = CContrast::TextOn(background);
        EXPECT_TRUE(text == c_black || text == c_white) << background.GetUnsigned();
        // Black or white always reach 4.5 on something opaque.
        EXPECT_GE(CContrast::Ratio(text, background), 4.5) << background.GetUnsigned();
    }
    // Fixes the direction of the choice: dark text on pale yellow, light text on dark grey.
    EXPECT_EQ(CContrast::TextOn(CColour8(255, 255, 192, 255)), c_black);
    EXPECT_EQ(CContrast::TextOn(CColour8(48, 48, 48, 255)), c_white);
}

TEST(Contrast, ReadableChangesAFixedColourTheLeastThatReaches) {
    // Some texts have alpha 128 or 0. They are adjusted by their channels as if opaque, and their
    // alpha comes back untouched.
    const CColour8 texts[] = {CColour8(48, 48, 48, 255),    CColour8(64, 64, 64, 255),    CColour8(0, 72, 0, 255),
                              CColour8(166, 166, 166, 255), CColour8(255, 0, 0, 255),     CColour8(87, 253, 233, 255),
                              CColour8(0, 255, 0, 255),     CColour8(127, 127, 127, 255), CColour8(255, 255, 0, 128),
                              CColour8(0, 0, 255, 255),     CColour8(208, 208, 208, 0)};
    for (const CColour8& background : c_backgrounds) {
        for (const CColour8& text : texts) {
            const CColour8 shown = CContrast::Readable(text, background);
            const double ratio = CContrast::Ratio(shown, background);
            // Has to hold for every pair, also where text and background start out as the same
            // colour, such as grey 48 on grey 48 with a ratio of 1.
            EXPECT_GE(ratio, CContrast::c_least_text_ratio) << text.GetUnsigned() << " on " << background.GetUnsigned();
            EXPECT_EQ(shown.GetAlpha(), text.GetAlpha());
            // A text that already reaches the ratio must come back exactly as it was. Otherwise
            // the result may pass the ratio by less than 0.15, a margin that leaves room for
            // whole-byte channels; going straight to black or white would usually exceed it.
            if (CContrast::Ratio(text, background) >= CContrast::c_least_text_ratio) {
                EXPECT_EQ(shown, text);
            } else {
                // Mixed only as far as it takes: barely past the ratio.
                EXPECT_LT(ratio, CContrast::c_least_text_ratio + 0.15)
                    << text.GetUnsigned() << " on " << background.GetUnsigned();
            }
        }
    }
    // A higher ratio asked for is reached too.
    EXPECT_GE(CContrast::Ratio(CContrast::Readable(CColour8(64, 64, 64, 255), CColour8(48, 48, 48, 255), 4.5),
                               CColour8(48, 48, 48, 255)),
              4.5);
}

} // namespace
