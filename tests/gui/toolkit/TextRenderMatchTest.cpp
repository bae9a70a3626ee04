/*
 * Runs the same text through CTextRender and the static text forms of CArea2 and compares sizes
 * and pixels. Each case measures with both, then draws with both onto equal 120 x 40 images.
 */
#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"
#include "media/FontManager.h"
#include "media/TextRender.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The engine's text patterns measure and draw through the media layer, the
// areas through their own static text forms: both must give the same
// pixels, or a text pattern would look unlike its preview.
TEST(TextRenderMatch, MeasuresAndPicturesEqualTheAreasStaticForms) {
    // The variable must name a folder with the shipped fonts; without it the test fails instead of
    // being skipped.
    const char* folder = std::getenv("LANTARA_TEST_FONTS");
    ASSERT_NE(folder, nullptr);
    CFontManager fonts;
    fonts.Load(folder);
    TTF_Font* arial = fonts.GetFont("Arial", 14, 0);
    ASSERT_NE(arial, nullptr) << "the shipped fonts";
    const CColour8 background(40, 50, 60, 255);
    const CColour8 ink(250, 200, 100, 255);
    const struct {
        const char* text;
        TTF_Font* font;
        CPoint anchor;
        TAlignment horizontal;
        TAlignment vertical;
    } cases[] = {
        {"Pattern 12", arial, CPoint(0, 0), 0, 0}, {"Pattern 12", arial, CPoint(60, 20), 2, 2},
        {"W", arial, CPoint(119, 39), 1, 1},       {"Ag\xc3\xa9", arial, CPoint(5, 5), 5, 3},
        {"Hello", arial, CPoint(-10, 30), 4, 4},   {"", arial, CPoint(10, 10), 0, 0},
        {"Hello", nullptr, CPoint(10, 10), 0, 0},
    };
    for (const auto& c : cases) {
        // The two pairs start with different values, so they can only match if both calls write
        // their results, even for empty text or no font.
        unsigned width = 1;
        unsigned height = 1;
        CTextRender::Measure(c.text, c.font, width, height);
        unsigned areaWidth = 2;
        unsigned areaHeight = 2;
        CArea2::GetTextSize(c.text, areaWidth, areaHeight, c.font);
        EXPECT_EQ(width, areaWidth) << c.text;
        EXPECT_EQ(height, areaHeight) << c.text;
        COrvelImage drawn(120, 40, background);
        CTextRender::Draw(drawn, c.text, ink, c.font, c.anchor, c.horizontal, c.vertical);
        COrvelImage rendered(120, 40, background);
        CArea2::RenderTextToImage(rendered, c.text, background, ink, c.font, c.anchor, c.horizontal, c.vertical);
        EXPECT_TRUE(drawn == rendered) << c.text << " " << c.horizontal << "/" << c.vertical;
    }
}

} // namespace
