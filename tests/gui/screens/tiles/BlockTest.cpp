/*
 * Exercises the base tile of the dashboard grids through a subclass that counts its rebinds,
 * covering colours and frame, client rectangle, label shortening, layout helpers and the traffic
 * with the grid proxy. Tiles come from the fixture's Tile helper, which places them at (10, 10)
 * under m_top. Loops that build several tiles remove each one before the next, so they do not pile
 * up in that spot. The splitting and grid layout functions are static and need no tile.
 */
#include "TilesTestSupport.h"

namespace tiles_test {
namespace {

const CColour8 c_fixture_colour(112, 112, 255, 255);

// A tile of the fixture grid that counts its bindings.
class CCountingBlock : public CBlock {
public:
    // The grid handed to the base is the root proxy's fixture grid, the same one the rebind test
    // calls Notify on.
    CCountingBlock(CArea2* parent, CProxyLantara* proxy, TDashGridButton button, const std::string& label)
        : CBlock(parent, proxy, button, c_fixture_colour, label, proxy->GetDashboardFixture()) {}
    // Replaces the base binding with a count, so a test can read how often the tile was asked to
    // rebind.
    void SetHandle() override { ++handles; }
    unsigned handles = 0;
};

class BlockTest : public TilesTest {
protected:
    // The default button 5 is the index the press and label tests expect back.
    CCountingBlock* Tile(int width = 117, int height = 92, const std::string& label = "Fixture",
                         TDashGridButton button = static_cast<TDashGridButton>(5)) {
        return Place(new CCountingBlock(m_top.get(), m_root.get(), button, label), 10, 10, width, height);
    }
};

struct SPenCase {
    bool active;
    bool on;
    CColour8 pen;
    // The title's colour on the pen's band; the brush's when transparent.
    CColour8 font;
};

// An inactive tile keeps the same grey pen whether on or off. Only when active does on matter: the
// full fixture colour when on, half of it when off.
TEST_F(BlockTest, PenFollowsActiveAndOnAndTintsTheFrame) {
    // Transparent black is a marker in the table: rows holding it expect the font to equal the
    // tile's own brush, which the font check below substitutes.
    const CColour8 brush(0, 0, 0, 0);
    // An active tile's title is black or white, whichever reads on its band.
    const SPenCase cases[] = {
        {false, false, CColour8(48, 48, 48, 255), brush},
        {false, true, CColour8(48, 48, 48, 255), brush},
        {true, false, c_fixture_colour.Dim(0.5f), CColour8(255, 255, 255, 255)},
        {true, true, c_fixture_colour, CColour8(0, 0, 0, 255)},
    };
    for (const SPenCase& c : cases) {
        CCountingBlock* tile = Tile();
        tile->SetActive(c.active);
        tile->SetOn(c.on);
        EXPECT_EQ(tile->GetColourPen(), c.pen) << c.active << c.on;
        EXPECT_EQ(tile->GetColourFont(), c.font == brush ? tile->GetColourBrush() : c.font) << c.active << c.on;
        // The frame's outline sits on the left edge half-way down.
        const COrvelImage& frame = tile->GetFrame();
        ASSERT_EQ(frame.GetWidth(), 117);
        ASSERT_EQ(frame.GetHeight(), 92);
        CColour8 edge = frame.GetPixel(1u, 46u);
        EXPECT_GT(edge.GetAlpha(), 0);
        // The outline may be partly transparent, so alpha only has to be above zero; forcing it to
        // 255 leaves the colour channels to compare.
        edge.SetAlpha(255);
        EXPECT_EQ(edge, c.pen) << c.active << c.on;
        m_top->RemoveArea(tile);
    }
}

TEST_F(BlockTest, FrameIsMadeOnlyOnResizeAndPenChange) {
    ASSERT_NE(CToolkitPages::i_glyph_man.GetItem("display", "block_fixture"), nullptr);
    CCountingBlock* tile = Tile();
    // Held by value, so it keeps the old pixels when the tile remakes its frame.
    const COrvelImage inactive = tile->GetFrame();
    tile->SetOn(true);
    // On does not change the pen of an inactive tile, so the frame must compare equal. Activating
    // it then moves the pen from grey to the fixture colour.
    EXPECT_TRUE(tile->GetFrame() == inactive);
    tile->SetActive(true);
    EXPECT_FALSE(tile->GetFrame() == inactive);
    tile->SetRect(RectOf(10, 10, 60, 40));
    EXPECT_EQ(tile->GetFrame().GetWidth(), 60);
    EXPECT_EQ(tile->GetFrame().GetHeight(), 40);
}

struct SClientCase {
    int width;
    int height;
    int left;
    int top;
    int client_width;
    int client_height;
};

TEST_F(BlockTest, ClientRectangleAndFontFollowTheSize) {
    // In all rows but the last, the client width is the width less twice the left edge, and the
    // height loses the top and 2 more: 41 x 91 gives 41 - 4 = 37 and 91 - 25 - 2 = 64. Heights 91
    // and 90, and 51 and 50, lie on either side of a change of top. The 1 x 1 tile is clamped to
    // an empty client area instead of going negative.
    const SClientCase cases[] = {
        {41, 91, 2, 25, 37, 64}, {41, 90, 2, 21, 37, 67}, {41, 61, 2, 21, 37, 38}, {40, 60, 3, 16, 34, 42},
        {40, 51, 3, 16, 34, 33}, {40, 50, 3, 13, 34, 35}, {1, 1, 3, 13, 0, 0},
    };
    for (const SClientCase& c : cases) {
        CCountingBlock* tile = Tile(c.width, c.height);
        const CRect client = tile->GetClientRect();
        EXPECT_EQ(client.GetLeft(), c.left) << c.width << "x" << c.height;
        EXPECT_EQ(client.GetTop(), c.top) << c.width << "x" << c.height;
        EXPECT_EQ(client.GetWidth(), c.client_width) << c.width << "x" << c.height;
        EXPECT_EQ(client.GetHeight(), c.client_height) << c.width << "x" << c.height;
        m_top->RemoveArea(tile);
    }
    // Both tiles are 117 wide, so the font step comes from the height alone, between 76 and 75.
    EXPECT_EQ(Tile(117, 76)->GetFontSize(), 10u);
    EXPECT_EQ(Tile(117, 75)->GetFontSize(), 9u);
}

TEST_F(BlockTest, MiddleShorteningCountsCharacters) {
    CCountingBlock* tile = Tile();
    std::string six = "ABCDEF";
    // No text fits a width of 0, yet six characters stay whole. Each cut puts three dots in place
    // of five characters, so twelve become ten, and the seven umlauts below become five and stop
    // there.
    tile->MiddleShorten(0, six);
    EXPECT_EQ(six, "ABCDEF");
    EXPECT_EQ(CBlock::MiddleCut("ABCDEFGHIJKL"), "ABCD...JKL");
    // Wide enough for the first cut only.
    unsigned cut_width = 0;
    unsigned height = 0;
    tile->GetTextSize("ABCD...JKL", cut_width, height);
    std::string twelve = "ABCDEFGHIJKL";
    // A text exactly as wide as the limit counts as fitting, so one cut is enough.
    tile->MiddleShorten(cut_width, twelve);
    EXPECT_EQ(twelve, "ABCD...JKL");
    twelve = "ABCDEFGHIJKL";
    // One pixel less forces a second cut, which works on the already shortened text, dots
    // included.
    tile->MiddleShorten(cut_width - 1, twelve);
    EXPECT_EQ(twelve, CBlock::MiddleCut("ABCD...JKL"));
    // Multi-byte characters count once and are never split.
    EXPECT_EQ(CBlock::MiddleCut("ÄÖÜäöüßéèêëï"), "ÄÖÜä...êëï");
    std::string umlauts = "ÄÖÜäöüß";
    tile->MiddleShorten(0, umlauts);
    EXPECT_EQ(umlauts, "Ä...ß");
    std::string empty;
    tile->MiddleShorten(0, empty);
    EXPECT_EQ(empty, "");
}

TEST_F(BlockTest, SplitIsoGivesTheSparePixelsToTheLastBands) {
    std::vector<CRect> out;
    // Axis 0 stacks the bands: 10 / 3 gives 3 with one pixel over, so the heights are 3, 3 and 4.
    CBlockFixtureSub::SplitIso(0, RectOf(5, 7, 20, 10), 3, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].GetTop(), 7);
    EXPECT_EQ(out[0].GetHeight(), 3);
    EXPECT_EQ(out[1].GetTop(), 10);
    EXPECT_EQ(out[1].GetHeight(), 3);
    EXPECT_EQ(out[2].GetTop(), 13);
    EXPECT_EQ(out[2].GetHeight(), 4);
    EXPECT_EQ(out[2].GetWidth(), 20);
    // Axis 1 splits the width instead, with left edges 5, 8 and 11. The size stays 3 although the
    // vector is reused, so earlier results are replaced, not appended to.
    CBlockFixtureSub::SplitIso(1, RectOf(5, 7, 10, 20), 3, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[2].GetLeft(), 11);
    EXPECT_EQ(out[2].GetWidth(), 4);
    for (const unsigned count : {0u, 1u}) {
        CBlockFixtureSub::SplitIso(1, RectOf(5, 7, 10, 20), count, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0], RectOf(5, 7, 10, 20));
    }
}

TEST_F(BlockTest, NearSquareGridOfFiveChildren) {
    std::vector<CArea2*> children;
    for (int i = 0; i < 5; ++i) {
        children.push_back(Place(new CArea2(m_top.get(), false), 0, 0, 10, 10));
    }
    CBlock::LayoutGrid(children, RectOf(0, 0, 100, 20));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(children[i]->GetRect(), RectOf(20 * i, 0, 20, 20));
    }
    // A square area gets two columns and three rows of 30 x 20; the fifth child starts the last
    // row at (0, 40).
    CBlock::LayoutGrid(children, RectOf(0, 0, 60, 60));
    EXPECT_EQ(children[0]->GetRect(), RectOf(0, 0, 30, 20));
    EXPECT_EQ(children[1]->GetRect(), RectOf(30, 0, 30, 20));
    EXPECT_EQ(children[4]->GetRect(), RectOf(0, 40, 30, 20));
    // Degenerate rectangles: no columns below 1, no negative sizes.
    for (const int side : {0, 1, 2}) {
        CBlock::LayoutGrid(children, RectOf(0, 0, side, side));
        CBlock::LayoutGrid(children, RectOf(0, 0, 100, side));
        for (CArea2* child : children) {
            // The width is compared unsigned, so a negative one would show up as a huge number and
            // fail.
            EXPECT_LE(child->GetWidth(), 100u);
        }
    }
    // Even a zero ratio or no children gives one column, so dividing by the result stays defined.
    EXPECT_EQ(CBlock::GridColumns(5, 0.0f), 1u);
    EXPECT_EQ(CBlock::GridColumns(0, 1.0f), 1u);
}

TEST_F(BlockTest, PressesGoToTheGridUnhandled) {
    CCountingBlock* tile = Tile();
    // Drops what building the tile sent, leaving only the press and the release to compare.
    Sent();
    EXPECT_FALSE(Press(tile));
    EXPECT_FALSE(Release(tile));
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{Down(TCmdRecepient::DashboardFixture, 5, true),
                                                     Down(TCmdRecepient::DashboardFixture, 5, false)}));
}

TEST_F(BlockTest, VisibleTilesRebindOnWholeAndPageCodesOnly) {
    CCountingBlock* tile = Tile();
    // The number of rebinds on showing is not fixed here, so later counts are relative to it.
    const unsigned shown = tile->handles;
    EXPECT_GE(shown, 1u);
    CPrxDashboardGrid* grid = m_root->GetDashboardFixture();
    for (const unsigned code :
         {static_cast<unsigned>(ncAll), static_cast<unsigned>(ncPage), static_cast<unsigned>(ncButtonOnBase) + 5,
          static_cast<unsigned>(ncLabel), static_cast<unsigned>(ncQuery)}) {
        grid->Notify(code);
    }
    // Of the five codes only ncAll and ncPage rebind, once each; the tile's own button code does
    // not.
    EXPECT_EQ(tile->handles, shown + 2);
    tile->SetVisible(false);
    grid->Notify(ncAll);
    EXPECT_EQ(tile->handles, shown + 2);
}

TEST_F(BlockTest, LabelChangeRepaintsOnlyWhenDifferent) {
    CCountingBlock* tile = Tile();
    // Clears the invalid state left by building the tile, without which the first check could not
    // hold.
    Repaint();
    tile->SetLabel("Fixture");
    EXPECT_FALSE(tile->IsInvalid());
    tile->SetLabel("Other");
    EXPECT_TRUE(tile->IsInvalid());
    EXPECT_EQ(tile->GetIndex(), 5);
}

} // namespace
} // namespace tiles_test
