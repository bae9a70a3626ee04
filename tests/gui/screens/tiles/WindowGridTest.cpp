// The dashboard grid windows against the real engine's fixture, group and
// palette grids: layout, page buttons, questions and the drag selections.

#include "TilesTestSupport.h"

#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/SelectionFixture.h"
#include "gui/screens/group/BlockGroup.h"
#include "gui/screens/group/WindowGroupManager.h"
#include "gui/screens/palette/BlockPalette.h"
#include "gui/screens/palette/WindowPaletteManager.h"
#include "gui/screens/tiles/BlockFixtureBar.h"
#include "gui/screens/tiles/DialogQuery.h"
#include "gui/screens/tiles/DialogQueryLoad.h"
#include "gui/screens/tiles/ViewFixture.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"

#include <set>

namespace tiles_test {
namespace {

// Mouse events go in at the top area, the grid answers with sent items, and Pump carries these to
// the engine and the replies back. Tests therefore look at Sent for what the grid asked for, and
// at the engine after a Pump for what came of it.
class WindowGridTest : public TilesTest {
protected:
    // Initialise comes before Place, so that the tiles exist when the first layout runs. The
    // closing call to Sent throws away what the start-up sent, and a test then sees only the items
    // of its own actions.
    template <class TGrid> TGrid* Grid(int width = 803, int height = 680) {
        auto* grid = new TGrid(m_top.get(), m_root.get());
        grid->Initialise();
        Place(grid, 0, 0, width, height);
        Pump();
        Sent();
        return grid;
    }
    CGroup* Group(unsigned index) { return m_engine->GetGroupManager()->GetItem(index); }
    // Groups with a member each, so that their tiles are active.
    void Fill(const std::vector<unsigned>& groups) {
        // The one dimmer is a member of all the listed groups. It also becomes entry 0 of
        // m_fixtures, ahead of anything the test patches later.
        CPrxFixture* dim = Patch("Dim");
        for (unsigned index : groups) {
            Group(index)->Add(dim->GetLabel(), -1, true);
            Group(index)->Notify(ncAll);
        }
        Carry();
        Pump(2);
        Sent();
    }
    // Read from the engine and not from the tiles, so it shows what really arrived there. Pump
    // before calling it.
    std::set<unsigned> SelectedGroups() {
        std::set<unsigned> selected;
        for (unsigned i = 0; i < m_engine->GetGroupManager()->GetCount(); ++i) {
            if (Group(i)->GetSelected()) {
                selected.insert(i);
            }
        }
        return selected;
    }
    static CPoint At(CWindowGrid* grid, unsigned tile) { return Middle(grid->GetTiles()[tile]); }
    // The list is the path of the mouse, not the set of tiles to select: press on the first, a
    // move to each in turn, release on the last. It must not be empty. The engine is pumped only
    // after the release.
    void DragTiles(CWindowGrid* grid, const std::vector<unsigned>& tiles) {
        PressAt(At(grid, tiles.front()));
        for (unsigned tile : tiles) {
            m_top->MouseMove(0, At(grid, tile));
        }
        ReleaseAt(At(grid, tiles.back()));
        Pump(2);
    }
    // The click is an event of its own after press and release. Tests that need a plain press or a
    // drag leave it out or send it themselves.
    void Click(const CPoint& at) {
        PressAt(at);
        ReleaseAt(at);
        bool handled = false;
        m_top->MouseClick(0, at, mbLeft, handled);
        Pump(2);
    }
    // The fixture selection's items sent, as "command index".
    std::vector<std::string> Selections() {
        std::vector<std::string> texts;
        for (const SScreenSent& item : Sent()) {
            if (item.recipient == static_cast<int>(TCmdRecepient::SelectionFixture)) {
                // Just the command number is kept, so callers can count the items or check that
                // there are none, but cannot tell which fixture an item was for. Reading them also
                // empties the list of sent items.
                texts.push_back(std::to_string(item.command));
            }
        }
        return texts;
    }
    bool EngineSelected(unsigned fixture) { return m_engine->GetSelectionFixture()->IsSelected(m_fixtures[fixture]); }
    // A part has its own entry in the selection. It can be selected while the fixture as a whole
    // is not, and the other way round, so the two overloads answer different questions.
    bool EngineSelected(unsigned fixture, unsigned part) {
        return m_engine->GetSelectionFixture()->IsSelected(m_fixtures[fixture]->GetItem(part));
    }
};

TEST_F(WindowGridTest, LayoutGivesTheTilesTheirShareAndThePageButtonsTheRowBelow) {
    // The two heights lie on either side of the step at which the tiles' share of the height
    // changes from 0.94 to 0.96.
    const struct {
        int width;
        int height;
        int tile_height;
    } cases[] = {
        // 680 x 0.94 = 639: cells of 79; 681 x 0.96 = 653: cells of 81.
        {803, 680, 78},
        {803, 681, 80},
    };
    for (const auto& c : cases) {
        auto* grid = Grid<CWindowGroupManager>(c.width, c.height);
        ASSERT_EQ(grid->GetTiles().size(), 64u);
        ASSERT_EQ(grid->GetPageButtons().size(), 4u);
        const CRect first = grid->GetTiles()[0]->GetRect();
        // Eight columns of 803 / 8 = 100 whole pixels use 800 and leave 3, which is the left
        // margin. Each tile is one pixel narrower than its column, hence 99.
        EXPECT_EQ(first.GetLeft(), 3) << c.height;
        EXPECT_EQ(first.GetTop(), 1);
        EXPECT_EQ(first.GetWidth(), 99);
        EXPECT_EQ(first.GetHeight(), c.tile_height) << c.height;
        // One pixel apart.
        EXPECT_EQ(grid->GetTiles()[9]->GetRect().GetLeft(), 103);
        // Tile 9 is column 1 of row 1 in rows of eight. With a tile height of 78 the second row
        // starts at 1 + 78 + 1 = 80.
        EXPECT_EQ(grid->GetTiles()[9]->GetRect().GetTop(), 1 + c.tile_height + 1);
        const CRect last = grid->GetTiles()[63]->GetRect();
        const CRect page = grid->GetPageButtons()[0]->GetRect();
        // Eight rows of 79 end at 632, so at height 680 the page row begins at 633 and takes all
        // that is left. The rounding loss of the tiles goes to the page buttons, and no empty
        // strip remains at the bottom.
        EXPECT_EQ(page.GetTop(), last.GetBottom() + 1) << c.height;
        EXPECT_EQ(page.GetLeft(), 0);
        EXPECT_EQ(grid->GetPageButtons()[3]->GetRect().GetRight(), c.width);
        EXPECT_EQ(page.GetBottom(), c.height);
        // The grid of this row goes before the next one is placed at the same spot.
        m_top->RemoveArea(grid);
    }
    // Before the first layout, and narrower than the columns: no division.
    auto* tiny = Grid<CWindowPaletteManager>(5, 5);
    // 5 / 8 is 0 whole pixels a column. Taking off the gap must stop at 0 and not give a width of
    // -1.
    EXPECT_EQ(tiny->GetTiles()[0]->GetRect().GetWidth(), 0);
}

TEST_F(WindowGridTest, PageButtonsShowTheEngineLabelLightTheCurrentPageAndSendTheirPress) {
    auto* grid = Grid<CWindowGroupManager>();
    CAreaButtonSoft* first = grid->GetPageButtons()[0];
    CAreaButtonSoft* second = grid->GetPageButtons()[1];
    EXPECT_EQ(first->GetLabel(), "1-64");
    EXPECT_EQ(second->GetLabel(), "65-128");
    EXPECT_TRUE(first->GetOn());
    EXPECT_FALSE(second->GetOn());

    PressAt(Middle(second));
    ReleaseAt(Middle(second));
    // The grid numbers its buttons through: tiles are 0 to 63, page buttons follow from 64, so the
    // second page button is 65. Both the press and the release are sent.
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{Down(TCmdRecepient::DashboardGroup, 65, true),
                                                     Down(TCmdRecepient::DashboardGroup, 65, false)}));
    Pump(3);
    // Pages count from 0, so the second button selects page 1. The lights below follow the
    // engine's page, not the press itself.
    EXPECT_EQ(m_engine->GetDashboardGroup()->GetPage(), 1u);
    EXPECT_FALSE(first->GetOn());
    EXPECT_TRUE(second->GetOn());

    // Universal selection: every page button blue, then the own pen again.
    const CColour8 own = grid->GetColourPen();
    m_engine->GetDashboardGroup()->SetUniversalSelection(true);
    Pump(2);
    for (CAreaButtonSoft* button : grid->GetPageButtons()) {
        EXPECT_TRUE(button->GetColourPen() == CColour8(0, 0, 255, 255));
    }
    m_engine->GetDashboardGroup()->SetUniversalSelection(false);
    Pump(2);
    EXPECT_TRUE(first->GetColourPen() == own);

    // Too narrow for the whole label: the first number only; the width
    // alone decides, both ways, with no word from the engine.
    grid->SetRect(RectOf(0, 0, 80, 300));
    // Four buttons share 80 pixels, about 20 each, which is too little for "1-64". At 803 each has
    // about 200 again.
    EXPECT_EQ(first->GetLabel(), "1");
    grid->SetRect(RectOf(0, 0, 803, 680));
    EXPECT_EQ(first->GetLabel(), "1-64");
}

TEST_F(WindowGridTest, ATileCodeChangesOnlyItsTileAndAHeldStateNothing) {
    // The group needs a member before the grid is made, or its tile would start inactive.
    Fill({0});
    auto* grid = Grid<CWindowGroupManager>();
    CBlock* tile = grid->GetTiles()[0];
    EXPECT_TRUE(tile->GetActive());
    m_engine->GetDashboardGroup()->SetDown(static_cast<TDashGridButton>(0), true);
    const COrvelImage before = Shown(grid);
    // A tile's code is the base plus its index, here tile 0. The update is called directly, and
    // the pictures compared are of the whole grid, so a change in any other tile would show as
    // well.
    grid->UpdateObserverDashboard(ncButtonPressedBase + 0);
    EXPECT_TRUE(Shown(grid) == before);
    m_engine->GetDashboardGroup()->SetDown(static_cast<TDashGridButton>(0), false);
    // Taking away the member that Fill added leaves the group empty, and its tile must turn
    // inactive once the notice has come through.
    Group(0)->Clear();
    Group(0)->Notify(ncAll);
    Carry();
    Pump(2);
    EXPECT_FALSE(tile->GetActive());
}

TEST_F(WindowGridTest, AQuestionFlagHidesTheTilesAndOpensOneQuestionUntilItClears) {
    auto* grid = Grid<CWindowGroupManager>();
    CDashboardGrid* engine = m_engine->GetDashboardGroup();
    // Pointers to the two setters let the same steps run for both questions.
    const struct {
        void (CDashboardGrid::*set)(bool);
        bool record;
    } cases[] = {{&CDashboardGrid::SetQueryRecord, true}, {&CDashboardGrid::SetQueryLoad, false}};
    for (const auto& c : cases) {
        (engine->*c.set)(true);
        Pump(2);
        // The two questions are of different classes; the casts to their common base give the
        // conditional one type.
        CArea2* question =
            c.record ? static_cast<CArea2*>(grid->GetRecordQuestion()) : static_cast<CArea2*>(grid->GetLoadQuestion());
        ASSERT_NE(question, nullptr) << c.record;
        EXPECT_EQ(grid->GetPopup(), question);
        for (CBlock* tile : grid->GetTiles()) {
            EXPECT_FALSE(tile->GetVisible());
        }
        // The same code arriving again while the flag is still set must find the open question and
        // leave it in place.
        grid->UpdateObserverDashboard(ncQuery);
        EXPECT_EQ(grid->GetPopup(), question) << "a second question";
        (engine->*c.set)(false);
        Pump(2);
        // Once the flag clears, the pointers to both questions must be null as well as the popup,
        // or the grid would keep a pointer to a closed dialog.
        EXPECT_EQ(grid->GetRecordQuestion(), nullptr);
        EXPECT_EQ(grid->GetLoadQuestion(), nullptr);
        EXPECT_EQ(grid->GetPopup(), nullptr);
        for (CBlock* tile : grid->GetTiles()) {
            EXPECT_TRUE(tile->GetVisible());
        }
    }
    // The record question's kind is the grid's.
    engine->SetQueryRecord(true);
    Pump(2);
    ASSERT_NE(grid->GetRecordQuestion(), nullptr);
    EXPECT_EQ(grid->GetRecordQuestion()->GetKind(), qoGroup);
    // A press meanwhile reaches the question, not the hidden tiles.
    PressAt(At(grid, 0));
    ReleaseAt(At(grid, 0));
    // No button press may leave the grid here, although the mouse is over the place of tile 0.
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetDown).empty());
    engine->SetQueryRecord(false);
    Pump(2);
}

TEST_F(WindowGridTest, AQuestionOverAGridNarrowerThanItselfNarrowsToStayInside) {
    // A third of a 1024-wide status view.
    auto* grid = Grid<CWindowGroupManager>(295, 370);
    m_engine->GetDashboardGroup()->SetQueryRecord(true);
    Pump(2);
    CArea2* question = grid->GetRecordQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_GE(question->GetTopLeft().GetX(), 0);
    // The right edge is the left one plus the width; both must lie within the 295 pixels of the
    // grid.
    EXPECT_LE(question->GetTopLeft().GetX() + static_cast<int>(question->GetWidth()), 295);
    for (unsigned i = 0; i < question->GetCountArea(); ++i) {
        const CRect child = question->GetItemArea(i)->GetRect();
        // Narrowing the question is not enough if its contents keep their old places, so each
        // child's right edge is checked against the new width.
        EXPECT_LE(child.GetRight(), static_cast<int>(question->GetWidth())) << i;
    }
    m_engine->GetDashboardGroup()->SetQueryRecord(false);
    Pump(2);
}

TEST_F(WindowGridTest, AGroupDragSelectsTheActiveTilesOfItsRectangleOnlyDownAndRight) {
    std::vector<unsigned> groups;
    for (unsigned i = 0; i < 40; ++i) {
        // Group 19 stays empty, which makes its tile an inactive one in the middle of the
        // rectangles dragged below.
        if (i != 19) {
            groups.push_back(i);
        }
    }
    Fill(groups);
    auto* grid = Grid<CWindowGroupManager>();
    // Cell (2, 1) is tile 10, (4, 3) tile 28; 19 holds no group.
    DragTiles(grid, {10, 19, 28});
    // Columns 2 to 4 of rows 1 to 3 are tiles 10 to 12, 18 to 20 and 26 to 28. Without the
    // inactive 19, eight of the nine are selected.
    EXPECT_EQ(SelectedGroups(), (std::set<unsigned>{10, 11, 12, 18, 20, 26, 27, 28}));
    // From a selected group the drag deselects.
    DragTiles(grid, {11, 20});
    // From 11 to 20 the rectangle is columns 3 and 4 of rows 1 and 2: tiles 11, 12, 19 and 20.
    // Those leave the selection, the other five stay.
    EXPECT_EQ(SelectedGroups(), (std::set<unsigned>{10, 18, 26, 27, 28}));
    // The next drag needs an empty selection: a start on a selected group would deselect, and the
    // result could not be told from a drag that does nothing.
    for (unsigned i : {10u, 18u, 26u, 27u, 28u}) {
        Group(i)->SetSelected(false);
    }
    Carry();
    Pump(2);
    Sent();
    // Up and left: at most the start tile.
    DragTiles(grid, {28, 19, 10});
    const std::set<unsigned> selected = SelectedGroups();
    // Either result is accepted, nothing or tile 28 alone; what counts is that no tile above or to
    // the left of the start is reached.
    EXPECT_TRUE(selected.empty() || selected == std::set<unsigned>{28});
}

TEST_F(WindowGridTest, APressOnAPageButtonOrAGapStartsNoDragAndAnyReleaseLiftsThePressedTile) {
    Fill({0, 1, 2});
    auto* grid = Grid<CWindowGroupManager>();
    // A page button is pressed in the same way as a tile but must not become the start of a
    // selection rectangle.
    PressAt(Middle(grid->GetPageButtons()[2]));
    EXPECT_FALSE(grid->GetDragging());
    ReleaseAt(Middle(grid->GetPageButtons()[2]));
    PressAt(CPoint(1, 1));
    // The first tile begins at x = 3, so the point (1, 1) is in the left margin and belongs to no
    // tile.
    EXPECT_FALSE(grid->GetDragging());
    ReleaseAt(CPoint(1, 1));
    Pump(2);
    Sent();
    // Released over another tile: the pressed one goes up too.
    PressAt(At(grid, 0));
    // The drag begins with the press itself, before any move.
    EXPECT_TRUE(grid->GetDragging());
    ReleaseAt(At(grid, 2));
    Pump(2);
    // The press went to button 0 and the release lands on tile 2. Button 0 must still be lifted,
    // or the engine would hold it down; button 2 must not be left down either.
    EXPECT_FALSE(m_engine->GetDashboardGroup()->GetDown(static_cast<TDashGridButton>(0)));
    EXPECT_FALSE(m_engine->GetDashboardGroup()->GetDown(static_cast<TDashGridButton>(2)));
}

TEST_F(WindowGridTest, APaletteDragSelectsNothingWhileItsPressReachesTheGrid) {
    auto* grid = Grid<CWindowPaletteManager>();
    EXPECT_EQ(grid->GetTiles()[0]->GetMyClassName(), "CBlockPalette");
    PressAt(At(grid, 0));
    m_top->MouseMove(0, At(grid, 9));
    ReleaseAt(At(grid, 9));
    const std::vector<std::string> sent = SentTexts();
    ASSERT_FALSE(sent.empty());
    // Grid emptied the list of sent items, so the first one here is the press of tile 0.
    EXPECT_EQ(sent.front(), Down(TCmdRecepient::DashboardPalette, 0, true));
    EXPECT_TRUE(Selections().empty());
}

// Adds four whole dimmers, entries 0 to 3 of m_fixtures, and a fixture view over them. A fixture
// that a test patches on top starts at entry 4.
class ViewFixtureTest : public WindowGridTest {
protected:
    void SetUp() override {
        WindowGridTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            Patch("Dim");
        }
        m_view = Grid<CViewFixture>();
        Pump(3);
        Sent();
    }
    // Takes indexes into m_fixtures and hides the base method of the same name. To select parts,
    // call TilesTest::Select with the pointers instead.
    void Select(const std::vector<unsigned>& fixtures) {
        std::vector<CFixtureSub*> subs;
        for (unsigned i : fixtures) {
            subs.push_back(m_fixtures[i]);
        }
        TilesTest::Select(subs);
        Pump(2);
        Sent();
    }
    // The tile of a patched fixture: the full list counts internal ones.
    CPoint AtFixture(unsigned fixture) { return At(m_view, TileOf(fixture)); }
    unsigned TileOf(unsigned fixture) {
        // The position in the proxy's full list is the tile's index, as long as it lies on the
        // page shown.
        return static_cast<unsigned>(m_root->GetFixtureManager()->IndexOf(Mirror(m_fixtures[fixture])));
    }
    // The whole-fixture entries only, in patch order; selected parts do not show here.
    std::vector<bool> Fixtures4() {
        return {EngineSelected(0), EngineSelected(1), EngineSelected(2), EngineSelected(3)};
    }
    CViewFixture* m_view = nullptr;
};

TEST_F(ViewFixtureTest, AClickTogglesTheFixtureAndOnAnEmptyPositionClears) {
    ASSERT_EQ(m_view->GetTiles()[0]->GetMyClassName(), "CBlockFixture");
    EXPECT_EQ(m_view->GetPageButtons().size(), 8u);
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(static_cast<CBlockFixture*>(m_view->GetTiles()[TileOf(i)])->GetFixture(), Mirror(m_fixtures[i]));
    }
    Click(AtFixture(1));
    // Each click is pumped through to the engine, so the next one toggles from the state that the
    // last one left.
    EXPECT_EQ(Fixtures4(), (std::vector<bool>{false, true, false, false}));
    Click(AtFixture(2));
    Click(AtFixture(1));
    // Fixture 1 was toggled on and off again, which leaves 2 alone.
    EXPECT_EQ(Fixtures4(), (std::vector<bool>{false, false, true, false}));
    Click(At(m_view, 20));
    EXPECT_EQ(Fixtures4(), (std::vector<bool>{false, false, false, false}));
    // The count also covers parts and other fixtures that Fixtures4 does not look at.
    EXPECT_EQ(m_engine->GetSelectionFixture()->GetCount(), 0u);
}

TEST_F(ViewFixtureTest, ADragFromASelectedFixtureDeselectsAndMovingBackRestores) {
    // Fixture 0 is where the drag starts, and being selected it makes the drag deselect. Fixture 2
    // shows whether a state from before the press comes back.
    Select({0, 2});
    const CPoint start = AtFixture(0);
    PressAt(start);
    for (unsigned fixture : {1u, 2u, 3u}) {
        m_top->MouseMove(0, AtFixture(fixture));
    }
    Pump(2);
    // 0 and 2 are deselected; 1 and 3 were not selected and stay so.
    EXPECT_EQ(Fixtures4(), (std::vector<bool>{false, false, false, false}));
    // Back within tile 0, the rectangle 10 px wide: the others as before.
    m_top->MouseMove(0, start + CPoint(9, 0));
    Pump(2);
    // Only 0 is still inside the rectangle and stays deselected. 2 has left it and gets back the
    // state it had before the press.
    EXPECT_EQ(Fixtures4(), (std::vector<bool>{false, false, true, false}));
    ReleaseAt(start + CPoint(9, 0));
    bool handled = false;
    // The click event follows the release even after a move. If it counted, it would toggle
    // fixture 0 back on.
    m_top->MouseClick(0, start + CPoint(9, 0), mbLeft, handled);
    Pump(2);
    // The moved press clicks nothing.
    EXPECT_EQ(Fixtures4(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(ViewFixtureTest, ATwoPixelDragIntoANeighbourChangesItAndRestoresNothing) {
    // Fixture 0 is not selected, so this drag selects. Fixture 2 lies outside it and must come
    // through unchanged.
    Select({2});
    const CRect first = m_view->GetTiles()[TileOf(0)]->GetRect();
    // The last column of tile 0; two pixels on is tile 1's first.
    const CPoint start(first.GetRight() - 1, first.GetTop() + 40);
    PressAt(start);
    // Drops what the press sent, so that the count below is that of the move alone.
    Sent();
    m_top->MouseMove(0, start + CPoint(2, 0));
    // Tiles 0 and 1 only: nothing sent for 2 and 3.
    EXPECT_EQ(Selections().size(), 2u);
    ReleaseAt(start + CPoint(2, 0));
    Pump(2);
    EXPECT_EQ(Fixtures4(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(ViewFixtureTest, APartDragReachesTheNextFixturesPartsAndReturnsTheOnesItLeft) {
    // Two fixtures of three parts side by side.
    Patch("Heads");
    // The new fixtures are entries 4 and 5 of m_fixtures, and their tiles are neighbours, as the
    // move below keeps one height from A into B.
    Patch("Heads");
    Pump(3);
    CBlock* a = m_view->GetTiles()[TileOf(4)];
    CBlock* b = m_view->GetTiles()[TileOf(5)];
    // Each head has an area of its own in the tile; the positions below are taken from these
    // areas.
    ASSERT_EQ(a->GetCountArea(), 3u);
    ASSERT_EQ(b->GetCountArea(), 3u);
    // A's third part selected before the press, and fixture A as a whole.
    TilesTest::Select({m_fixtures[4], m_fixtures[4]->GetItem(2)});
    Pump(2);
    const CRect part0 = a->GetItemArea(0)->GetRectAbsolute();
    const CRect b_part0 = b->GetItemArea(0)->GetRectAbsolute();
    // The middle of A's first part, in the coordinates of the screen. That part is not selected,
    // so the drag selects.
    const CPoint start(part0.GetLeft() + part0.GetWidth() / 2, part0.GetTop() + part0.GetHeight() / 2);
    PressAt(start);
    // Across A's parts into B's first one, at the height of the first.
    m_top->MouseMove(0, CPoint(b_part0.GetLeft() + 2, start.GetY()));
    Pump(2);
    EXPECT_TRUE(EngineSelected(4, 0));
    EXPECT_TRUE(EngineSelected(4, 1));
    EXPECT_TRUE(EngineSelected(5, 0));
    // The drag reached B through its part and so selects the part alone, not the fixture's own
    // entry.
    EXPECT_FALSE(EngineSelected(5));
    // Back to the press point: A's other parts as before the press; B lies
    // beyond the search margin and keeps what the drag gave it.
    m_top->MouseMove(0, start);
    ReleaseAt(start);
    Pump(2);
    EXPECT_TRUE(EngineSelected(4, 0));
    // Part 1 was unselected before the press and returns to that; part 2 was selected and stays
    // selected. Part 0 is still under the mouse and keeps what the drag gave it.
    EXPECT_FALSE(EngineSelected(4, 1));
    EXPECT_TRUE(EngineSelected(4, 2));
    EXPECT_TRUE(EngineSelected(5, 0));
    // Whole-fixture entries stay.
    EXPECT_TRUE(EngineSelected(4));
    EXPECT_FALSE(EngineSelected(5));
}

TEST_F(ViewFixtureTest, AClickOnAPartTogglesItAndADoubleClickOnTheHeaderTogglesEntryThenParts) {
    Patch("Heads");
    Pump(3);
    CBlock* tile = m_view->GetTiles()[TileOf(4)];
    ASSERT_EQ(tile->GetCountArea(), 3u);
    Click(Middle(tile->GetItemArea(1)));
    EXPECT_TRUE(EngineSelected(4, 1));
    // The click on a part must not pass on to the tile and toggle the whole fixture.
    EXPECT_FALSE(EngineSelected(4));
    // Close to the tile's top left corner, above the areas of the parts.
    const CPoint header = tile->GetRectAbsolute().GetTopLeft() + CPoint(5, 3);
    Click(header);
    EXPECT_TRUE(EngineSelected(4));
    bool handled = false;
    m_top->MouseDblClick(0, header, mbLeft, handled);
    Pump(2);
    // Part 1 was already selected by the first click, so parts 0 and 2 show what the double click
    // did.
    EXPECT_TRUE(EngineSelected(4, 0));
    EXPECT_TRUE(EngineSelected(4, 2));
}

// A bar's cells, one area for all, take clicks and part drags as its part
// tiles did; a gap between cells is the fixture's.
TEST_F(ViewFixtureTest, ABarsCellsTakeClicksAndPartDragsAsPartTiles) {
    Patch("Bar20");
    Pump(3);
    CBlock* tile = m_view->GetTiles()[TileOf(4)];
    // Twenty cells, yet a single child: the bar has to find out by itself which cell lies under
    // the mouse.
    ASSERT_EQ(tile->GetCountArea(), 1u);
    ASSERT_EQ(tile->GetItemArea(0)->GetMyClassName(), "CBlockFixtureBar");
    auto* bar = static_cast<CBlockFixtureBar*>(tile->GetItemArea(0));
    ASSERT_EQ(bar->GetCellCount(), 20u);
    const CPoint origin = bar->GetRectAbsolute().GetTopLeft();
    // Cell rectangles are relative to the bar, mouse positions to the screen, so the bar's origin
    // is added to the middle of the cell.
    const auto at = [&](unsigned cell) {
        const CRect rect = bar->GetCellRect(cell);
        return origin + CPoint(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    };
    const auto parts = [&]() {
        std::vector<unsigned> selected;
        for (unsigned c = 0; c < 20; ++c) {
            if (EngineSelected(4, c)) {
                selected.push_back(c);
            }
        }
        return selected;
    };
    // The gap and drag checks below need cells that have a real width.
    ASSERT_GT(bar->GetCellRect(5).GetWidth(), 1);
    Click(at(5));
    EXPECT_EQ(parts(), (std::vector<unsigned>{5}));
    EXPECT_FALSE(EngineSelected(4));
    Click(at(5));
    EXPECT_EQ(parts(), (std::vector<unsigned>{}));
    // The right edge of a rectangle is the first pixel outside it, so this point is in the gap
    // between cells 5 and 6 and toggles the fixture's own entry.
    Click(CPoint(origin.GetX() + bar->GetCellRect(5).GetRight(), at(5).GetY()));
    EXPECT_TRUE(EngineSelected(4));

    PressAt(at(2));
    m_top->MouseMove(0, at(6));
    Pump(2);
    // Cells 3 to 5 are selected too, although the mouse went from 2 to 6 in one move: the
    // rectangle decides, not the path.
    EXPECT_EQ(parts(), (std::vector<unsigned>{2, 3, 4, 5, 6}));
    // Back: the cells the drag left are as before the press.
    m_top->MouseMove(0, at(3));
    ReleaseAt(at(3));
    Pump(2);
    // 4, 5 and 6 were not selected before the press and go back to that; 2 and 3 are still inside
    // the rectangle.
    EXPECT_EQ(parts(), (std::vector<unsigned>{2, 3}));
    // The tile shows the selection in the cells.
    EXPECT_EQ(bar->GetPicture().GetPixel(CPoint(bar->GetCellRect(2).GetLeft(), bar->GetCellRect(2).GetBottom() - 1)),
              CBlockFixtureSub::c_selected);
    // Cell 4 was selected for a moment during the drag and must have been painted back. The sample
    // is from the last pixel row of the cell, since the bottom edge lies outside it.
    EXPECT_EQ(bar->GetPicture().GetPixel(CPoint(bar->GetCellRect(4).GetLeft(), bar->GetCellRect(4).GetBottom() - 1)),
              CBlockFixtureSub::c_brush_unselected);

    // A double click on a cell is the cell's, not the fixture's.
    bool handled = false;
    // Sent without a click before it, so a changed selection could only come from the double
    // click.
    m_top->MouseDblClick(0, at(10), mbLeft, handled);
    Pump(2);
    EXPECT_EQ(parts(), (std::vector<unsigned>{2, 3}));
}

TEST_F(ViewFixtureTest, AQuestionFlagOnlyHidesTheTiles) {
    m_engine->GetDashboardFixture()->SetQueryRecord(true);
    Pump(2);
    EXPECT_FALSE(m_view->GetTiles()[0]->GetVisible());
    // Unlike the group grid, this view opens no question of its own when the flag is set.
    EXPECT_EQ(m_view->GetRecordQuestion(), nullptr);
    EXPECT_EQ(m_view->GetPopup(), nullptr);
    // Nor on a full update or a page change: the display shows it.
    m_view->UpdateObserverDashboard(ncAll);
    m_view->UpdateObserverDashboard(ncPage);
    EXPECT_EQ(m_view->GetPopup(), nullptr);
    m_engine->GetDashboardFixture()->SetQueryRecord(false);
    Pump(2);
    // The tiles come back with the flag alone, as there is no popup to close.
    EXPECT_TRUE(m_view->GetTiles()[0]->GetVisible());
}

} // namespace
} // namespace tiles_test
