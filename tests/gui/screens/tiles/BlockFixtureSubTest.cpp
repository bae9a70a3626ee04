/*
 * Checks the tile for one part of a fixture: which attribute tiles it holds, how it takes the
 * selection colour, when it paints a number and frame, and what remains once its fixture is gone.
 * Each test patches a model, which leaves the engine's fixture at the back of m_fixtures and gives
 * its mirror in return, and binds a tile to a part of that mirror. Changes are made on the engine
 * side and reach the tile only through the mirror, so a notice and a Carry come before the tile is
 * looked at. Pixel checks need a Repaint first.
 */
#include "TilesTestSupport.h"

#include <fstream>
#include <sstream>

namespace tiles_test {
namespace {

// Expected colours: blue for the brush and pen of a selected part, grey for the pen of one that is
// not selected and for the ground of an unselected tile.
const CColour8 c_blue(64, 64, 255, 255);
const CColour8 c_grey(127, 127, 127, 255);

class BlockFixtureSubTest : public TilesTest {
protected:
    // The top stays at 10. A second tile needs its own left, such as 60, to stand clear of the
    // first, which covers columns 10 to 49.
    CBlockFixtureSub* Tile(CPrxFixtureSub* sub, int width = 40, int height = 40, int left = 10) {
        auto* tile = Place(new CBlockFixtureSub(m_top.get(), m_root.get()), left, 10, width, height);
        tile->SetFixtureSub(sub);
        return tile;
    }
    // Keeps the order of the tiles, so comparing the result with a list checks their sequence as
    // well as their presence.
    static std::vector<TAttribute> Tiles(const CBlockFixtureSub* tile) {
        std::vector<TAttribute> shown;
        for (const CBlockAttribute* attribute : tile->GetAttributeTiles()) {
            shown.push_back(attribute->GetAttribute());
        }
        return shown;
    }
    // The factory bar of eight RGB cells, patched.
    CPrxFixture* PatchBar() {
        // Two levels are cut from the test data path: /r/a/b gives /r. The variable has to be set,
        // and a trailing separator would use up one of the two steps.
        const std::filesystem::path repository =
            std::filesystem::path(std::getenv("LANTARA_TEST_DATA")).parent_path().parent_path();
        std::ifstream file(repository / "resources" / "personalities" / "Lumirow.xml");
        std::stringstream content;
        content << file.rdbuf();
        // The file is in the library folder before the maker is added and loaded, since the model
        // is then looked up by its name.
        WriteFile(Library().GetPath() / "Factory" / "Lumirow.xml", content.str());
        CPersManufacturer* maker = Library().Add("Lumirow", true, false);
        maker->LoadBlocking();
        Reports();
        LoadMirror("Lumirow");
        CPersModel* model = maker->GetItem("Bar 8 RGB");
        // An EXPECT, because a fatal assertion returns without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_NE(model, nullptr);
        // Kept at the back of m_fixtures, as for the other patched fixtures. Its mirror is asked
        // for only after the notice has been carried.
        m_fixtures.push_back(Fixtures().Add(CPersonality(maker, model, nullptr), std::string(), -1, true));
        Fixtures().Notify(ncAll);
        Carry();
        return Mirror(m_fixtures.back());
    }
};

struct SPartCase {
    const char* model;
    std::vector<TAttribute> shown;
    // True when one attribute tile must cover the part; false when no tile may be full screen.
    bool full;
};

TEST_F(BlockFixtureSubTest, AttributeTilesByTheClassOfThePart) {
    const SPartCase cases[] = {
        // Dimmer Channel and Pixel parts: one tile over the whole part.
        {"Dim13", {atDimmer}, true},
        {"Panel15", {atColourRgb}, true},
        // Others: every supported attribute, FX and shape included; Dimmer
        // stands for Colour RGB too.
        {"Heads", {atPosition, atShape, atDimmer, atIntensityFx, atColourMixFx}, false},
    };
    for (const SPartCase& c : cases) {
        CPrxFixture* fixture = Patch(c.model);
        ASSERT_NE(fixture, nullptr);
        ASSERT_GT(fixture->GetCount(), 2u) << c.model;
        CBlockFixtureSub* tile = Tile(fixture->GetItem(1));
        EXPECT_EQ(Tiles(tile), c.shown) << c.model;
        if (c.full) {
            ASSERT_EQ(tile->GetCountArea(), 1u);
            EXPECT_TRUE(tile->GetAttributeTiles().front()->GetFullScreen());
            // The tile is 40 by 40 and its child 40 by 39, so the bottom row stays free of the
            // attribute tile.
            EXPECT_EQ(tile->GetItemArea(0)->GetRect(), RectOf(0, 0, 40, 39)) << c.model;
        } else {
            for (const CBlockAttribute* attribute : tile->GetAttributeTiles()) {
                EXPECT_FALSE(attribute->GetFullScreen());
            }
        }
        // Every case places its tile at the same spot, so the old one goes before the next is
        // made.
        m_top->RemoveArea(tile);
    }
}

// Unlike the other tests, this one reads the shipped personality, so editing that file can change
// the result.
TEST_F(BlockFixtureSubTest, FactoryBarPartIsOneColourTile) {
    CPrxFixture* bar = PatchBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetCount(), 8u);
    CBlockFixtureSub* tile = Tile(bar->GetItem(2));
    EXPECT_EQ(Tiles(tile), std::vector<TAttribute>{atColourRgb});
}

TEST_F(BlockFixtureSubTest, SelectionTurnsThePartBlue) {
    Patch("Dim13");
    CFixture* engine = m_fixtures.back();
    CBlockFixtureSub* single = Tile(Mirror(engine)->GetItem(0));
    Patch("Heads");
    CFixture* heads = m_fixtures.back();
    CBlockFixtureSub* framed = Tile(Mirror(heads)->GetItem(0), 40, 40, 60);
    EXPECT_FALSE(single->GetAttributeTiles().front()->GetSelected());
    EXPECT_EQ(framed->GetColourPen(), c_grey);

    // Selects one part of each fixture at once: the single tile shows it by its brush and its
    // attribute tile, the framed one by its pen and font.
    Select({engine->GetItem(0), heads->GetItem(0)});
    CBlockAttribute* attribute = single->GetAttributeTiles().front();
    EXPECT_TRUE(attribute->GetSelected());
    EXPECT_EQ(single->GetColourBrush(), c_blue);
    EXPECT_EQ(attribute->GetColourBrush(), c_blue);
    EXPECT_EQ(Shown(attribute).GetPixel(0u, 0u), c_blue);
    EXPECT_EQ(framed->GetColourPen(), c_blue);
    EXPECT_EQ(framed->GetColourFont(), CColour8(255, 255, 255, 255));

    // A change that concerns other parts only repaints neither.
    Repaint();
    // Both shown parts stay selected while a third joins them. The repaint before leaves nothing
    // pending, so an invalid tile here could only come from this selection.
    Select({engine->GetItem(0), heads->GetItem(0), engine->GetItem(5)});
    EXPECT_FALSE(single->GetInvalidatedRecursive());
    EXPECT_FALSE(framed->GetInvalidatedRecursive());
}

TEST_F(BlockFixtureSubTest, NumberAndFrameFromTwentyOneByThirtyOne) {
    CPrxFixture* heads = Patch("Heads");
    CBlockFixtureSub* numbered = Tile(heads->GetItem(2), 21, 31);
    // One column narrower than the limit, bound to the same part, so that only the width can
    // account for the difference.
    CBlockFixtureSub* narrow = Tile(heads->GetItem(2), 20, 31, 60);
    Repaint();
    // The part's own rows above its attribute tiles.
    const auto top = [this](CArea2* tile) {
        CRect rect = tile->GetRectAbsolute();
        rect.Init(rect.GetLeft(), rect.GetTop(), rect.GetWidth(), 11);
        return m_screen.Crop(rect);
    };
    COrvelImage expected(21, 31, c_grey);
    COrvelImage frame;
    CToolkitPages::i_glyph_man.GenerateBuffered(frame, "display", "block_fixture_sub", 21, 31, c_grey, 32);
    ASSERT_EQ(frame.GetWidth(), 21);
    expected.Blend(CPoint(), frame);
    // Part index 2 is shown as 3, counted from one. Column 10 is the middle of the 21 columns.
    numbered->RenderTextToImage(expected, "3", numbered->GetColourFont(), CPoint(10, 0), 2, 0);
    CRect rows;
    rows.Init(0, 0, 21, 11);
    EXPECT_TRUE(top(numbered) == expected.Crop(rows));
    EXPECT_TRUE(top(narrow) == COrvelImage(20, 11, c_grey));
}

// The tile and its attribute tiles must drop their pointers to the part once the removal is
// carried, or later painting would use a part that is gone.
TEST_F(BlockFixtureSubTest, ReleasedPartLeavesTheTileEmpty) {
    CPrxFixture* heads = Patch("Heads");
    CBlockFixtureSub* tile = Tile(heads->GetItem(1));
    Fixtures().Remove(m_fixtures.back());
    Fixtures().Notify(ncAll);
    Carry();
    EXPECT_EQ(tile->GetFixtureSub(), nullptr);
    for (const CBlockAttribute* attribute : tile->GetAttributeTiles()) {
        EXPECT_EQ(attribute->GetFixtureSub(), nullptr);
    }
    Repaint();
    // There is nothing to compare here: the test passes if an unbound tile of 0, 1 and 2 pixels a
    // side can be laid out and painted.
    for (const int side : {0, 1, 2}) {
        tile->SetRect(RectOf(10, 10, side, side));
        Repaint();
    }
}

} // namespace
} // namespace tiles_test
