/*
 * Checks the tile that shows one attribute of a fixture: the bar and its colour, the layout of
 * icon and value, the selection outline and the number of redraws. Patch returns the GUI's mirror
 * of a new fixture, Program sets values on the engine's side, and the tile learns of them through
 * the mirror given to SetFixtureSub. Expected pictures come from Bar and are compared whole, while
 * GetDrawCount tells whether a change caused a redraw.
 */
#include "TilesTestSupport.h"

#include "gui/screens/programmer/AttributePreview.h"

namespace tiles_test {
namespace {

class BlockAttributeTest : public TilesTest {
protected:
    CBlockAttribute* Tile(CPrxFixtureSub* sub, TAttribute attribute, int width, int height, bool full) {
        auto* tile = new CBlockAttribute(m_top.get(), m_root.get(), attribute);
        // Mode and size are set before the fixture part, so the first value picture already has
        // the final layout and can be read without a repaint.
        tile->SetFullScreen(full);
        Place(tile, 10, 10, width, height);
        tile->SetFixtureSub(sub);
        return tile;
    }
    // The bar the tile should show: the colour mixed towards white.
    static COrvelImage Bar(const COrvelImage& like, float level, CColour16 colour, bool percentage) {
        // Scale first, then add 51 / 255 = 0.2: a full channel ends at 0.8 + 0.2 = 1.0 and an
        // empty one at 0.2, so red (255, 0, 0) becomes about (255, 51, 51).
        colour *= 0.8f;
        colour += CColour16(CColour8(51, 51, 51, 255));
        // `like` gives just the size. As DrawGraph draws the expected bar, a comparison tests
        // level, colour and percentage flag, not what a bar looks like.
        COrvelImage bar(like.GetWidth(), like.GetHeight(), CColour8(0, 0, 0, 255));
        DrawGraph(bar, level, colour, percentage);
        return bar;
    }
};

struct SBarCase {
    const char* model;
    TAttribute attribute;
    int width;
    int height;
    float dimmer;    // programmed when not negative
    CColour8 colour; // programmed as Colour RGB when opaque
    float level;
    bool percentage;
    CColour8 mixed; // the colour before mixing towards white
};

TEST_F(BlockAttributeTest, CombinedTilesDrawTheDimmerBarInTheMixedColour) {
    const CColour8 red(255, 0, 0, 255);
    const CColour8 none(0, 0, 0, 0);
    const CColour8 pen(208, 208, 208, 255);
    // The percentage needs 20 x 30: one pixel less, at 19 wide or 29 high, loses it. A colour tile
    // also takes its level from the dimmer.
    const SBarCase cases[] = {
        // Without a dimmer: a full bar and no percentage.
        {"Rgb", atColourRgb, 40, 40, -1.0f, red, 1.0f, false, red},
        {"RgbDim", atDimmer, 40, 40, 0.5f, red, 0.5f, true, red},
        {"RgbDim", atColourRgb, 40, 40, 0.25f, red, 0.25f, true, red},
        {"RgbDim", atDimmer, 19, 40, 0.5f, red, 0.5f, false, red},
        {"RgbDim", atDimmer, 40, 29, 0.5f, red, 0.5f, false, red},
        {"RgbDim", atDimmer, 20, 30, 0.5f, red, 0.5f, true, red},
        // Without colour mixing: the pen colour.
        {"Dim", atDimmer, 40, 40, 0.75f, none, 0.75f, true, pen},
    };
    for (const SBarCase& c : cases) {
        CPrxFixture* mirror = Patch(c.model);
        ASSERT_NE(mirror, nullptr);
        CFixture* fixture = m_fixtures.back();
        // Skipping Program leaves the attribute unprogrammed, which is not the same as programming
        // 0 or black.
        if (c.dimmer >= 0.0f) {
            Program(fixture, atDimmer, CArg(c.dimmer));
        }
        if (c.colour.GetAlpha() == 255) {
            Program(fixture, atColourRgb, CArg(CColour16(c.colour)));
        }
        CBlockAttribute* tile = Tile(mirror, c.attribute, c.width, c.height, true);
        // A reference into the tile, so it must not be used after RemoveArea.
        const COrvelImage& shown = tile->GetValuePicture();
        EXPECT_EQ(shown.GetWidth(), c.width);
        EXPECT_EQ(shown.GetHeight(), c.height);
        EXPECT_TRUE(shown == Bar(shown, c.level, CColour16(c.mixed), c.percentage))
            << c.model << " " << c.attribute << " " << c.width << "x" << c.height;
        m_top->RemoveArea(tile);
    }
}

TEST_F(BlockAttributeTest, DimmerTileFollowsTheColourAndDropsWhatChangesNothing) {
    CPrxFixture* mirror = Patch("RgbDim");
    CFixture* fixture = m_fixtures.back();
    Program(fixture, atDimmer, CArg(1.0f));
    CBlockAttribute* tile = Tile(mirror, atDimmer, 40, 40, true);
    Repaint();
    // Building the tile draws as well, so the counts below are relative to this one.
    const unsigned draws = tile->GetDrawCount();
    // A copy, because the tile redraws its own picture.
    const COrvelImage before = tile->GetValuePicture();

    // Colour RGB (514) is the Dimmer tile's too.
    Program(fixture, atColourRgb, CArg(CColour16(CColour8(0, 255, 0, 255))));
    EXPECT_EQ(tile->GetDrawCount(), draws + 1);
    EXPECT_FALSE(tile->GetValuePicture() == before);
    EXPECT_TRUE(tile->GetValuePicture() == Bar(before, 1.0f, CColour16(CColour8(0, 255, 0, 255)), true));

    // The same values again, and codes the tile does not show, draw and
    // repaint nothing.
    Repaint();
    for (const TAttribute attribute : {atColourRgb, atColourCmy, atDimmer, atPosition, atZoom}) {
        mirror->Notify(NotifyAttribute(attribute));
    }
    EXPECT_EQ(tile->GetDrawCount(), draws + 1);
    EXPECT_FALSE(tile->IsInvalid());

    // After the release nothing reaches it until a part is set.
    tile->UpdateObserverFixtureSub(ncRelease);
    EXPECT_EQ(tile->GetFixtureSub(), nullptr);
    // The value changes while the tile has no part, then the observer is called directly; neither
    // may draw.
    Program(fixture, atDimmer, CArg(0.2f));
    tile->UpdateObserverFixtureSub(NotifyAttribute(atDimmer));
    EXPECT_EQ(tile->GetDrawCount(), draws + 1);
    tile->SetFixtureSub(mirror);
    Repaint();
    EXPECT_EQ(tile->GetDrawCount(), draws + 2);
    // A dimmer and a colour change in one frame draw once.
    m_engine->GetProgrammer()->GetOrAdd(fixture)->Add(atDimmer, CArg(0.6f));
    m_engine->GetProgrammer()->GetOrAdd(fixture)->Add(atColourRgb, CArg(CColour16(CColour8(0, 0, 255, 255))));
    Carry();
    EXPECT_EQ(tile->GetDrawCount(), draws + 3);
    EXPECT_TRUE(tile->GetValuePicture() == Bar(before, 0.6f, CColour16(CColour8(0, 0, 255, 255)), true));
}

TEST_F(BlockAttributeTest, ColourTileRedrawsOnTheDimmerCode) {
    CPrxFixture* mirror = Patch("RgbDim");
    CBlockAttribute* tile = Tile(mirror, atColourRgb, 40, 40, true);
    const unsigned draws = tile->GetDrawCount();
    Program(m_fixtures.back(), atDimmer, CArg(0.5f));
    EXPECT_EQ(tile->GetDrawCount(), draws + 1);
    const COrvelImage& shown = tile->GetValuePicture();
    // No colour is programmed, so the bar is that of black, which the mixing lifts to (51, 51,
    // 51). The pen colour is for models without colour mixing.
    EXPECT_TRUE(shown == Bar(shown, 0.5f, CColour16(CColour8(0, 0, 0, 255)), true));
}

// A tile's attribute, mode and size, with the expected sizes of its two pictures.
struct SLayoutCase {
    TAttribute attribute;
    bool full;
    int width;
    int height;
    int icon_width;
    int icon_height;
    int value_width;
    int value_height;
};

TEST_F(BlockAttributeTest, LayoutByFullScreenAndAttribute) {
    CPrxFixture* mirror = Patch("Five");
    // A normal icon takes half of each side, so 40 x 30 gives 20 x 15. A wide value takes 3/4 of
    // the width, 30 of 40, and a square one the tile's height. At 40 x 30 both come to 30 x 30, so
    // the rows of 40 x 20 tell them apart: 30 x 20 against 20 x 20.
    const SLayoutCase cases[] = {
        // Combined in full screen: no icon, the bar over the whole tile.
        {atDimmer, true, 40, 30, 0, 0, 40, 30},
        // Plain in full screen: square icon and square value.
        {atShutter, true, 40, 30, 15, 15, 30, 30},
        // Normal: wide for Dimmer, Focus and Zoom, square for the rest.
        {atDimmer, false, 40, 30, 20, 15, 30, 30},
        {atDimmer, false, 40, 20, 20, 10, 30, 20},
        {atZoom, false, 40, 20, 20, 10, 30, 20},
        {atFocus, false, 40, 20, 20, 10, 30, 20},
        {atShutter, false, 40, 20, 20, 10, 20, 20},
        {atPosition, false, 40, 20, 20, 10, 20, 20},
    };
    for (const SLayoutCase& c : cases) {
        CBlockAttribute* tile = Tile(mirror, c.attribute, c.width, c.height, c.full);
        const std::string name = std::to_string(c.attribute) + (c.full ? " full" : " normal");
        EXPECT_EQ(tile->GetIconPicture().GetWidth(), c.icon_width) << name;
        EXPECT_EQ(tile->GetIconPicture().GetHeight(), c.icon_height) << name;
        EXPECT_EQ(tile->GetValuePicture().GetWidth(), c.value_width) << name;
        EXPECT_EQ(tile->GetValuePicture().GetHeight(), c.value_height) << name;
        m_top->RemoveArea(tile);
    }
}

TEST_F(BlockAttributeTest, SelectionOutlinesTheTile) {
    CPrxFixture* mirror = Patch("Dim");
    CBlockAttribute* tile = Tile(mirror, atDimmer, 40, 30, true);
    tile->SetSelected(true);
    const COrvelImage shown = Shown(tile);
    EXPECT_EQ(shown.GetPixel(0u, 0u), CColour8(64, 64, 255, 255));
    // The opposite corner, at 40 - 1 and 30 - 1, shows that the outline follows the tile's own
    // edge.
    EXPECT_EQ(shown.GetPixel(39u, 29u), CColour8(64, 64, 255, 255));
    tile->SetSelected(false);
    EXPECT_NE(Shown(tile).GetPixel(0u, 15u), CColour8(64, 64, 255, 255));
}

TEST_F(BlockAttributeTest, TinyTilesDrawNothingAndDoNotFail) {
    CPrxFixture* mirror = Patch("RgbDim");
    // Half of such a side is 0 or 1 pixel. The loop holds no expectation: building, programming,
    // repainting and removing the tile just have to get through.
    for (const int side : {0, 1, 2}) {
        for (const TAttribute attribute : {atDimmer, atColourRgb}) {
            for (const bool full : {true, false}) {
                CBlockAttribute* tile = Tile(mirror, attribute, side, side, full);
                Program(m_fixtures.back(), atDimmer, CArg(0.1f * static_cast<float>(side + 1)));
                Repaint();
                m_top->RemoveArea(tile);
            }
        }
    }
}

} // namespace
} // namespace tiles_test
