/*
 * Checks the tile for a whole fixture: which children it builds for each kind of fixture, how it
 * binds and lets go, what its header paints, which commands a double click sends, and how the
 * panel and bar children keep their pictures. A fixture reaches a tile either through the index
 * given at construction or through SetFixture. Values are set in the engine and carried to the
 * mirror, or set straight on a mirror part where a test needs the pending repaint to be still
 * there. The bar tests mostly compare two ways to the same picture: changed cells alone against a
 * whole paint, or a bar in use against one made afresh.
 */
#include "TilesTestSupport.h"

#include "gui/screens/tiles/BlockFixtureBar.h"
#include "gui/toolkit/Texture.h"

#include <SDL.h>

#include <memory>

namespace tiles_test {
namespace {

class BlockFixtureTest : public TilesTest {
protected:
    // The button is the fixture index the tile binds by itself. No test patches enough fixtures to
    // reach 63, so by default the tile starts empty and a test hands it a fixture with SetFixture.
    CBlockFixture* Tile(unsigned button = 63, int width = 117, int height = 92) {
        return Place(new CBlockFixture(m_top.get(), m_root.get(), button), 10, 10, width, height);
    }
    static std::vector<TAttribute> Tiles(const CBlockFixture* tile) {
        std::vector<TAttribute> shown;
        for (const CBlockAttribute* attribute : tile->GetAttributeTiles()) {
            shown.push_back(attribute->GetAttribute());
        }
        return shown;
    }
    // Only feeds the failure message: the numbers of the supported attributes among the first 60
    // values, each followed by a space.
    static std::string Supported(const CPrxFixture* fixture) {
        std::string text;
        for (int i = 0; i < 60; ++i) {
            if (fixture->SupportsAttribute(static_cast<TAttribute>(i))) {
                text += std::to_string(i) + " ";
            }
        }
        return text;
    }
    // The position in the mirror's fixture manager, which is what a tile takes as its button and
    // what a toggle command carries as its index.
    unsigned IndexOf(const CPrxFixture* fixture) const {
        return static_cast<unsigned>(m_root->GetFixtureManager()->IndexOf(fixture));
    }
};

// The expected children of one model: attribute tiles in order, the count of part tiles, and
// whether a panel stands in their place.
struct SFixtureCase {
    const char* model;
    bool virtual_dimmer;
    std::vector<TAttribute> shown;
    unsigned parts;
    bool panel;
};

TEST_F(BlockFixtureTest, ChildrenByTheKindOfFixture) {
    const SFixtureCase cases[] = {
        {"Dim", false, {atDimmer}, 0, false},
        // The virtual dimmer comes first and stands for the colour.
        {"RgbDim", false, {atDimmer}, 0, false},
        {"Rgb", true, {atDimmer}, 0, false},
        {"Rgb", false, {atColourRgb}, 0, false},
        {"Cmy", false, {atColourCmy}, 0, false},
        // More than four supported: Focus and Zoom are not always shown.
        {"Five", false, {atPosition, atDimmer, atStrobeLinear}, 0, false},
        // Four at most: all but the FX attributes.
        {"Four", false, {atIris, atFocus, atZoom}, 0, false},
        {"Panel16", false, {}, 0, true},
        {"Panel15", false, {}, 15, false},
        {"Dim13", false, {}, 13, false},
    };
    // One tile serves every case, so a child left over from the fixture before would show up in
    // the counts of the next.
    CBlockFixture* tile = Tile();
    for (const SFixtureCase& c : cases) {
        CPrxFixture* fixture = Patch(c.model, c.virtual_dimmer);
        ASSERT_NE(fixture, nullptr);
        tile->SetFixture(fixture);
        EXPECT_EQ(Tiles(tile), c.shown) << c.model << ": " << Supported(fixture);
        EXPECT_EQ(ChildrenOf<CBlockFixtureSub>(tile, "CBlockFixtureSub").size(), c.parts) << c.model;
        EXPECT_EQ(ChildrenOf<CBlockFixturePanel>(tile, "CBlockFixturePanel").size(), c.panel ? 1u : 0u) << c.model;
        // A lone attribute tile takes the whole room, while several must share it. Models with
        // parts or a panel have an empty list and pass both checks by.
        if (c.shown.size() == 1) {
            EXPECT_TRUE(tile->GetAttributeTiles().front()->GetFullScreen()) << c.model;
        }
        for (const CBlockAttribute* attribute : tile->GetAttributeTiles()) {
            if (c.shown.size() > 1) {
                EXPECT_FALSE(attribute->GetFullScreen()) << c.model;
            }
        }
    }
}

TEST_F(BlockFixtureTest, PartRowsFollowTheMatrixAndTheDimmerRowLength) {
    CBlockFixture* tile = Tile();
    const CRect client = tile->GetClientRect();
    tile->SetFixture(Patch("Panel15"));
    std::vector<CBlockFixtureSub*> parts = ChildrenOf<CBlockFixtureSub>(tile, "CBlockFixtureSub");
    ASSERT_EQ(parts.size(), 15u);
    // Fifteen parts stand in rows of four, so the height is cut in four and the rows hold 4, 4, 4
    // and 3. Part 13 lies in row 13 / 4 = 3.
    const int row = client.GetHeight() / 4;
    for (unsigned i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->GetTop(), client.GetTop() + row * static_cast<int>(i / 4)) << i;
        EXPECT_EQ(parts[i]->GetFixtureSub(), tile->GetFixture()->GetItem(i));
    }
    // The short last row spreads over the whole width.
    EXPECT_EQ(parts[12]->GetLeft(), client.GetLeft());
    EXPECT_GT(parts[14]->GetWidth(), parts[0]->GetWidth());

    tile->SetFixture(Patch("Dim13"));
    parts = ChildrenOf<CBlockFixtureSub>(tile, "CBlockFixtureSub");
    ASSERT_EQ(parts.size(), 13u);
    std::vector<CRect> bands;
    // Thirteen dimmers need two rows of twelve at most: the client rectangle is split into two
    // bands and each band into twelve cells.
    CBlockFixtureSub::SplitIso(0, client, 2, bands);
    std::vector<CRect> cells;
    CBlockFixtureSub::SplitIso(1, bands[0], 12, cells);
    for (unsigned i = 0; i < 12; ++i) {
        EXPECT_EQ(parts[i]->GetRect(), cells[i]) << i;
    }
    CBlockFixtureSub::SplitIso(1, bands[1], 12, cells);
    // The thirteenth part takes one cell of a band that is still cut in twelve. A short dimmer row
    // is not spread over the width, unlike the short row of a matrix.
    EXPECT_EQ(parts[12]->GetRect(), cells[0]);
}

TEST_F(BlockFixtureTest, RebindingReusesPartTilesAndLeavesNoFullScreenBehind) {
    CPrxFixture* dim = Patch("Dim");
    CPrxFixture* panel = Patch("Panel16");
    CPrxFixture* dim13 = Patch("Dim13");
    CPrxFixture* panel15 = Patch("Panel15");
    CBlockFixture* tile = Tile();
    // Starts with the dimmer because its attribute tile is full screen: the panel bound next must
    // take its place completely and fill the client rectangle.
    tile->SetFixture(dim);
    ASSERT_EQ(tile->GetAttributeTiles().size(), 1u);
    tile->SetFixture(panel);
    EXPECT_TRUE(tile->GetAttributeTiles().empty());
    ASSERT_EQ(tile->GetCountArea(), 1u);
    EXPECT_EQ(tile->GetItemArea(0)->GetMyClassName(), "CBlockFixturePanel");
    EXPECT_EQ(tile->GetItemArea(0)->GetRect(), tile->GetClientRect());

    tile->SetFixture(dim13);
    const CArea2* first = tile->GetItemArea(0);
    tile->SetFixture(panel15);
    // The same address shows that the first part tile was bound anew. Going from 13 parts to 15
    // only adds the two that are short.
    EXPECT_EQ(tile->GetItemArea(0), first);
    EXPECT_EQ(tile->GetCountArea(), 15u);
}

TEST_F(BlockFixtureTest, BindsTheFixtureAtItsIndexAndNothingWhileHidden) {
    CPrxFixture* dim = Patch("Dim");
    CBlockFixture* tile = Tile(IndexOf(dim));
    EXPECT_EQ(tile->GetFixture(), dim);
    EXPECT_EQ(tile->GetCountArea(), 1u);
    // Hiding lets go of the fixture and the children, so a hidden tile holds nothing that would
    // need updating.
    tile->SetVisible(false);
    EXPECT_EQ(tile->GetFixture(), nullptr);
    EXPECT_EQ(tile->GetCountArea(), 0u);
    EXPECT_TRUE(tile->GetAttributeTiles().empty());
    // Binding by hand must not get round that rule: a hidden tile stays empty even when it is
    // given a fixture.
    tile->SetFixture(dim);
    EXPECT_EQ(tile->GetFixture(), nullptr);
    EXPECT_EQ(tile->GetCountArea(), 0u);
    // Shown again, the tile holds the fixture at its own index without another call to SetFixture.
    tile->SetVisible(true);
    EXPECT_EQ(tile->GetFixture(), dim);
    EXPECT_EQ(tile->GetCountArea(), 1u);

    // The fixture leaves the patch: the tile lets go and empties.
    Fixtures().Remove(m_fixtures.back());
    Fixtures().Notify(ncAll);
    Carry();
    EXPECT_EQ(tile->GetFixture(), nullptr);
    EXPECT_EQ(tile->GetCountArea(), 0u);
}

TEST_F(BlockFixtureTest, LabelClassIconAndEmptyPosition) {
    CPrxFixture* dim = Patch("Dim");
    CBlockFixture* tile = Tile(IndexOf(dim));
    // Above the children: the frame, the class glyph on black in the icon
    // rectangle and the label after it, grey while not selected.
    const auto expected = [&](const CColour8& label) {
        COrvelImage image(117, 92, tile->GetColourBrush());
        image.Blend(CPoint(), tile->GetFrame());
        COrvelImage icon(16, 16, CColour8(0, 0, 0, 255));
        icon.StretchDraw(CToolkitPages::i_glyph_man.Get("class", "Dimmer", 32), true);
        image.Blend(CPoint(4, 2), icon);
        tile->RenderTextToImage(image, dim->GetLabel(), label, CPoint(20, 3), 0, 0);
        return image.Crop(RectOf(0, 0, 117, 25));
    };
    const auto top = [&]() { return Shown(tile).Crop(RectOf(0, 0, 117, 25)); };
    EXPECT_TRUE(top() == expected(CColour8(192, 192, 192, 255)));
    // Once the tile is active and on, the label leaves its fixed grey for the tile's font colour,
    // while the rest of the header stays the same.
    tile->SetActive(true);
    tile->SetOn(true);
    EXPECT_TRUE(top() == expected(tile->GetColourFont()));

    // The heights stand on both sides of each step: from 81 up the icon is 16 wide with 2 rows
    // above it, from 76 to 80 those rows go, from 61 to 75 it is 14 wide, and at 60 it is 12.
    const struct {
        unsigned height;
        CRect rect;
    } heights[] = {{92, RectOf(4, 2, 16, 16)}, {81, RectOf(4, 2, 16, 16)}, {80, RectOf(4, 0, 16, 16)},
                   {76, RectOf(4, 0, 16, 16)}, {75, RectOf(4, 0, 14, 14)}, {61, RectOf(4, 0, 14, 14)},
                   {60, RectOf(4, 0, 12, 12)}};
    for (const auto& h : heights) {
        EXPECT_EQ(CBlockFixture::IconRect(h.height), h.rect) << h.height;
    }

    // An empty position, and a fixture of no known class: the tile's own
    // label from the icon's left, no icon, no children for the empty one.
    const auto plain = [&](CBlockFixture* other) {
        COrvelImage image(117, 92, other->GetColourBrush());
        image.Blend(CPoint(), other->GetFrame());
        other->RenderTextToImage(image, "Fixture", other->GetColourFont(), CPoint(4, 3), 0, 0);
        return image.Crop(RectOf(0, 0, 117, 25));
    };
    CBlockFixture* empty = Tile(63);
    EXPECT_EQ(empty->GetFixture(), nullptr);
    EXPECT_EQ(empty->GetCountArea(), 0u);
    EXPECT_TRUE(Shown(empty).Crop(RectOf(0, 0, 117, 25)) == plain(empty));
    CPrxFixture* odd = Patch("Odd");
    ASSERT_EQ(odd->GetPersonality().GetClass(), fcUnknown);
    empty->SetFixture(odd);
    // Even switched on, a fixture of unknown class shows the tile's own label and no icon, just
    // like the empty position.
    empty->SetOn(true);
    EXPECT_TRUE(Shown(empty).Crop(RectOf(0, 0, 117, 25)) == plain(empty));
}

TEST_F(BlockFixtureTest, DoubleClickTogglesTheFixtureOrClearsAndPressesSendNothing) {
    CPrxFixture* heads = Patch("Heads");
    CPrxFixture* dim = Patch("Dim");
    // The three tiles are moved apart, to lefts of 10, 200 and 400, so that each click below hits
    // exactly one of them.
    CBlockFixture* parts = Tile(IndexOf(heads));
    CBlockFixture* plain = Tile(IndexOf(dim));
    plain->SetRect(RectOf(200, 10, 117, 92));
    CBlockFixture* empty = Tile(63);
    empty->SetRect(RectOf(400, 10, 117, 92));
    ASSERT_EQ(parts->GetFixture(), heads);
    // Drops what was sent while patching and binding, so the first click is judged by its own
    // commands only.
    Sent();

    // Gives the commands one double click sends to the fixture selection, as the command's number
    // and its first index, or a dash when it has none. Messages to other recipients are left out.
    const auto clicks = [this](const CPoint& at) {
        bool handled = false;
        m_top->MouseDblClick(0, at, mbLeft, handled);
        std::vector<std::string> texts;
        for (const SScreenSent& item : Sent()) {
            if (item.recipient == static_cast<int>(TCmdRecepient::SelectionFixture)) {
                texts.push_back(std::to_string(item.command) + " " +
                                (item.indices.empty() ? std::string("-") : std::to_string(item.indices[0])));
            }
        }
        return texts;
    };
    const std::string toggle = std::to_string(static_cast<int>(TCmdCommand::ccToggleSubs));
    // Row 12 is two rows below the top of the tiles, in the header above their children. A bound
    // tile toggles the parts of its fixture, an empty one clears the selection.
    EXPECT_EQ(clicks(CPoint(15, 12)), std::vector<std::string>{toggle + " " + std::to_string(IndexOf(heads))});
    EXPECT_EQ(clicks(CPoint(230, 12)), std::vector<std::string>{toggle + " " + std::to_string(IndexOf(dim))});
    EXPECT_EQ(clicks(CPoint(430, 12)),
              std::vector<std::string>{std::to_string(static_cast<int>(TCmdCommand::Clear)) + " -"});
    // On a part tile the double click must not reach the fixture tile behind it, or the whole
    // fixture would be toggled as well.
    EXPECT_TRUE(clicks(Middle(parts->GetItemArea(1))).empty());

    // A plain press and release on a fixture tile must not send a command that sets values down.
    Press(plain);
    Release(plain);
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetDown).empty());
}

TEST_F(BlockFixtureTest, PanelPictureFollowsThePartColours) {
    CPrxFixture* mirror = Patch("Panel16");
    CFixture* engine = m_fixtures.back();
    CBlockFixture* tile = Tile();
    tile->SetFixture(mirror);
    ASSERT_EQ(tile->GetCountArea(), 1u);
    auto* panel = static_cast<CBlockFixturePanel*>(tile->GetItemArea(0));
    // Sixteen parts make a picture of 4 by 4, one pixel for each part and not for each screen
    // pixel.
    ASSERT_EQ(panel->GetPicture().GetWidth(), 4);
    ASSERT_EQ(panel->GetPicture().GetHeight(), 4);
    // The fixture's dimmer is at a tenth, yet part 5 is expected in full red: the picture takes
    // the colour alone and is not scaled by the dimmer.
    Program(engine, atDimmer, CArg(0.1f));
    Program(engine->GetItem(5), atColourRgb, CArg(CColour16(CColour8(255, 0, 0, 255))));
    COrvelImage expected(4, 4, CColour8(0, 0, 0, 255));
    expected.SetPixel(5u, CColour8(255, 0, 0, 255));
    EXPECT_TRUE(panel->GetPicture() == expected);

    // The same colour again changes nothing and repaints nothing.
    Repaint();
    // The notices are handed straight to the panel, so they arrive although no value has changed.
    panel->UpdateObserverFixtureSub(mirror->GetItem(5), NotifyAttribute(atColourRgb));
    panel->UpdateObserverFixtureSub(mirror->GetItem(5), NotifyAttribute(atDimmer));
    EXPECT_FALSE(panel->IsInvalid());
    // The last pixel is 15, so 16 is the first index out of range. Both calls have to be passed
    // over without touching the picture or asking for a repaint.
    panel->UpdatePixel(16, CColour8(0, 255, 0, 255));
    panel->UpdatePixel(1000, CColour8(0, 255, 0, 255));
    EXPECT_FALSE(panel->IsInvalid());
    EXPECT_TRUE(panel->GetPicture() == expected);
}

// The cells of a bar, one area for all, look as its part tiles did: cells
// wider than their gaps, cells of no width between gaps, and more cells
// than pixels; some selected.
TEST_F(BlockFixtureTest, ABarsCellsLookAsItsPartTilesDid) {
    CPrxFixture* mirror = Patch("Bar20");
    CFixture* engine = m_fixtures.back();
    for (unsigned c = 0; c < 20; ++c) {
        // Red runs from 0 / 19 = 0 to 19 / 19 = 1 while green runs the other way. No two cells
        // share a colour, so a cell drawn in the wrong place would show.
        const float share = static_cast<float>(c) / 19.0f;
        m_engine->GetProgrammer()->GetOrAdd(engine->GetItem(c))->Add(atColourRgb, Rgb(share, 1.0f - share, 0.5f));
    }
    m_engine->GetProgrammer()->Notify(ncList);
    Carry();
    // Two neighbours and the last cell, so that outlines side by side and at the end of the bar
    // are compared too.
    Select({engine->GetItem(3), engine->GetItem(4), engine->GetItem(19)});
    const struct {
        int width;
        int height;
    } sizes[] = {{117, 92}, {117, 40}, {60, 70}, {20, 40}};
    for (const auto& size : sizes) {
        CBlockFixture* bar = Tile(63, size.width, size.height);
        bar->SetFixture(mirror);
        ASSERT_EQ(bar->GetCountArea(), 1u);
        EXPECT_EQ(bar->GetItemArea(0)->GetMyClassName(), "CBlockFixtureBar");
        // The same fixture as part tiles, as every bar showed before.
        auto* tiles = Place(new CBlockFixture(m_top.get(), m_root.get(), 62), 300, 10, size.width, size.height);
        tiles->SetFixture(mirror);
        // SetFixture alone would give a bar again. This call puts the part tiles in its place, and
        // OnResize then lays them out before anything is painted.
        tiles->UpdateAreasWithSubs();
        tiles->OnResize();
        ASSERT_EQ(ChildrenOf<CBlockFixtureSub>(tiles, "CBlockFixtureSub").size(), 20u);
        EXPECT_TRUE(Shown(bar) == Shown(tiles)) << size.width << " x " << size.height;
        m_top->RemoveArea(bar);
        m_top->RemoveArea(tiles);
    }
}

// A bar keeps what makes each cell's look until the personality or the
// virtual dimmer changes: switched on, the dimmer's level shows, as on a bar
// made afresh.
TEST_F(BlockFixtureTest, ABarsCellsTakeTheVirtualDimmerWhenItIsSwitched) {
    CPrxFixture* mirror = Patch("Bar20");
    CFixture* engine = m_fixtures.back();
    for (unsigned c = 0; c < 20; ++c) {
        m_engine->GetProgrammer()->GetOrAdd(engine->GetItem(c))->Add(atColourRgb, Rgb(0.0f, 1.0f, 0.5f));
    }
    m_engine->GetProgrammer()->Notify(ncList);
    Carry();
    CBlockFixture* tile = Tile(63, 117, 92);
    tile->SetFixture(mirror);
    ASSERT_EQ(tile->GetCountArea(), 1u);
    auto* bar = static_cast<CBlockFixtureBar*>(tile->GetItemArea(0));
    const CRect cell = bar->GetCellRect(5);
    // The pixel is taken from the cell's top row because a dimmer level of a quarter is seen in
    // the upper rows. A pixel further down might keep its colour.
    const CPoint top(cell.GetLeft() + cell.GetWidth() / 2, cell.GetTop());
    const CColour8 before = bar->GetPicture().GetPixel(top);

    // The bar stays in use through this switch: it has to notice that its parts now have a dimmer
    // and drop what it kept about their look.
    engine->SetVirtualDimmer(true, false);
    Carry();
    // Without this support the dimmer values programmed next would have nothing to act on, and the
    // comparison would tell nothing.
    ASSERT_TRUE(mirror->GetItem(5)->SupportsAttribute(atDimmer));
    for (unsigned c = 0; c < 20; ++c) {
        m_engine->GetProgrammer()->GetOrAdd(engine->GetItem(c))->Add(atDimmer, CArg(0.25f));
    }
    m_engine->GetProgrammer()->Notify(ncList);
    Carry();
    EXPECT_NE(bar->GetPicture().GetPixel(top), before) << "the upper rows are dimmed";
    CBlockFixture* fresh = Tile(62, 117, 92);
    fresh->SetFixture(mirror);
    ASSERT_EQ(fresh->GetCountArea(), 1u);
    // A fresh bar has kept nothing from before the switch, so equality shows that no cell of the
    // old one still uses a stale look.
    EXPECT_TRUE(bar->GetPicture() == static_cast<CBlockFixtureBar*>(fresh->GetItemArea(0))->GetPicture());
}

// A bar repaints when a cell's look changed, not for the same values again.
TEST_F(BlockFixtureTest, ABarRepaintsOnlyForAChangedCell) {
    CPrxFixture* mirror = Patch("Bar20");
    CFixture* engine = m_fixtures.back();
    CBlockFixture* tile = Tile();
    tile->SetFixture(mirror);
    ASSERT_EQ(tile->GetCountArea(), 1u);
    auto* bar = static_cast<CBlockFixtureBar*>(tile->GetItemArea(0));
    ASSERT_EQ(bar->GetCellCount(), 20u);
    Repaint();
    // Colour, dimmer and label notices for a part whose values are the same as before: the bar may
    // look again, but must not ask for a repaint.
    for (const unsigned code :
         {NotifyAttribute(atColourRgb), NotifyAttribute(atDimmer), static_cast<unsigned>(ncLabel)}) {
        bar->UpdateObserver(mirror->GetItem(7), code);
    }
    EXPECT_FALSE(bar->IsInvalid());
    Program(engine->GetItem(7), atColourRgb, Rgb(1.0f, 0.0f, 0.0f));
    const CRect cell = bar->GetCellRect(7);
    const CPoint middle(cell.GetLeft() + cell.GetWidth() / 2, cell.GetTop() + cell.GetHeight() / 2);
    const CColour8 red = bar->GetPicture().GetPixel(middle);
    // Cell rectangles count from the bar's own corner, so the bar's position is added to find the
    // same pixel in the image of the tile.
    EXPECT_EQ(red, Shown(tile).GetPixel(bar->GetTopLeft() + middle));
    EXPECT_GT(red.GetRed(), red.GetGreen());
    EXPECT_EQ(bar->GetPartAt(CPoint(cell.GetLeft(), cell.GetTop())), mirror->GetItem(7));
    // The right edge is the first column after the cell. It belongs to the gap, where no part is
    // found.
    EXPECT_EQ(bar->GetPartAt(CPoint(cell.GetRight(), cell.GetTop())), nullptr);
}

// Changed cells alone repaint over what the screen keeps: a gap and an
// unchanged cell keep marks put on the screen, the invalidated rectangle is
// the changed cells', and the result is what a whole paint gives. One
// changed cell, and all of them (a chase).
TEST_F(BlockFixtureTest, ABarRepaintsItsChangedCellsAloneAsAWholePaintWould) {
    CPrxFixture* mirror = Patch("Bar20");
    CBlockFixture* tile = Tile();
    tile->SetFixture(mirror);
    ASSERT_EQ(tile->GetCountArea(), 1u);
    auto* bar = static_cast<CBlockFixtureBar*>(tile->GetItemArea(0));
    ASSERT_EQ(bar->GetCellCount(), 20u);
    // Cell rectangles are relative to the bar, while the screen and the invalidated rectangle are
    // absolute. The origin turns one into the other.
    const CPoint origin = bar->GetRectAbsolute().GetTopLeft();
    CRect screen;
    screen.Init(0, 0, m_screen.GetWidth(), m_screen.GetHeight());
    const CColour8 mark(1, 2, 3, 255);
    const struct {
        const char* name;
        std::vector<unsigned> changed;
        // The unchanged cell marked; 20: none.
        unsigned kept;
    } cases[] = {{"one cell", {7}, 2}, {"every cell", {}, 20}};
    float step = 0.1f;
    for (const auto& c : cases) {
        std::vector<unsigned> changed = c.changed;
        for (unsigned n = 0; changed.empty() && n < 20; ++n) {
            changed.push_back(n);
        }
        Repaint();
        const CRect first = bar->GetCellRect(changed.front());
        // The first column to the right of the changed cell: the place that painting one pixel too
        // wide would hit first.
        const CPoint gap = origin + CPoint(first.GetLeft() + first.GetWidth(), first.GetTop());
        ASSERT_EQ(bar->GetPartAt(gap - origin), nullptr) << c.name;
        std::vector<CPoint> marked{gap};
        if (c.kept < 20) {
            const CRect kept = bar->GetCellRect(c.kept);
            marked.push_back(origin + CPoint(kept.GetLeft() + kept.GetWidth() / 2, kept.GetTop() + 1));
        }
        std::vector<CColour8> before;
        for (const CPoint& point : marked) {
            before.push_back(m_screen.GetPixel(point));
            // Written straight to the screen, behind the back of the areas. A mark lasts only as
            // long as nothing paints over that pixel.
            m_screen.SetPixel(point, mark);
        }
        // Each case gets a colour of its own, 0.3 and then 0.5 for red, since setting the values
        // of the case before would change no look and invalidate nothing.
        step += 0.2f;
        CRect expected;
        // Into the mirror as the engine's reports bring them, without the
        // repaint a carried frame makes.
        for (const unsigned n : changed) {
            mirror->GetItem(n)->SetAttribute(atColourRgb, Rgb(step, 1.0f - step, 0.5f));
            expected = expected.Unite(bar->GetCellRect(n) + origin);
        }
        // The first argument is the absolute corner of the bar's parent: the bar's own absolute
        // corner less its position within the parent.
        EXPECT_TRUE(bar->GetInvalidatedRect(origin - bar->GetTopLeft(), screen) == expected) << c.name;
        Repaint();
        for (const CPoint& point : marked) {
            EXPECT_EQ(m_screen.GetPixel(point), mark) << c.name;
        }
        for (size_t i = 0; i < marked.size(); ++i) {
            // The marks come off again before the comparison, as the whole paint below would cover
            // them and the two images would differ.
            m_screen.SetPixel(marked[i], before[i]);
        }
        const COrvelImage cells = m_screen.Crop(bar->GetRectAbsolute());
        bar->Invalidate();
        EXPECT_TRUE(Shown(bar) == cells) << c.name;
    }
}

// Changed cells painted straight onto the screen leave the bar's picture
// behind; asked for, it is what a bar made afresh shows, and so is the
// screen: plain cells, a selected one (drawn with its outline) and every
// cell, in turns.
TEST_F(BlockFixtureTest, ABarsPictureAfterCellsPaintedAloneIsAFreshBars) {
    CPrxFixture* mirror = Patch("Bar20");
    CFixture* engine = m_fixtures.back();
    // Part 3 is selected before the bar is made, so its outline is there from the first paint and
    // the second case redraws it.
    Select({engine->GetItem(3)});
    CBlockFixture* tile = Tile();
    tile->SetFixture(mirror);
    ASSERT_EQ(tile->GetCountArea(), 1u);
    auto* bar = static_cast<CBlockFixtureBar*>(tile->GetItemArea(0));
    ASSERT_EQ(bar->GetCellCount(), 20u);
    const struct {
        const char* name;
        std::vector<unsigned> changed;
    } cases[] = {{"two plain cells", {7, 12}},
                 {"the selected cell", {3}},
                 {"every cell", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}}};
    float step = 0.1f;
    for (const auto& c : cases) {
        // Leaves nothing pending, so that the repaint after the change has only the changed cells
        // to do. In the first case it also gives the bar its first whole paint.
        Repaint();
        // Red goes 0.3, 0.5, 0.7, so cells changed in an earlier case change again in the last
        // one.
        step += 0.2f;
        for (const unsigned n : c.changed) {
            mirror->GetItem(n)->SetAttribute(atColourRgb, Rgb(step, 1.0f - step, 0.25f));
        }
        Repaint();
        // Taken before the picture is asked for, so it holds what painting the cells alone put on
        // the screen.
        const COrvelImage screen = m_screen.Crop(bar->GetRectAbsolute());
        CBlockFixture* fresh = Tile(62);
        fresh->SetFixture(mirror);
        ASSERT_EQ(fresh->GetCountArea(), 1u) << c.name;
        EXPECT_TRUE(bar->GetPicture() == static_cast<CBlockFixtureBar*>(fresh->GetItemArea(0))->GetPicture()) << c.name;
        // The fresh tile lies exactly over the one under test and has to go before the screen is
        // looked at again.
        m_top->RemoveArea(fresh);
        bar->Invalidate();
        EXPECT_TRUE(Shown(bar) == screen) << c.name;
    }
}

// On the hardware path changed cells go into the texture the bar keeps: no
// new texture, and the picture a whole paint gives.
TEST_F(BlockFixtureTest, ABarUpdatesItsTextureForChangedCells) {
    CPrxFixture* mirror = Patch("Bar20");
    CBlockFixture* tile = Tile();
    tile->SetFixture(mirror);
    ASSERT_EQ(tile->GetCountArea(), 1u);
    auto* bar = static_cast<CBlockFixtureBar*>(tile->GetItemArea(0));
    const int width = static_cast<int>(bar->GetWidth());
    const int height = static_cast<int>(bar->GetHeight());
    // The renderer draws into this surface, so the surface is declared first: locals are destroyed
    // in reverse order and the renderer goes before it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> owned_surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888), SDL_FreeSurface);
    SDL_Surface* surface = owned_surface.get();
    ASSERT_NE(surface, nullptr);
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> owned_renderer(SDL_CreateSoftwareRenderer(surface),
                                                                                SDL_DestroyRenderer);
    SDL_Renderer* renderer = owned_renderer.get();
    ASSERT_NE(renderer, nullptr);
    const auto render = [&]() {
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
        // The surface is just as large as the bar. Taking away the bar's position moves its corner
        // to 0, 0 of the surface.
        bar->RenderCopyRecursive(renderer, CPoint() - bar->GetTopLeft());
        // SDL may queue draw calls, so they are flushed before the pixels are read from memory.
        SDL_RenderFlush(renderer);
        const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
        // The pitch counts bytes and a pixel has four, so pitch / 4 is the length of a row with
        // its padding. The surface is black there too, so two results can be compared whole.
        return std::vector<uint32_t>(pixels, pixels + static_cast<size_t>(surface->pitch / 4) * height);
    };
    bar->Invalidate();
    render();
    // Counted after a first whole paint, which gives the bar its texture. From here on any new
    // texture can be told from that one.
    const unsigned long made = CTexture::GetCreatedCount();
    mirror->GetItem(7)->SetAttribute(atColourRgb, Rgb(1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(bar->IsInvalid());
    const std::vector<uint32_t> cells = render();
    // The changed cell went into the texture already there, and the bar is valid again although no
    // new one was made.
    EXPECT_EQ(CTexture::GetCreatedCount(), made);
    EXPECT_FALSE(bar->IsInvalid());
    bar->Invalidate();
    EXPECT_TRUE(render() == cells);
    // A whole invalidation does make one new texture, which also shows that the counter moves and
    // that the equal count above means something.
    EXPECT_EQ(CTexture::GetCreatedCount(), made + 1);
}

// A packed report reaches a bar as one notice: it takes again the looks of
// the cells named and redraws those that changed, and it passes over the
// fixture itself, positions it has no cell for and other fixtures.
TEST_F(BlockFixtureTest, ABarTakesAPackedReportAsOneNotice) {
    CPrxFixture* mirror = Patch("Bar20");
    CPrxFixture* other = Patch("Bar20");
    // The second bar was patched last, so the engine side of the first is one before the back.
    CFixture* engine = m_fixtures[m_fixtures.size() - 2];
    CBlockFixture* tile = Tile();
    tile->SetFixture(mirror);
    ASSERT_EQ(tile->GetCountArea(), 1u);
    auto* bar = static_cast<CBlockFixtureBar*>(tile->GetItemArea(0));
    // The bar counts as one reader of its fixture, not as one for each cell. The other fixture is
    // shown nowhere and has none.
    EXPECT_EQ(mirror->GetReaderCount(), 1u);
    EXPECT_EQ(other->GetReaderCount(), 0u);
    Repaint();
    // The position -1 means the fixture itself, 0, 7 and 19 are cells with unchanged values, 20 is
    // the first past the end and 1000 lies far beyond it.
    const std::vector<int> all{-1, 0, 7, 19, 20, 1000};
    bar->UpdateCells(mirror, all);
    bar->UpdateCells(other, all);
    EXPECT_FALSE(bar->IsInvalid()) << "no look changed";

    for (const unsigned c : {3u, 9u, 12u}) {
        m_engine->GetProgrammer()->GetOrAdd(engine->GetItem(c))->Add(atColourRgb, Rgb(1.0f, 0.0f, 0.0f));
    }
    // One notice after three changes, so that they travel together and the bar hears of them once.
    m_engine->GetProgrammer()->Notify(ncList);
    Carry();
    CBlockFixture* fresh = Tile(62);
    fresh->SetFixture(mirror);
    ASSERT_EQ(fresh->GetCountArea(), 1u);
    EXPECT_EQ(mirror->GetReaderCount(), 2u);
    EXPECT_TRUE(bar->GetPicture() == static_cast<CBlockFixtureBar*>(fresh->GetItemArea(0))->GetPicture());
    const CRect cell = bar->GetCellRect(9);
    const CColour8 red = bar->GetPicture().GetPixel(CPoint(cell.GetLeft() + cell.GetWidth() / 2, cell.GetTop() + 2));
    EXPECT_GT(red.GetRed(), red.GetGreen());
    m_top->RemoveArea(fresh);
    m_top->RemoveArea(tile);
    // Both bars must give up their place as readers when their tiles are removed, or the mirror
    // would go on counting bars that are gone.
    EXPECT_EQ(mirror->GetReaderCount(), 0u);
}

// A bar observes only the parts whose cells have room: in a narrow tile most
// of a long bar's cells have no width, and their values are left held in
// the mirror. Widened, it observes them all and shows what they took meanwhile.
TEST_F(BlockFixtureTest, ABarObservesOnlyTheCellsItShows) {
    CPrxFixture* mirror = Patch("Bar20");
    CFixture* engine = m_fixtures.back();
    // Sixteen columns cannot give twenty cells a pixel each, so at least four of them are left
    // without width.
    CBlockFixture* tile = Tile(63, 16, 40);
    tile->SetFixture(mirror);
    ASSERT_EQ(tile->GetCountArea(), 1u);
    auto* bar = static_cast<CBlockFixtureBar*>(tile->GetItemArea(0));
    ASSERT_EQ(bar->GetCellCount(), 20u);
    // Holds every part to the same rule: it has a listener exactly when its cell has room. No
    // other tile shows this fixture, so the listener can only be the bar. Gives the number of
    // cells with room.
    const auto observed = [&] {
        unsigned shown = 0;
        for (unsigned c = 0; c < 20; ++c) {
            const bool room = !bar->GetCellRect(c).IsEmpty();
            shown += room ? 1u : 0u;
            EXPECT_EQ(mirror->GetItem(c)->HasListeners(), room) << "cell " << c;
        }
        return shown;
    };
    const unsigned narrow = observed();
    EXPECT_GT(narrow, 0u);
    EXPECT_LT(narrow, 20u);
    unsigned hidden = 0;
    // Finds the first cell without width. The bound of 20 ends the search should every cell have
    // room, and the assertions after it then stop the test.
    while (hidden < 20 && !bar->GetCellRect(hidden).IsEmpty()) {
        ++hidden;
    }
    // Two, so that the engine packs them into one report.
    ASSERT_LT(hidden + 1, 20u);
    ASSERT_TRUE(bar->GetCellRect(hidden + 1).IsEmpty());
    for (const unsigned c : {hidden, hidden + 1}) {
        m_engine->GetProgrammer()->GetOrAdd(engine->GetItem(c))->Add(atColourRgb, Rgb(1.0f, 0.0f, 0.0f));
    }
    m_engine->GetProgrammer()->Notify(ncList);
    Carry();
    // Nobody listens to these two parts, so their new values wait in the mirror instead of being
    // worked out.
    EXPECT_GT(mirror->GetHeldBytes(), 0u) << "the hidden cells' values are held";

    // Widening gives every cell room. The bar has to start listening to the parts it had left out
    // and take their held values at once: nothing is carried after this line.
    tile->SetRect(RectOf(10, 10, 117, 92));
    EXPECT_EQ(observed(), 20u);
    const CRect cell = bar->GetCellRect(hidden);
    const CColour8 red = bar->GetPicture().GetPixel(CPoint(cell.GetLeft() + cell.GetWidth() / 2, cell.GetTop() + 2));
    // The formerly hidden cell shows the red that was programmed while it had no width.
    EXPECT_GT(red.GetRed(), red.GetGreen());
}

TEST_F(BlockFixtureTest, TinyTilesAndUnknownClassDoNotFail) {
    CPrxFixture* odd = Patch("Odd");
    CPrxFixture* dim13 = Patch("Dim13");
    CPrxFixture* five = Patch("Five");
    // Three sizes by three fixtures: one of unknown class, one with parts in two rows and one with
    // several attribute tiles. Splitting so little room gives empty rectangles, and the loop
    // passes if binding and painting cope with them.
    for (const int side : {0, 1, 2}) {
        for (CPrxFixture* fixture : {odd, dim13, five}) {
            CBlockFixture* tile = Tile(63, side, side);
            tile->SetFixture(fixture);
            Repaint();
            m_top->RemoveArea(tile);
        }
    }
    // The unknown class once more at the usual size, where there is room to paint what the tiny
    // tiles had to leave out.
    CBlockFixture* tile = Tile();
    tile->SetFixture(odd);
    EXPECT_EQ(odd->GetPersonality().GetClass(), fcUnknown);
    Repaint();
}

} // namespace
} // namespace tiles_test
