/*
 * Stores values in the engine's palettes and checks the small tiles a palette block shows for
 * them. Store() writes to the engine and Carry() brings the change to the mirror, from which the
 * block builds one child tile per attribute. The tests then follow the block through changed
 * values, hiding, page turns, emptying and release, and look at which child tiles remain. Draw
 * counts tell a redrawn picture from one that was left alone.
 */
#include "gui/screens/tiles/TilesTestSupport.h"

#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "gui/screens/palette/BlockPalette.h"
#include "gui/screens/palette/BlockPaletteAttribute.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"

namespace tiles_test {
namespace {

class BlockPaletteTest : public TilesTest {
protected:
    // The base has to be set up first, since patching and the mirror both need the engine and root
    // it provides.
    void SetUp() override {
        TilesTest::SetUp();
        m_rgb = Patch("Rgb");
        m_gobo = Patch("Gobo");
        // The palettes were made before the mirror listened.
        m_root->GetPaletteManager()->Receive(KitReport(TCmdRecepient::PaletteManager, {}, ncAll));
        Carry();
    }
    // The button is the block's place in the dashboard grid; 0 on page 0 meets palette 0, the
    // default of Palette().
    CBlockPalette* Tile(unsigned button = 0) {
        return Place(new CBlockPalette(m_top.get(), m_root.get(), static_cast<TDashGridButton>(button)), 10, 10, 117,
                     92);
    }
    // This is the engine's palette, not the mirror's, so a change made through it reaches the
    // block only after Carry().
    CPalette* Palette(unsigned index = 0) { return m_engine->GetPaletteManager()->GetItem(index); }
    // The palette's value of the attribute for that fixture, as recorded.
    void Store(CPalette* palette, CPrxFixture* fixture, TAttribute attribute, const CArg& value) {
        // A fixture's stream is made on its first value and found again by label afterwards, so
        // Colour RGB and Dimmer for one fixture end up in the same stream.
        CPaletteStream* stream = palette->GetItem(fixture->GetLabel());
        if (stream == nullptr) {
            stream = palette->Add(fixture->GetLabel(), -1, false);
        }
        stream->Add(attribute, false)->SetArgument(value);
        Carry();
    }
    // Keeps the order of the child tiles, so comparisons check their order as well as their
    // number.
    static std::vector<TAttribute> Shown(const CBlockPalette* tile) {
        std::vector<TAttribute> shown;
        for (const CBlockPaletteAttribute* attribute : tile->GetAttributeTiles()) {
            shown.push_back(attribute->GetAttribute());
        }
        return shown;
    }

    CPrxFixture* m_rgb = nullptr;
    CPrxFixture* m_gobo = nullptr;
};

TEST_F(BlockPaletteTest, ColourLabelAndGrid) {
    CBlockPalette* tile = Tile();
    EXPECT_EQ(tile->GetLabel(), "Palette");
    EXPECT_EQ(tile->GetGrid(), m_root->GetDashboardPalette());
    EXPECT_EQ(tile->GetMyClassName(), "CBlockPalette");
}

TEST_F(BlockPaletteTest, OneAttributeTilePerStoredAttributeInTheNearSquareGrid) {
    CBlockPalette* tile = Tile();
    Store(Palette(), m_rgb, atColourRgb, Rgb(1.0f, 0.0f, 0.0f));
    Store(Palette(), m_gobo, atGobo1, CArg(0.5f));
    EXPECT_EQ(Shown(tile), (std::vector<TAttribute>{atColourRgb, atGobo1}));
    const CRect client = tile->GetClientRect();
    const CRect first = tile->GetAttributeTiles()[0]->GetRectRelative();
    EXPECT_EQ(tile->GetAttributeTiles()[0]->GetTop(), tile->GetAttributeTiles()[1]->GetTop());
    // Two tiles share one row, so each may take at most half the client width.
    EXPECT_LE(first.GetWidth() * 2, client.GetWidth());
    Store(Palette(), m_rgb, atDimmer, CArg(0.5f));
    // Dimmer was stored last but stands second, so the tiles do not simply follow the order of
    // storing.
    EXPECT_EQ(Shown(tile), (std::vector<TAttribute>{atColourRgb, atDimmer, atGobo1}));
    for (const CBlockPaletteAttribute* attribute : tile->GetAttributeTiles()) {
        EXPECT_EQ(attribute->GetPalette(), tile->GetPalette());
    }
}

TEST_F(BlockPaletteTest, ValuePicturesDrawOnlyWhenTheValueChanges) {
    CBlockPalette* tile = Tile();
    Store(Palette(), m_rgb, atColourRgb, Rgb(1.0f, 0.0f, 0.0f));
    Store(Palette(), m_rgb, atDimmer, CArg(0.5f));
    ASSERT_EQ(Shown(tile), (std::vector<TAttribute>{atColourRgb, atDimmer}));
    // Both pointers are used across later Store() calls. That works because a new value for an
    // attribute already shown keeps its tile; a rebuild would leave them dangling.
    CBlockPaletteAttribute* colour = tile->GetAttributeTiles()[0];
    CBlockPaletteAttribute* dimmer = tile->GetAttributeTiles()[1];
    // Dimmer keeps a wide picture, Colour RGB a square one.
    EXPECT_EQ(dimmer->GetValuePicture().GetWidth(), static_cast<unsigned>(dimmer->GetWidth() * 3 / 4));
    EXPECT_EQ(dimmer->GetValuePicture().GetHeight(), dimmer->GetHeight());
    // Square up to the image's rounding of the cut side.
    EXPECT_NEAR(colour->GetValuePicture().GetWidth(), colour->GetValuePicture().GetHeight(), 1);
    EXPECT_LT(colour->GetValuePicture().GetHeight(), colour->GetHeight());
    const COrvelImage red = colour->GetValuePicture();
    // Counted from here on, because the first pictures have already been drawn.
    const unsigned draws = colour->GetDrawCount();
    // The same value again, and another attribute's change: nothing drawn.
    Palette()->GetItem(m_rgb->GetLabel())->GetItemByAttribute(atColourRgb)->Notify(ncArgument);
    // The Carry() in here also delivers the notification sent just above, so the one count below
    // covers both causes.
    Store(Palette(), m_rgb, atDimmer, CArg(0.75f));
    EXPECT_EQ(colour->GetDrawCount(), draws);
    Store(Palette(), m_rgb, atColourRgb, Rgb(0.0f, 0.0f, 1.0f));
    // Exactly one more draw: the new colour must not be painted twice.
    EXPECT_EQ(colour->GetDrawCount(), draws + 1);
    EXPECT_NE(colour->GetValuePicture(), red);
}

TEST_F(BlockPaletteTest, APaletteGoneOrHiddenLeavesNoAttributeTiles) {
    CBlockPalette* tile = Tile();
    Store(Palette(), m_rgb, atColourRgb, Rgb(1.0f, 0.0f, 0.0f));
    ASSERT_EQ(tile->GetAttributeTiles().size(), 1u);
    // Hidden and shown again: bound and rebuilt.
    tile->SetVisible(false);
    // A hidden block lets go of its palette, so it need not follow one that changes or goes away
    // meanwhile.
    EXPECT_EQ(tile->GetPalette(), nullptr);
    tile->SetVisible(true);
    ASSERT_EQ(tile->GetAttributeTiles().size(), 1u);
    EXPECT_NE(tile->GetPalette(), nullptr);
    // A page whose position holds no palette: removed at once.
    const unsigned count = m_root->GetPaletteManager()->GetCount();
    // The first page surely past the last palette: with 100 palettes and 40 to a page, 100 / 40 +
    // 1 = 3, and page 3 would start at 120.
    m_root->GetDashboardPalette()->SetPage(count / CBaseDashboardGrid::GetPageSize() + 1);
    Carry();
    EXPECT_EQ(tile->GetPalette(), nullptr);
    EXPECT_TRUE(tile->GetAttributeTiles().empty());
    m_root->GetDashboardPalette()->SetPage(0);
    Carry();
    ASSERT_EQ(tile->GetAttributeTiles().size(), 1u);
    // Emptied while shown.
    Palette()->Clear();
    Carry();
    EXPECT_TRUE(tile->GetAttributeTiles().empty());
    // Filled again so that the release below starts with a tile that can disappear.
    Store(Palette(), m_rgb, atColourRgb, Rgb(1.0f, 0.0f, 0.0f));
    ASSERT_EQ(tile->GetAttributeTiles().size(), 1u);
    // Released while shown: the mirror's list shrinks to nothing.
    CCmdItem none(TCmdRecepient::PaletteManager, TCmdCommand::GetCount);
    // A count of zero goes straight to the mirror while the engine keeps its palettes, and the
    // block has to react without a Carry().
    none.SetArgument1(CArg(0u));
    m_root->GetPaletteManager()->Receive(none);
    EXPECT_EQ(tile->GetPalette(), nullptr);
    EXPECT_TRUE(tile->GetAttributeTiles().empty());
    // Painting once more without a palette would bring out a pointer kept from before the release.
    Repaint();
}

} // namespace
} // namespace tiles_test
