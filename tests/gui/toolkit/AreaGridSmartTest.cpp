/*
 * Checks which objects a grid hands its owner when rows are pressed, dragged over or pressed with
 * Shift or Ctrl, and how it paints a progress bar in a cell. The fixture binds an owner's static
 * callbacks to the grid, with the owner as user pointer. A press or move on the grid leads back
 * into the owner, which reads the grid's items and logs them with the action. Tests then take the
 * log, which empties it, so a later expectation sees just what came after.
 */
#include "WidgetTestSupport.h"

#include "gui/toolkit/AreaGridSmart.h"

namespace area_grid_smart_test {

// The owner's objects: one number per row, rows past the list empty.
struct SSmartOwner {
    std::vector<int> objects = {0, 1, 2, 3, 4, 5};
    std::vector<std::pair<TSelectionAction, std::vector<int>>> selections;
    float progress = 0.0f;

    static int Count(void* user, CArea2*) { return static_cast<int>(static_cast<SSmartOwner*>(user)->objects.size()); }
    static int* Item(void* user, CArea2*, unsigned row) {
        auto& objects = static_cast<SSmartOwner*>(user)->objects;
        // The pointer leads into the vector itself, so the objects must not be resized while the
        // grid may still hold items.
        return row < objects.size() ? &objects[row] : nullptr;
    }
    static void Select(void* user, CArea2* grid, TSelectionAction action) {
        std::vector<int> items;
        for (int* item : static_cast<CAreaGridSmart<int>*>(grid)->GetItems()) {
            // Values are copied, so the log stays comparable after the grid's selection changes.
            items.push_back(*item);
        }
        static_cast<SSmartOwner*>(user)->selections.emplace_back(action, items);
    }
    static void Progress(void* user, CArea2*, unsigned, unsigned row, std::string&, CColour8& colour, bool&,
                         std::vector<COrvelImage>&, float& progress) {
        colour = CColour8(0, 200, 0, 255);
        // Row 0 alone gets a bar; the other rows report 0 and must stay without one.
        progress = row == 0 ? static_cast<SSmartOwner*>(user)->progress : 0.0f;
    }
    std::vector<std::pair<TSelectionAction, std::vector<int>>> Take() {
        std::vector<std::pair<TSelectionAction, std::vector<int>>> taken;
        taken.swap(selections);
        return taken;
    }
};

using TSmartSelections = std::vector<std::pair<TSelectionAction, std::vector<int>>>;

class AreaGridSmart : public CWidgetTest {
public:
    CAreaGridSmart<int>* Grid(bool framed = false) {
        auto* grid = new CAreaGridSmart<int>(m_root.get(), framed, false);
        // Ten rows of 45 fill the 450 exactly, so no row is out of view; with six objects, rows 6
        // to 9 are empty.
        grid->SetWidthAndHeight(300, 450, false);
        Place(grid, 0, 0);
        grid->SetRows(10);
        grid->SetOnGetCount(&m_owner, &SSmartOwner::Count);
        grid->SetOnGetItem(&m_owner, &SSmartOwner::Item);
        grid->SetOnDoSelection(&m_owner, &SSmartOwner::Select);
        return grid;
    }
    // Row 2 gives y = 110, inside its span of 90 to 135.
    static CPoint Row(int row) { return CPoint(20, row * 45 + 20); }
    static void Press(CAreaGrid& grid, int row) {
        bool handled = false;
        grid.OnMouseDown(Row(row), mbLeft, handled);
        EXPECT_TRUE(handled);
    }
    static bool Release(CAreaGrid& grid) {
        // Starts as true, so a false result proves that the grid cleared the flag.
        bool handled = true;
        grid.OnMouseUp(CPoint(), handled);
        return handled;
    }
    void TearDown() override {
        TestHost().shift = false;
        TestHost().ctrl = false;
        CWidgetTest::TearDown();
    }

    SSmartOwner m_owner;
};

TEST_F(AreaGridSmart, PressShiftAndCtrl) {
    CAreaGridSmart<int>* grid = Grid();
    EXPECT_EQ(grid->GetMyClassName(), "CAreaGridSmart");
    EXPECT_TRUE(grid->GetDragable());
    Press(*grid, 2);
    EXPECT_EQ(m_owner.Take(), TSmartSelections({{saSet, {2}}}));
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(0, 2, 1, 1));
    EXPECT_EQ(grid->GetSelectionAnchor(), 2);
    EXPECT_FALSE(Release(*grid));

    // Shift: the rows from the anchor, then the last object once more.
    TestHost().shift = true;
    Press(*grid, 5);
    EXPECT_EQ(m_owner.Take(), TSmartSelections({{saSet, {2, 3, 4, 5, 5}}}));
    // The anchor follows the pressed row, so the next Shift press on row 3 spans 3 to 5 and not 2
    // to 3.
    EXPECT_EQ(grid->GetSelectionAnchor(), 5);
    Press(*grid, 3);
    EXPECT_EQ(m_owner.Take(), TSmartSelections({{saSet, {3, 4, 5, 5}}}));
    Release(*grid);
    TestHost().shift = false;

    TestHost().ctrl = true;
    Press(*grid, 1);
    EXPECT_EQ(m_owner.Take(), TSmartSelections({{saToggle, {1}}}));
    TestHost().ctrl = false;
    Release(*grid);
}

TEST_F(AreaGridSmart, EmptyRowsClear) {
    CAreaGridSmart<int>* grid = Grid();
    Press(*grid, 8);
    EXPECT_EQ(m_owner.Take(), TSmartSelections({{saClear, {}}}));
    // The rectangle still marks the pressed row, although it holds no object.
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(0, 8, 1, 1));
    Release(*grid);
    // Shift onto an empty row: the anchor is limited to the last object and
    // only the clear goes out.
    TestHost().shift = true;
    Press(*grid, 9);
    EXPECT_EQ(m_owner.Take(), TSmartSelections({{saClear, {}}}));
    EXPECT_EQ(grid->GetSelectionAnchor(), 9);
    // From an anchor past the objects, the range starts at the last one.
    Press(*grid, 3);
    EXPECT_EQ(m_owner.Take(), TSmartSelections({{saSet, {3, 4, 5, 5}}}));
    TestHost().shift = false;
    Release(*grid);
    // Without callbacks nothing is told and nothing breaks.
    CAreaGridSmart<int>* bare = Grid();
    bare->SetOnGetCount(nullptr, nullptr);
    bare->SetOnGetItem(nullptr, nullptr);
    bare->SetOnDoSelection(nullptr, nullptr);
    // Runs the plain and the Shift path, each with a drag; Press also expects the event to be
    // handled without callbacks.
    for (bool shift : {false, true}) {
        TestHost().shift = shift;
        Press(*bare, 2);
        bare->OnMouseMove(Row(4));
        Release(*bare);
    }
    TestHost().shift = false;
    EXPECT_TRUE(m_owner.Take().empty());
    // Disabled: nothing.
    grid->SetEnabled(false);
    // Press() cannot be used here, as it expects a handled event and a disabled smart grid leaves
    // the flag alone.
    bool handled = false;
    grid->OnMouseDown(Row(1), mbLeft, handled);
    EXPECT_FALSE(handled);
    EXPECT_TRUE(m_owner.Take().empty());
}

TEST_F(AreaGridSmart, DragSelectsRowsWithoutScrolling) {
    CAreaGridSmart<int>* grid = Grid();
    Press(*grid, 1);
    // Drops the press's own selection, so that the next check sees the drag's alone.
    m_owner.Take();
    grid->OnMouseMove(Row(3));
    // Unlike a Shift press, a drag does not repeat the last object.
    EXPECT_EQ(m_owner.Take(), TSmartSelections({{saSet, {1, 2, 3}}}));
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(0, 1, 1, 3));
    EXPECT_EQ(grid->GetScroll(), 0);
    EXPECT_FALSE(grid->GetIsBeingDragged());
    // Up past the top: row 0, in row order.
    grid->OnMouseMove(CPoint(20, -30));
    // The range runs from the pressed row 1, not from row 3 where the previous move ended.
    EXPECT_EQ(m_owner.Take(), TSmartSelections({{saSet, {0, 1}}}));
    // Rows without objects add nothing.
    grid->OnMouseMove(Row(8));
    EXPECT_EQ(m_owner.Take(), TSmartSelections({{saSet, {1, 2, 3, 4, 5}}}));
    EXPECT_FALSE(Release(*grid));
    grid->OnMouseMove(Row(5));
    EXPECT_TRUE(m_owner.Take().empty());
    // Not dragable: the grid's own drag, which scrolls a plain grid.
    grid->SetDragable(false);
    Press(*grid, 4);
    m_owner.Take();
    // The pointer goes from y = 200 to 155, so the content moves by 45.
    grid->OnMouseMove(Row(3));
    EXPECT_TRUE(m_owner.Take().empty());
    EXPECT_EQ(grid->GetScroll(), 45);
    Release(*grid);
}

TEST_F(AreaGridSmart, ProgressBarAtTheCellBottom) {
    CAreaGridSmart<int>* grid = Grid();
    grid->SetColourBrush(CColour8(10, 20, 30, 255));
    grid->SetOnGetCellProgress(&m_owner, &SSmartOwner::Progress);
    // The progress callback alone counts as a cell callback; no other one is bound here.
    EXPECT_TRUE(grid->HasOnGetCellCallBack());
    m_owner.progress = 0.5f;
    Paint(*grid);
    const CRect bar = Extent(grid->GetContentImage(), CColour8(0, 200, 0, 255));
    // Half of the 300 wide cell is 150; the cell is 44 high, one less than its row, so a bar of 5
    // starts at 39.
    EXPECT_EQ(bar, MakeRect(0, 44 - 5, 150, 5));
    EXPECT_EQ(grid->GetProgressColour(), CColour8(0, 200, 0, 255));
    m_owner.progress = 0.0f;
    // The grid cannot notice a change in the owner's value, so the kept content has to be
    // invalidated before the callback is asked again.
    grid->Invalidate();
    Paint(*grid);
    EXPECT_EQ(Extent(grid->GetContentImage(), CColour8(0, 200, 0, 255)).GetWidth(), 0);
    // Unbound: no cell painting at all.
    grid->SetOnGetCellProgress(nullptr, nullptr);
    EXPECT_FALSE(grid->HasOnGetCellCallBack());
    Paint(*grid);
}

} // namespace area_grid_smart_test
