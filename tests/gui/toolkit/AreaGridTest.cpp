#include "WidgetTestSupport.h"

#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaScrollbar.h"
#include "gui/toolkit/ToolkitPages.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace area_grid_test {

// What a grid's owner returns and what it was told.
struct SGridOwner {
    std::vector<std::string> calls;
    std::vector<std::pair<unsigned, unsigned>> cells;
    // Cell answers.
    std::string text;
    CColour8 colour;
    bool useColour = false;
    bool highlight = false;
    std::vector<COrvelImage> icons;
    std::string second;
    CColour8 secondColour;
    // The selection as the click callback saw it.
    CRect seenAtClick;

    static void GetCell(void* user, CArea2*, unsigned column, unsigned row, std::string& text, CColour8& colour,
                        bool& highlighted, std::vector<COrvelImage>& icons) {
        auto* owner = static_cast<SGridOwner*>(user);
        owner->cells.emplace_back(column, row);
        text = owner->text;
        if (owner->useColour) {
            colour = owner->colour;
        }
        highlighted = owner->highlight && column == 0 && row == 0;
        icons = owner->icons;
    }
    static void GetSecond(void* user, CArea2*, unsigned, unsigned, std::string& text, CColour8& colour) {
        auto* owner = static_cast<SGridOwner*>(user);
        text = owner->second;
        colour = owner->secondColour;
    }
    static void Caption(void*, CArea2*, unsigned column, std::string& caption) {
        caption = "Col" + std::to_string(column);
    }
    template <int N> static void Cell(void* user, CArea2* grid, unsigned column, unsigned row) {
        static const char* const names[] = {"click", "dbl", "long"};
        auto* owner = static_cast<SGridOwner*>(user);
        owner->calls.push_back(std::string(names[N]) + " " + std::to_string(column) + "," + std::to_string(row));
        if (N == 0) {
            owner->seenAtClick = static_cast<CAreaGrid*>(grid)->GetSelectionRect();
        }
    }
    template <int N> static void Note(void* user, CArea2*) {
        static const char* const names[] = {"up", "rect", "refresh"};
        static_cast<SGridOwner*>(user)->calls.emplace_back(names[N]);
    }
    static TPointerType DragOver(void* user, CArea2*, CArea2*, const CPoint&, bool&) {
        static_cast<SGridOwner*>(user)->calls.emplace_back("over");
        return ptDrag;
    }
    static void DragDrop(void* user, CArea2*, CArea2*, const CPoint&, bool& handled) {
        static_cast<SGridOwner*>(user)->calls.emplace_back("drop");
        handled = true;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }
};

class AreaGrid : public CWidgetTest {
public:
    // 10 rows of 45 with a content height of 300: a framed grid 400 x 344,
    // or a plain one 300 x 300.
    CAreaGrid* Grid(bool framed, unsigned rows = 10, unsigned width = 0, unsigned height = 0, bool outline = false) {
        auto* grid = new CAreaGrid(m_root.get(), framed, outline);
        grid->SetWidthAndHeight(width != 0 ? width : (framed ? 400 : 300), height != 0 ? height : (framed ? 344 : 300),
                                false);
        Place(grid, 0, 0);
        grid->SetRows(rows);
        grid->SetColourPen(CColour8(200, 100, 50, 255));
        grid->SetColourBrush(CColour8(10, 20, 30, 255));
        grid->SetColourFont(CColour8(250, 250, 250, 255));
        grid->SetOnGetCell(&m_owner, &SGridOwner::GetCell);
        grid->SetOnClick(&m_owner, &SGridOwner::Cell<0>);
        grid->SetOnDblClick(&m_owner, &SGridOwner::Cell<1>);
        grid->SetOnLongClick(&m_owner, &SGridOwner::Cell<2>);
        grid->SetOnMouseUp(&m_owner, &SGridOwner::Note<0>);
        grid->SetOnRefresh(&m_owner, &SGridOwner::Note<2>);
        return grid;
    }
    // A point in the cell's middle; row -1 is the caption band.
    static CPoint At(const CAreaGrid& grid, unsigned column, int row) {
        const CRect cell = grid.GetCellRect(column, row);
        const int inset = grid.GetFramed() ? 3 : 0;
        const int top = grid.GetFramed() ? static_cast<int>(grid.GetCaptionHeight()) + 2 : 0;
        const int y = row < 0 ? top - 10 : top + row * grid.GetRowHeight() + 20 - grid.GetScroll();
        return CPoint(inset + cell.GetLeft() + cell.GetWidth() / 2, y);
    }
    static void Press(CAreaGrid& grid, const CPoint& point) {
        bool handled = false;
        grid.OnMouseDown(point, mbLeft, handled);
        EXPECT_TRUE(handled);
    }
    static bool Release(CAreaGrid& grid) {
        bool handled = false;
        grid.OnMouseUp(CPoint(), handled);
        return handled;
    }
    // The content as painted.
    static const COrvelImage& Content(CAreaGrid& grid) {
        Paint(grid);
        return grid.GetContentImage();
    }
    void TearDown() override {
        TestHost().shift = false;
        CWidgetTest::TearDown();
    }

    SGridOwner m_owner;
};

// --- geometry and scrolling ---

TEST_F(AreaGrid, ConstructionFramedAndPlain) {
    CAreaGrid* framed = Grid(true);
    EXPECT_EQ(framed->GetMyClassName(), "CAreaGrid");
    EXPECT_FALSE(framed->GetCopyBackground());
    ASSERT_NE(framed->GetScrollbar(), nullptr);
    EXPECT_EQ(framed->GetItemArea(0), framed->GetScrollbar());
    EXPECT_EQ(framed->GetScrollbar()->GetRect(), MakeRect(365, 0, 35, 344));
    EXPECT_TRUE(framed->GetScrollbar()->GetConnectToGrid());
    EXPECT_EQ(framed->GetScrollbar()->GetSize(), 35);
    EXPECT_EQ(framed->GetVisibleRows(), 6u);
    EXPECT_EQ(framed->GetContentImage().GetWidth(), 363);
    EXPECT_EQ(framed->GetContentImage().GetHeight(), 300);
    CAreaGrid* plain = Grid(false);
    EXPECT_TRUE(plain->GetCopyBackground());
    EXPECT_EQ(plain->GetScrollbar(), nullptr);
    EXPECT_EQ(plain->GetRowHeight(), 45);
    EXPECT_FALSE(plain->GetDragable());
    CApp::i_retina = true;
    CAreaGrid retina(nullptr, true, false);
    EXPECT_EQ(retina.GetRowHeight(), 90);
    EXPECT_EQ(retina.GetCaptionHeight(), 70u);
    EXPECT_EQ(retina.GetScrollbarWidth(), 70u);
    retina.SetRowHeight(30);
    EXPECT_EQ(retina.GetRowHeight(), 60);
}

TEST_F(AreaGrid, RowsAndColumnsAreLimited) {
    CAreaGrid* grid = Grid(false);
    const struct { unsigned asked, rows; } rows[] = {{5000, 2048}, {2048, 2048}, {7, 7}, {0, 0}};
    for (const auto& c : rows) {
        grid->SetRows(c.asked);
        EXPECT_EQ(grid->GetRows(), c.rows) << c.asked;
    }
    const struct { unsigned asked, columns; } columns[] = {{0, 1}, {40, 32}, {32, 32}, {3, 3}};
    for (const auto& c : columns) {
        grid->SetColumns(c.asked);
        EXPECT_EQ(grid->GetColumns(), c.columns) << c.asked;
    }
    // No rows: selection and offset stay.
    grid->SetRows(10);
    grid->SetSelectionRect(MakeRect(1, 4, 1, 2));
    grid->SetScroll(90);
    grid->SetRows(0);
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(1, 4, 1, 2));
    EXPECT_EQ(grid->GetScroll(), 90);
    Paint(*grid);
    // One invalidation records every row.
    grid->SetRows(2048);
    EXPECT_TRUE(grid->IsRowToRefresh(0));
    EXPECT_TRUE(grid->IsRowToRefresh(2047));
}

TEST_F(AreaGrid, SnapShowsWholeRows) {
    CAreaGrid* grid = Grid(false);
    const struct {
        int wanted, snapped;
    } cases[] = {{22, 0}, {23, 45}, {67, 45}, {68, 90}, {113, 135}, {500, 150}, {-40, 0}, {0, 0}, {150, 135}};
    for (const auto& c : cases) {
        EXPECT_EQ(grid->Snap(c.wanted), c.snapped) << c.wanted;
        grid->CalculateScrollSnap(c.wanted);
        EXPECT_EQ(grid->GetScrollTarget(), c.snapped) << c.wanted;
    }
    // Rows that all fit never scroll.
    grid->SetRows(6);
    EXPECT_EQ(grid->Snap(100), 0);
}

TEST_F(AreaGrid, FramedScrollingAndTheScrollbar) {
    CAreaGrid* grid = Grid(true);
    CAreaScrollbar* bar = grid->GetScrollbar();
    grid->Goto(8, true);
    EXPECT_EQ(grid->GetScroll(), 150);
    EXPECT_EQ(bar->GetScroll(), 4u);
    grid->GotoHome();
    EXPECT_EQ(grid->GetScroll(), 0);
    EXPECT_EQ(grid->GetScrollTarget(), 0);
    EXPECT_EQ(bar->GetScroll(), 0u);
    grid->GotoEnd();
    EXPECT_EQ(grid->GetScroll(), 150);
    EXPECT_EQ(bar->GetScroll(), 4u);
    const struct {
        int offset;
        unsigned position;
    } shown[] = {{100, 3}, {-40, 0}, {45, 1}, {46, 2}, {150, 4}, {0, 0}};
    for (const auto& c : shown) {
        grid->SetScroll(c.offset);
        EXPECT_EQ(bar->GetScroll(), c.position) << c.offset;
        EXPECT_EQ(bar->GetTotal(), 10u);
        EXPECT_EQ(bar->GetPage(), 6u);
    }
    grid->CalculateScrollSnap(90);
    grid->SetScroll(-600);
    EXPECT_EQ(grid->GetScroll(), -500);
    EXPECT_EQ(grid->GetScrollTarget(), 90);
    // Without `now` the grid eases there.
    grid->SetScroll(0);
    grid->Goto(8, false);
    EXPECT_EQ(grid->GetScroll(), 0);
    EXPECT_EQ(grid->GetScrollTarget(), 150);

    grid->SetScroll(0);
    for (unsigned row = 0; row < 10; ++row) {
        EXPECT_EQ(grid->IsVisible(row), row >= 1 && row <= 5) << row;
    }
    // Dragging the bar moves the content.
    bool handled = false;
    bar->OnMouseDown(CPoint(5, 343), mbLeft, handled);
    EXPECT_EQ(bar->GetScroll(), 4u);
    EXPECT_EQ(grid->GetScroll(), 180);
    EXPECT_EQ(grid->GetScrollTarget(), 150);
    bar->OnMouseUp(CPoint(), handled);
    // Fewer rows than fit: the bar pulls its position back once, and the
    // grid follows without calling itself back forever.
    grid->SetRows(3);
    EXPECT_EQ(bar->GetScroll(), 0u);
    EXPECT_EQ(grid->GetScroll(), 0);
    grid->SetScroll(20);
    EXPECT_EQ(grid->GetScroll(), 0);
}

TEST_F(AreaGrid, EasingClosesTheGap) {
    CAreaGrid* grid = Grid(false);
    grid->CalculateScrollSnap(90);
    grid->SetScroll(89);
    grid->OnTimer(0.04f);
    EXPECT_EQ(grid->GetScroll(), 90);
    grid->SetScroll(-10);
    grid->OnTimer(0.04f);
    EXPECT_EQ(grid->GetScroll(), 65);
    grid->CalculateScrollSnap(0);
    grid->SetScroll(100);
    grid->OnTimer(0.04f);
    EXPECT_EQ(grid->GetScroll(), 25);
    for (int i = 0; i < 20; ++i) {
        grid->OnTimer(0.04f);
    }
    EXPECT_EQ(grid->GetScroll(), 0);
    // Not while pressed.
    grid->SetScroll(100);
    Press(*grid, CPoint(5, 5));
    grid->OnTimer(0.04f);
    EXPECT_EQ(grid->GetScroll(), 100);
    Release(*grid);
    grid->OnTimer(0.04f);
    EXPECT_EQ(grid->GetScroll(), 25);
}

// Counts the frames in which the frame timer walked it, that is in which
// something beneath it had work; it has none of its own.
class CTimedParent : public CArea2 {
public:
    explicit CTimedParent(CArea2* parent) : CArea2(parent, false, 400u, 400u) {}
    void OnTimer(float /*delta*/) override {
        ++walks;
        TimerIdle();
    }
    int walks = 0;
};

// A grid at rest leaves the frame timer idle; a new target, by Goto, the
// wheel or a drag, has it ease there through the tree again.
TEST_F(AreaGrid, AGridAtRestIsPassedByUntilItHasATargetAgain) {
    auto* parent = new CTimedParent(m_root.get());
    Place(parent, 0, 0);
    auto* grid = new CAreaGrid(parent, false, false);
    grid->SetWidthAndHeight(300, 300, false);
    parent->AddArea(grid, false);
    grid->SetRows(40);
    grid->SetOnGetCell(&m_owner, &SGridOwner::GetCell);
    const auto frames = [&](int count) {
        const int before = parent->walks;
        for (int i = 0; i < count; ++i) {
            m_root->Timer(0.04f);
        }
        return parent->walks - before;
    };
    frames(2);
    EXPECT_EQ(frames(5), 0) << "at rest";
    grid->Goto(20, false);
    EXPECT_GT(frames(30), 0) << "easing";
    EXPECT_EQ(grid->GetScroll(), grid->GetScrollTarget());
    EXPECT_GT(grid->GetScroll(), 0);
    EXPECT_EQ(frames(5), 0) << "arrived";
    CApp::i_operating_system = osLinux;
    const int target = grid->GetScrollTarget();
    bool handled = false;
    grid->OnMouseWheel(CPoint(5, 5), 1, handled);
    EXPECT_NE(grid->GetScrollTarget(), target);
    frames(30);
    EXPECT_EQ(grid->GetScroll(), grid->GetScrollTarget()) << "after the wheel";
    // Pressed, it waits; the release lets it ease on.
    grid->SetScroll(grid->GetScrollTarget() + 30);
    Press(*grid, CPoint(5, 5));
    frames(5);
    EXPECT_NE(grid->GetScroll(), grid->GetScrollTarget());
    Release(*grid);
    frames(30);
    EXPECT_EQ(grid->GetScroll(), grid->GetScrollTarget()) << "after the release";
    EXPECT_EQ(frames(5), 0);
}

TEST_F(AreaGrid, WheelMovesOneRow) {
    CApp::i_operating_system = osLinux;
    CAreaGrid* framed = Grid(true);
    CAreaGrid* plain = Grid(false);
    // The target starts at the snap of the start; 135 stays where the bar
    // cannot advance.
    const struct {
        CAreaGrid* grid;
        int start;
        int delta;
        bool enabled;
        int target;
    } cases[] = {
        {framed, 0, 0, true, 45},    {framed, 0, -1, true, 45},   {framed, 90, 1, true, 45},  {framed, 0, 1, true, 0},
        {framed, 150, 0, true, 135}, {framed, 90, 0, false, 90},  {plain, 90, 0, true, 45},   {plain, 90, 1, true, 45},
        {plain, 90, -1, true, 135},  {plain, 150, -1, true, 150}, {plain, 90, -1, false, 90},
    };
    for (const auto& c : cases) {
        c.grid->SetEnabled(true);
        c.grid->CalculateScrollSnap(c.start);
        c.grid->SetScroll(c.start);
        c.grid->SetEnabled(c.enabled);
        bool handled = false;
        c.grid->OnMouseWheel(CPoint(5, 5), c.delta, handled);
        EXPECT_TRUE(handled);
        EXPECT_EQ(c.grid->GetScrollTarget(), c.target)
            << (c.grid == framed ? "framed " : "plain ") << c.start << " " << c.delta << " " << c.enabled;
    }
    // Elsewhere a plain grid turns the other way.
    CApp::i_operating_system = osWindows;
    plain->SetEnabled(true);
    plain->CalculateScrollSnap(90);
    plain->SetScroll(90);
    bool handled = false;
    plain->OnMouseWheel(CPoint(5, 5), 0, handled);
    EXPECT_EQ(plain->GetScrollTarget(), 135);
}

// --- cells ---

TEST_F(AreaGrid, PointToCellAndCellWidths) {
    CAreaGrid* plain = Grid(false);
    plain->SetColumns(3);
    const struct {
        int x, y;
        unsigned column;
        int row;
    } cases[] = {
        {100, 0, 0, 0}, {101, 0, 1, 0}, {200, 0, 1, 0}, {201, 0, 2, 0}, {350, 0, 3, 0}, {0, 0, 0, 0},
        {-20, 0, 0, 0}, {5, 45, 0, 0},  {5, 46, 0, 1},  {5, -1, 0, -1}, {5, 90, 0, 1},  {5, 91, 0, 2},
    };
    for (const auto& c : cases) {
        unsigned column = 99;
        int row = 99;
        plain->PointToCell(CPoint(c.x, c.y), column, row);
        EXPECT_EQ(column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }
    EXPECT_EQ(plain->GetCellRect(0, 0), MakeRect(0, 0, 100, 44));
    EXPECT_EQ(plain->GetCellRect(2, 0), MakeRect(200, 0, 102, 44));
    EXPECT_EQ(plain->GetCellRect(9, 0), MakeRect(200, 0, 102, 44));
    plain->SetColumns(7);
    EXPECT_EQ(plain->GetCellRect(6, 0).GetWidth(), 43);
    // With an offset the rows move up.
    plain->SetScroll(45);
    unsigned column = 0;
    int row = 0;
    plain->PointToCell(CPoint(5, 1), column, row);
    EXPECT_EQ(row, 1);

    // A framed grid first moves the point into its content.
    CAreaGrid* framed = Grid(true);
    framed->SetColumns(3);
    EXPECT_EQ(framed->GetCellRect(0, 0).GetWidth(), 119);
    framed->PointToCell(CPoint(3 + 119, 37 + 45), column, row);
    EXPECT_EQ(column, 0u);
    EXPECT_EQ(row, 0);
    framed->PointToCell(CPoint(3 + 120, 37 + 46), column, row);
    EXPECT_EQ(column, 1u);
    EXPECT_EQ(row, 1);
    framed->PointToCell(CPoint(10, 36), column, row);
    EXPECT_EQ(row, -1);

    // Custom widths add up from the left; a framed grid's last column
    // reaches the scrollbar.
    framed->SetAutoWidth(false);
    framed->SetCustomWidth(0, 30);
    framed->SetCustomWidth(1, 60);
    EXPECT_EQ(framed->GetCustomWidth(5), 50u);
    EXPECT_EQ(framed->GetCellRect(1, 0), MakeRect(30, 0, 60, 44));
    EXPECT_EQ(framed->GetCellRect(2, 0), MakeRect(90, 0, 400 - 2 - 35 - 90, 44));
    for (const auto& [x, expected] : std::vector<std::pair<int, unsigned>>{{30, 0}, {31, 1}, {90, 1}, {91, 2}}) {
        framed->PointToCell(CPoint(3 + x, 40), column, row);
        EXPECT_EQ(column, expected) << x;
    }
}

TEST_F(AreaGrid, ColumnWidthLeft) {
    CAreaGrid* plain = Grid(false, 10, 600, 300);
    plain->SetCustomWidth(0, 100);
    plain->SetCustomWidth(1, 100);
    EXPECT_EQ(plain->GetColumnWidthLeft(2, 3), 200u);
    EXPECT_EQ(plain->GetColumnWidthLeft(1, 1), 500u);
    plain->SetCustomWidth(0, 400);
    plain->SetCustomWidth(1, 400);
    EXPECT_EQ(plain->GetColumnWidthLeft(2, 3), 0u);
    CAreaGrid* framed = Grid(true, 10, 435, 344);
    framed->SetCustomWidth(0, 100);
    EXPECT_EQ(framed->GetColumnWidthLeft(1, 2), 150u);
}

TEST_F(AreaGrid, OnlyRowsInViewAreAskedFor) {
    CAreaGrid* grid = Grid(false);
    grid->SetColumns(2);
    Paint(*grid);
    std::vector<std::pair<unsigned, unsigned>> expected;
    for (unsigned row = 0; row <= 6; ++row) {
        expected.emplace_back(0, row);
        expected.emplace_back(1, row);
    }
    EXPECT_EQ(m_owner.cells, expected);
    EXPECT_FALSE(grid->IsRowToRefresh(6));
    EXPECT_TRUE(grid->IsRowToRefresh(7));
    // Scrolled: rows wholly above are skipped.
    m_owner.cells.clear();
    grid->SetScroll(91);
    Paint(*grid);
    ASSERT_FALSE(m_owner.cells.empty());
    EXPECT_EQ(m_owner.cells.front().second, 2u);
    EXPECT_EQ(m_owner.cells.back().second, 8u);
    // Invalidating a row records it once.
    grid->InvalidateRow(3);
    EXPECT_TRUE(grid->IsRowToRefresh(3));
    grid->InvalidateCell(0, 5000);
    grid->InvalidateContent();
}

// Rows that tell themselves apart, so that a row left stale or painted at
// the wrong place shows in the pixels; records the rows rendered.
struct SRowTexts {
    const std::vector<std::string>* texts = nullptr;
    std::vector<unsigned> rendered;

    static void GetCell(void* user, CArea2*, unsigned column, unsigned row, std::string& text, CColour8&,
                        bool& highlighted, std::vector<COrvelImage>&) {
        auto* owner = static_cast<SRowTexts*>(user);
        if (column == 0) {
            owner->rendered.push_back(row);
        }
        text = row < owner->texts->size() ? (*owner->texts)[row] + "/" + std::to_string(column) : "";
        highlighted = column == 1 && row % 5 == 0;
    }
};

// A frame that renders only changed rows, or moves the kept content for a
// scroll, leaves the same pixels as a full repaint: a twin grid repainted
// whole every frame is the reference.
TEST_F(AreaGrid, PartialRepaintEqualsFullRepaint) {
    for (const bool framed : {true, false}) {
        SCOPED_TRACE(framed ? "framed" : "plain");
        m_root->ClearAreas();
        std::vector<std::string> texts;
        for (unsigned row = 0; row < 30; ++row) {
            texts.push_back("Row " + std::to_string(row));
        }
        SRowTexts owners[2];
        CAreaGrid* grids[2] = {Grid(framed, 30), Grid(framed, 30)};
        grids[1]->SetLeft(400);
        for (unsigned i = 0; i < 2; ++i) {
            owners[i].texts = &texts;
            grids[i]->SetColumns(2);
            grids[i]->SetOnGetCell(&owners[i], &SRowTexts::GetCell);
        }
        COrvelImage screen(800, 600, CColour8(0, 0, 0, 255));
        const auto frame = [&] {
            grids[1]->Invalidate();
            owners[0].rendered.clear();
            CTextureAdapter view(screen);
            m_root->PaintRecursive(view, CPoint(), false);
        };
        const auto differing = [&] {
            unsigned count = 0;
            for (unsigned y = 0; y < grids[0]->GetHeight(); ++y) {
                for (unsigned x = 0; x < grids[0]->GetWidth(); ++x) {
                    count += screen.GetPixel(x, y) == screen.GetPixel(x + 400, y) ? 0 : 1;
                }
            }
            return count;
        };
        const auto both = [&](auto change) {
            for (CAreaGrid* grid : grids) {
                change(*grid);
            }
        };
        frame();
        EXPECT_EQ(differing(), 0u);
        // Two rows change: only they are rendered.
        texts[1] = "Changed 1";
        texts[4] = "Changed 4";
        both([](CAreaGrid& grid) {
            grid.InvalidateRow(1);
            grid.InvalidateRow(4);
        });
        // What the screen must take is the strips of rows 1 to 4 alone.
        CRect whole;
        whole.Init(0, 0, 800, 600);
        const CRect strips = grids[0]->GetInvalidatedRect(CPoint(), whole);
        EXPECT_EQ(strips.GetHeight(), 4 * grids[0]->GetRowHeight());
        EXPECT_EQ(strips.GetWidth(), static_cast<int>(grids[0]->GetContentImage().GetWidth()));
        EXPECT_GT(strips.GetTop(), grids[0]->GetTop());
        frame();
        EXPECT_EQ(owners[0].rendered, (std::vector<unsigned>{1, 4}));
        EXPECT_EQ(differing(), 0u);
        // Offsets: two rows down with a row changed, part of a row up, a
        // pull past the top, a jump past the view, and back to the top.
        const int rowHeight = grids[0]->GetRowHeight();
        const int contentHeight = static_cast<int>(grids[0]->GetContentImage().GetHeight());
        texts[8] = "Changed 8";
        both([&](CAreaGrid& grid) {
            grid.SetScroll(2 * rowHeight);
            grid.InvalidateRow(8);
        });
        frame();
        EXPECT_EQ(differing(), 0u);
        EXPECT_LE(owners[0].rendered.size(), 4u);
        for (const int offset : {2 * rowHeight - 20, -40, 20 * rowHeight, 20 * rowHeight + 7, 0}) {
            SCOPED_TRACE(offset);
            both([offset](CAreaGrid& grid) { grid.SetScroll(offset); });
            frame();
            EXPECT_EQ(differing(), 0u);
        }
        // A change of the picture beyond rows renders every row in view.
        both([](CAreaGrid& grid) { grid.SetColourBrush(CColour8(60, 10, 10, 255)); });
        frame();
        EXPECT_EQ(owners[0].rendered.size(), static_cast<size_t>(contentHeight / rowHeight + 1));
        EXPECT_EQ(differing(), 0u);
        // A framed grid's whole paint, which lays the brush only around the
        // content, equals the brush laid everywhere and then the own paint.
        if (framed) {
            COrvelImage own(grids[1]->GetWidth(), grids[1]->GetHeight(), grids[1]->GetColourBrush());
            CTextureAdapter view(own);
            grids[1]->OnPaint(view);
            unsigned count = 0;
            for (unsigned y = 0; y < own.GetHeight(); ++y) {
                for (int x = 0; x < grids[1]->GetScrollbar()->GetLeft(); ++x) {
                    count +=
                        own.GetPixel(static_cast<unsigned>(x), y) == screen.GetPixel(static_cast<unsigned>(x) + 400, y)
                            ? 0
                            : 1;
                }
            }
            EXPECT_EQ(count, 0u);
        }
    }
}

TEST_F(AreaGrid, HighlightedCellsAndTextColours) {
    // A framed grid paints its cells straight into the content, a plain one
    // through a row image: the pixels are the same.
    for (bool framed : {false, true}) {
        SCOPED_TRACE(framed ? "framed" : "plain");
        CAreaGrid* grid = Grid(framed);
        m_owner.text = "Wm";
        m_owner.highlight = true;
        m_owner.useColour = false;
        const COrvelImage content = Content(*grid);
        const CColour8 selected = grid->GetColourSelected();
        EXPECT_EQ(selected, CColour8(200, 100, 50, 255).Dim(0.6f));
        EXPECT_EQ(content.GetPixel(2u, 2u), selected);
        // Row 1 is not highlighted: brush background.
        EXPECT_EQ(content.GetPixel(2u, 47u), CColour8(10, 20, 30, 255));
        // The text of the highlighted cell takes the brush colour; elsewhere
        // it keeps the font colour.
        const CRect brushText = Extent(content.Crop(MakeRect(0, 0, 300, 44)), CColour8(10, 20, 30, 255));
        EXPECT_GT(brushText.GetWidth(), 0);
        EXPECT_EQ(Extent(content.Crop(MakeRect(0, 0, 300, 44)), CColour8(250, 250, 250, 255)).GetWidth(), 0);
        EXPECT_GT(Extent(content.Crop(MakeRect(0, 45, 300, 44)), CColour8(250, 250, 250, 255)).GetWidth(), 0);
        // An own colour stays.
        m_owner.useColour = true;
        m_owner.colour = CColour8(0, 255, 0, 255);
        grid->Invalidate();
        EXPECT_GT(Extent(Content(*grid).Crop(MakeRect(0, 0, 300, 44)), CColour8(0, 255, 0, 255)).GetWidth(), 0);
        // Scrolled by part of a row, the rows are cut at the content's top.
        grid->SetScroll(20);
        const COrvelImage scrolled = Content(*grid);
        EXPECT_EQ(scrolled.GetPixel(2u, 2u), selected);
        EXPECT_EQ(scrolled.GetPixel(2u, 27u), CColour8(10, 20, 30, 255));
        m_root->RemoveArea(grid);
    }
}

TEST_F(AreaGrid, OutlineSelectionOnePixelInside) {
    CAreaGrid* grid = Grid(false, 10, 300, 300, true);
    grid->SetColumns(2);
    grid->SetSelectionRect(MakeRect(1, 0, 1, 1));
    const COrvelImage content = Content(*grid);
    const CColour8 pen(200, 100, 50, 255);
    EXPECT_EQ(Extent(content, pen), MakeRect(151, 1, 148, 42));
    EXPECT_NE(content.GetPixel(150u, 0u), pen);
}

TEST_F(AreaGrid, IconsAreSquaresOfTheCellHeight) {
    CAreaGrid* grid = Grid(false);
    grid->SetColumns(2);
    m_owner.icons = {COrvelImage(10, 10, CColour8(255, 0, 0, 255)), COrvelImage(10, 10, CColour8(0, 0, 255, 255))};
    // Stretching with anti-aliasing may soften the outermost pixels.
    const auto expectSquare = [](const CRect& found, int left) {
        EXPECT_NEAR(found.GetLeft(), left, 1);
        EXPECT_NEAR(found.GetTop(), 0, 1);
        EXPECT_NEAR(found.GetWidth(), 44, 2);
        EXPECT_NEAR(found.GetHeight(), 44, 2);
    };
    const COrvelImage cell = Content(*grid).Crop(MakeRect(0, 0, 150, 44));
    expectSquare(Extent(cell, CColour8(255, 0, 0, 255)), 5);
    expectSquare(Extent(cell, CColour8(0, 0, 255, 255)), 50);
    // At the right: every icon at column 0's width less the height.
    grid->SetIconRight(true);
    grid->Invalidate();
    const COrvelImage right = Content(*grid).Crop(MakeRect(150, 0, 150, 44));
    expectSquare(Extent(right, CColour8(0, 0, 255, 255)), 150 - 44);
}

// An icon handed at the cell's height, as a screen that keeps its shrunk
// glyphs hands it, paints the pixels of the larger icon it was shrunk from;
// beside an icon of another size too, on both kinds of grid.
TEST_F(AreaGrid, AnIconAtTheCellHeightPaintsAsTheIconItWasShrunkFrom) {
    // Colour and alpha vary across the picture, so that every pixel of the
    // stretch counts.
    COrvelImage large(64, 64, CColour8(0, 0, 0, 0));
    for (unsigned y = 0; y < 64; ++y) {
        for (unsigned x = 0; x < 64; ++x) {
            large.SetPixel(x, y, CColour8(4 * x, 4 * y, 255 - 2 * x, (x * y) % 256));
        }
    }
    COrvelImage shrunk(44, 44, CColour8(0, 0, 0, 0));
    shrunk.StretchDraw(large, true);
    const COrvelImage other(10, 10, CColour8(0, 0, 255, 128));
    for (bool framed : {false, true}) {
        SCOPED_TRACE(framed ? "framed" : "plain");
        CAreaGrid* grid = Grid(framed);
        grid->SetColumns(2);
        m_owner.icons = {large, other};
        const COrvelImage stretched = Content(*grid);
        m_owner.icons = {shrunk, other};
        grid->Invalidate();
        EXPECT_TRUE(Content(*grid) == stretched);
        m_root->RemoveArea(grid);
    }
}

TEST_F(AreaGrid, SecondLineSplitsTheCell) {
    CAreaGrid* grid = Grid(false, 10, 300, 450);
    grid->SetRowHeight(90);
    grid->SetColumns(1);
    m_owner.text = "HHHH";
    m_owner.useColour = true;
    m_owner.colour = CColour8(255, 0, 0, 255);
    const auto middle = [](const CRect& rect) { return rect.GetTop() + rect.GetHeight() / 2.0; };
    const CRect alone = Extent(Content(*grid).Crop(MakeRect(0, 0, 300, 89)), CColour8(255, 0, 0, 255));
    ASSERT_GT(alone.GetHeight(), 0);
    grid->SetOnGetCellSecondLine(&m_owner, &SGridOwner::GetSecond);
    m_owner.second = "HHHH";
    m_owner.secondColour = CColour8(0, 0, 255, 255);
    grid->Invalidate();
    const COrvelImage cell = Content(*grid).Crop(MakeRect(0, 0, 300, 89));
    const CRect first = Extent(cell, CColour8(255, 0, 0, 255));
    const CRect second = Extent(cell, CColour8(0, 0, 255, 255));
    // One line at 0.5 of the height, two at 0.3 and 0.7.
    EXPECT_NEAR(middle(alone) - middle(first), 89 * 0.2, 1.5);
    EXPECT_NEAR(middle(second) - middle(first), 89 * 0.4, 1.5);
    EXPECT_EQ(first.GetLeft(), second.GetLeft());
}

TEST_F(AreaGrid, CaptionsAndFrameOfAFramedGrid) {
    CAreaGrid* grid = Grid(true);
    grid->SetColumns(2);
    grid->SetOnGetCaption(&m_owner, &SGridOwner::Caption);
    EXPECT_EQ(grid->GetCaption(1), "Col1");
    const COrvelImage painted = Paint(*grid);
    const CRect text = Extent(painted.Crop(MakeRect(0, 0, 365, 35)), CColour8(250, 250, 250, 255));
    EXPECT_GE(text.GetLeft(), 9);
    EXPECT_LT(text.GetLeft(), 14);
    // The content sits at (3, 38): row 0's brush background starts there.
    EXPECT_EQ(painted.GetPixel(3u, 38u), CColour8(10, 20, 30, 255));
    // The frame in the pen colour, then too narrow for a frame: none is
    // left from before.
    EXPECT_GT(Extent(painted, CColour8(200, 100, 50, 255)).GetWidth(), 300);
    grid->SetWidthAndHeight(60, 344, false);
    EXPECT_EQ(Extent(Paint(*grid), CColour8(200, 100, 50, 255)).GetWidth(), 0);
    // Without callbacks: an empty caption and background-only cells.
    CAreaGrid bare(m_root.get(), true, false);
    bare.SetWidthAndHeight(200, 200, false);
    bare.OnResize();
    bare.SetRows(3);
    EXPECT_EQ(bare.GetCaption(0), "");
    Paint(bare);
}

// The captions a test shows, column by column.
std::vector<std::string> g_grid_captions;
void GridCaptions(void*, CArea2*, unsigned column, std::string& caption) {
    caption = column < g_grid_captions.size() ? g_grid_captions[column] : std::string();
}

// Captions of narrow custom columns (the universe window's Master beside
// Outlet, the cuelist window's Fade Out beside Tasks, the patch view's
// Universe beside Address) end clear of the next caption: shrunk, else cut
// with an ellipsis.
TEST_F(AreaGrid, CaptionsKeepClearOfTheNextCaption) {
    const struct {
        const char* first;
        const char* second;
        unsigned width;
    } cases[] = {{"MASTER", "OUTLET", 50},
                 {"FADE OUT", "TASKS", 60},
                 {"FADE OUT", "TASKS", 80},
                 {"UNIVERSE", "ADDRESS", 55},
                 {"CONDITION", "DELAY", 30}};
    for (const auto& c : cases) {
        CAreaGrid* grid = Grid(true);
        grid->SetAutoWidth(false);
        grid->SetColumns(2);
        grid->SetCustomWidth(0, c.width);
        grid->SetCustomWidth(1, 150);
        grid->SetOnGetCaption(nullptr, &GridCaptions);
        const CRect band = MakeRect(0, 0, 360, static_cast<int>(grid->GetCaptionHeight()));
        // The caption's ink: where the painted band differs from the bare one.
        const auto ink = [&](const std::vector<std::string>& captions, const COrvelImage& bare) {
            g_grid_captions = captions;
            const COrvelImage painted = Paint(*grid).Crop(band);
            int left = band.GetWidth();
            int right = -1;
            for (unsigned y = 0; y < painted.GetHeight(); ++y) {
                for (unsigned x = 0; x < painted.GetWidth(); ++x) {
                    if (painted.GetPixel(x, y) != bare.GetPixel(x, y)) {
                        left = std::min(left, static_cast<int>(x));
                        right = std::max(right, static_cast<int>(x));
                    }
                }
            }
            return std::pair<int, int>(left, right);
        };
        g_grid_captions = {"", ""};
        const COrvelImage bare = Paint(*grid).Crop(band);
        const auto first = ink({c.first, ""}, bare);
        const auto second = ink({"", c.second}, bare);
        ASSERT_GE(first.second, 0) << c.first;
        ASSERT_GE(second.second, 0) << c.second;
        EXPECT_LT(first.second + 2, second.first) << c.first << " in " << c.width;
        m_root->RemoveArea(grid);
    }
    g_grid_captions.clear();
}

TEST_F(AreaGrid, TinyAndEmptyAreasPaint) {
    for (bool framed : {true, false}) {
        for (const auto& [width, height] :
             std::vector<std::pair<unsigned, unsigned>>{{1, 1}, {10, 10}, {5, 300}, {300, 5}}) {
            CAreaGrid* grid = Grid(framed, 10, width, height);
            grid->SetColumns(32);
            m_owner.text = "x";
            grid->SetSelectionRect(MakeRect(0, 0, 32, 10));
            Paint(*grid);
            unsigned column = 0;
            int row = 0;
            grid->PointToCell(CPoint(-50, -50), column, row);
            grid->PointToCell(CPoint(5000, 5000), column, row);
            grid->GotoEnd();
            grid->OnTimer(0.04f);
            m_root->RemoveArea(grid);
        }
    }
    // Zero-wide custom columns do not hang the point search.
    CAreaGrid* grid = Grid(false);
    grid->SetColumns(3);
    grid->SetAutoWidth(false);
    for (unsigned i = 0; i < 3; ++i) {
        grid->SetCustomWidth(i, 0);
    }
    unsigned column = 0;
    int row = 0;
    grid->PointToCell(CPoint(100, 10), column, row);
    EXPECT_EQ(column, 2u);
    Paint(*grid);
}

TEST_F(AreaGrid, MultiByteTextIsCutBetweenCharacters) {
    CAreaGrid* grid = Grid(false, 10, 120, 100);
    m_owner.text = "ÄÖÜäöüßéèêëàáâ€€€ÄÖÜäöüßéèêë";
    Paint(*grid);
    std::string cut = m_owner.text;
    unsigned size = grid->GetFontSize();
    grid->ShrinkText(60, size, cut);
    // Valid UTF-8: no lead byte without its continuation bytes.
    for (size_t i = 0; i < cut.size();) {
        const auto byte = static_cast<unsigned char>(cut[i]);
        const size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        ASSERT_LE(i + length, cut.size());
        for (size_t k = 1; k < length; ++k) {
            EXPECT_EQ(static_cast<unsigned char>(cut[i + k]) & 0xC0, 0x80);
        }
        i += length;
    }
}

// --- selection by pointer ---

TEST_F(AreaGrid, PressSelectsTheCell) {
    CAreaGrid* grid = Grid(true);
    grid->SetColumns(3);
    grid->SetSelectionRect(MakeRect(2, 7, 1, 1));
    Press(*grid, At(*grid, 1, 2));
    // The click comes first, while the old selection is still stored.
    EXPECT_EQ(m_owner.seenAtClick, MakeRect(2, 7, 1, 1));
    EXPECT_EQ(m_owner.Take(), std::vector<std::string>({"click 1,2", "long 1,2"}));
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(1, 2, 1, 1));
    EXPECT_TRUE(Release(*grid));
    EXPECT_EQ(m_owner.Take(), std::vector<std::string>({"up"}));
    // Above the rows: no click, row 0 of the column.
    Press(*grid, At(*grid, 2, -1));
    EXPECT_EQ(m_owner.Take(), std::vector<std::string>({"long 2,0"}));
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(2, 0, 1, 1));
    Release(*grid);
    // Shift spans from the current selection's top-left.
    grid->SetSelectionRect(MakeRect(2, 5, 1, 1));
    TestHost().shift = true;
    Press(*grid, At(*grid, 0, 2));
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(0, 2, 3, 4));
    TestHost().shift = false;
    Release(*grid);
    m_owner.Take();
    // A press below the last row empties the selection: no long click.
    grid->SetRows(2);
    grid->SetScroll(0);
    Press(*grid, At(*grid, 0, 4));
    EXPECT_EQ(m_owner.Take(), std::vector<std::string>({"click 0,4"}));
    EXPECT_EQ(grid->GetSelectionRect().GetWidth(), 0);
    Release(*grid);
    // Disabled: nothing but the handled flag.
    grid->SetEnabled(false);
    m_owner.Take();
    Press(*grid, At(*grid, 0, 1));
    EXPECT_TRUE(m_owner.Take().empty());
}

TEST_F(AreaGrid, SelectionBeyondTheRows) {
    CAreaGrid* grid = Grid(false);
    grid->SetOnRectChanged(&m_owner, &SGridOwner::Note<1>);
    grid->SetSelectionRect(MakeRect(0, 11, 2, 2));
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(0, 11, 0, 0));
    grid->SetSelectionRect(MakeRect(0, 10, 2, 2));
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(0, 10, 2, 2));
    EXPECT_EQ(m_owner.Take(), std::vector<std::string>({"rect", "rect"}));
    grid->SetSelectionRect(MakeRect(0, 10, 2, 2));
    EXPECT_TRUE(m_owner.Take().empty());
}

TEST_F(AreaGrid, DragSelectsOnAFramedGridAndScrollsAPlainOne) {
    CAreaGrid* grid = Grid(true);
    grid->SetColumns(3);
    Press(*grid, At(*grid, 2, 3));
    grid->OnMouseMove(At(*grid, 0, 1));
    EXPECT_TRUE(grid->GetIsBeingDragged());
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(0, 1, 3, 3));
    EXPECT_EQ(grid->GetScroll(), 0);
    // Above the rows counts as row 0.
    grid->OnMouseMove(At(*grid, 1, -1));
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(1, 0, 2, 4));
    Release(*grid);
    EXPECT_FALSE(grid->GetIsBeingDragged());
    // Both above the rows: no rows.
    Press(*grid, At(*grid, 0, -1));
    grid->OnMouseMove(At(*grid, 2, -1));
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(0, 0, 3, 0));
    Release(*grid);
    // Dragable: the content follows as well.
    grid->SetDragable(true);
    Press(*grid, CPoint(50, 200));
    grid->OnMouseMove(CPoint(50, 140));
    EXPECT_EQ(grid->GetScroll(), 60);
    EXPECT_EQ(grid->GetScrollTarget(), 45);
    Release(*grid);

    CAreaGrid* plain = Grid(false);
    plain->SetSelectionRect(MakeRect(0, 0, 1, 1));
    Press(*plain, CPoint(50, 200));
    plain->OnMouseMove(CPoint(50, 170));
    plain->OnMouseMove(CPoint(50, 100));
    EXPECT_EQ(plain->GetScroll(), 100);
    EXPECT_EQ(plain->GetScrollTarget(), 90);
    EXPECT_EQ(plain->GetSelectionRect(), MakeRect(0, 4, 1, 1));
    Release(*plain);
    // A move without a press does nothing.
    plain->OnMouseMove(CPoint(50, 0));
    EXPECT_EQ(plain->GetScroll(), 100);
}

TEST_F(AreaGrid, DoubleClick) {
    CAreaGrid* grid = Grid(true);
    grid->SetColumns(3);
    bool handled = false;
    grid->OnMouseDblClick(At(*grid, 1, 2), mbLeft, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(m_owner.Take(), std::vector<std::string>({"dbl 1,2"}));
    handled = false;
    grid->OnMouseDblClick(At(*grid, 2, -1), mbLeft, handled);
    EXPECT_FALSE(handled);
    EXPECT_TRUE(m_owner.Take().empty());
    EXPECT_EQ(grid->GetSelectionRect(), MakeRect(2, 0, 1, 10));
}

TEST_F(AreaGrid, PullToRefresh) {
    const struct {
        int pull;
        bool dragable;
        unsigned refreshes;
    } cases[] = {{250, true, 1}, {200, true, 0}, {201, true, 1}, {250, false, 0}};
    for (const auto& c : cases) {
        CAreaGrid* grid = Grid(false);
        grid->SetDragable(c.dragable);
        Press(*grid, CPoint(50, 10));
        grid->OnMouseMove(CPoint(50, 10 + c.pull));
        EXPECT_EQ(grid->GetScroll(), -c.pull);
        Release(*grid);
        const std::vector<std::string> calls = m_owner.Take();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "refresh"), static_cast<long>(c.refreshes)) << c.pull;
        EXPECT_EQ(calls.back(), "up");
        // The content eases back.
        for (int i = 0; i < 30; ++i) {
            grid->OnTimer(0.04f);
        }
        EXPECT_EQ(grid->GetScroll(), 0);
        m_root->RemoveArea(grid);
    }
}

TEST_F(AreaGrid, LoadingGlyphFadesInWhilePulling) {
    CAreaGrid* grid = Grid(false, 10, 400, 300);
    grid->SetDragable(true);
    grid->SetColourBrush(CColour8(0, 0, 0, 255));
    const COrvelImage glyph = CToolkitPages::i_glyph_man.Get("display", "loading", 15);
    ASSERT_GT(glyph.GetWidth(), 0);
    // The glyph's spot: (width / 2 - scrollbar width, 14).
    const CRect spot = MakeRect(200 - 35, 14, glyph.GetWidth(), glyph.GetHeight());
    const auto brightest = [&spot](const COrvelImage& content) {
        int best = 0;
        const COrvelImage part = content.Crop(spot);
        for (unsigned i = 0; i < part.GetSize(); ++i) {
            best = std::max(best, static_cast<int>(part.GetPixel(i).GetRed()));
        }
        return best;
    };
    EXPECT_EQ(brightest(Content(*grid)), 0);
    Press(*grid, CPoint(50, 10));
    grid->OnMouseMove(CPoint(50, 60));
    const int quarter = brightest(Content(*grid));
    grid->OnMouseMove(CPoint(50, 160));
    const int threeQuarters = brightest(Content(*grid));
    grid->OnMouseMove(CPoint(50, 260));
    const int full = brightest(Content(*grid));
    EXPECT_GT(quarter, 0);
    EXPECT_LT(quarter, threeQuarters);
    EXPECT_LT(threeQuarters, full);
    EXPECT_GE(full, 250);
    Release(*grid);
    EXPECT_EQ(brightest(Content(*grid)), 0);

    // High density: the large glyph at twice the scrollbar width's offset.
    CApp::i_retina = true;
    CAreaGrid* retina = Grid(false, 10, 400, 600);
    retina->SetDragable(true);
    retina->SetColourBrush(CColour8(0, 0, 0, 255));
    Press(*retina, CPoint(50, 10));
    retina->OnMouseMove(CPoint(50, 300));
    const CRect drawn = Extent(Content(*retina), CColour8(255, 255, 255, 255));
    EXPECT_GE(drawn.GetLeft(), 200 - 70);
    EXPECT_GT(drawn.GetWidth(), 40);
    EXPECT_LE(drawn.GetWidth(), 60);
    Release(*retina);
}

TEST_F(AreaGrid, DragAndDropGoToTheCallbacks) {
    CAreaGrid* grid = Grid(false);
    CArea2 source(nullptr, false);
    bool handled = false;
    EXPECT_EQ(grid->OnDragOver(CPoint(5, 5), &source, handled), ptNoDrop);
    EXPECT_FALSE(handled);
    grid->OnDragDrop(CPoint(5, 5), &source, handled);
    EXPECT_FALSE(handled);
    grid->SetOnDragOver(&m_owner, &SGridOwner::DragOver);
    grid->SetOnDragDrop(&m_owner, &SGridOwner::DragDrop);
    EXPECT_EQ(grid->OnDragOver(CPoint(5, 5), &source, handled), ptDrag);
    EXPECT_TRUE(handled);
    handled = false;
    grid->OnDragDrop(CPoint(5, 5), &source, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(m_owner.Take(), std::vector<std::string>({"over", "drop"}));
}

TEST_F(AreaGrid, EventsThroughTheTree) {
    CAreaGrid* grid = Grid(true);
    // A wheel over the scrollbar reaches the grid.
    bool handled = false;
    m_root->MouseWheel(0, CPoint(380, 200), 0, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(grid->GetScrollTarget(), 45);
    // A press on the bar below its thumb pages the content.
    handled = false;
    m_root->MouseDown(0, CPoint(380, 340), mbLeft, handled);
    handled = false;
    m_root->MouseUp(0, CPoint(380, 340), handled);
    EXPECT_EQ(grid->GetScrollbar()->GetScroll(), 4u);
    EXPECT_EQ(grid->GetScrollTarget(), 150);
    // A press on the content selects.
    grid->GotoHome();
    handled = false;
    m_root->MouseDown(0, At(*grid, 0, 3), mbLeft, handled);
    handled = false;
    m_root->MouseUp(0, At(*grid, 0, 3), handled);
    EXPECT_EQ(m_owner.Take(), std::vector<std::string>({"click 0,3", "long 0,3", "up"}));
    // The whole tree paints.
    COrvelImage screen(800, 600, CColour8());
    CTextureAdapter view(screen);
    m_root->PaintRecursive(view, CPoint(), true);
    EXPECT_NE(screen.GetPixel(390u, 100u), CColour8());
}

// Texts a grid lays out once and reuses paint as each cell laid out alone
// would: the same text in columns of other widths is fitted to each, a text
// in another colour is rendered in it, and a change of size or style between
// paints takes effect.
struct SCellTexts {
    static void GetCell(void*, CArea2*, unsigned column, unsigned row, std::string& text, CColour8& colour, bool&,
                        std::vector<COrvelImage>&) {
        static const char* const texts[] = {"On", "Off", "On", "10.0.0.123 Bramble2 front"};
        text = texts[(column + row) % 4];
        if (row % 2 == 1) {
            colour = CColour8(0, 255, 0, 255);
        }
    }
};

TEST_F(AreaGrid, TextsLaidOutOncePaintAsEachAlone) {
    const unsigned widths[] = {120, 30, 120, 60};
    const auto dress = [](CAreaGrid& grid, unsigned size, unsigned style) {
        grid.SetColourBrush(CColour8(10, 20, 30, 255));
        grid.SetColourFont(CColour8(250, 250, 250, 255));
        grid.SetFontSize(size);
        grid.SetFontStyle(style);
        grid.SetAutoWidth(false);
    };
    CAreaGrid* grid = Grid(false, 4, 330, 300);
    grid->SetColumns(4);
    grid->SetOnGetCell(nullptr, &SCellTexts::GetCell);
    for (unsigned c = 0; c < 4; ++c) {
        grid->SetCustomWidth(c, widths[c]);
    }
    const struct {
        unsigned size;
        unsigned style;
    } looks[] = {{grid->GetFontSize(), 0}, {grid->GetFontSize() + 6, 0}, {grid->GetFontSize() + 6, 1}};
    for (const auto& look : looks) {
        SCOPED_TRACE(std::to_string(look.size) + " " + std::to_string(look.style));
        dress(*grid, look.size, look.style);
        grid->Invalidate();
        const COrvelImage content = Content(*grid);
        for (unsigned row = 0; row < 4; ++row) {
            for (unsigned column = 0; column < 4; ++column) {
                SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
                // The cell alone: a grid of its width, its one row being
                // the cell's.
                auto* alone = new CAreaGrid(m_root.get(), false, false);
                alone->SetWidthAndHeight(widths[column], 300, false);
                Place(alone, 0, 0);
                alone->SetRows(1);
                alone->SetColumns(1);
                dress(*alone, look.size, look.style);
                alone->SetCustomWidth(0, widths[column]);
                static unsigned s_column = 0;
                static unsigned s_row = 0;
                s_column = column;
                s_row = row;
                alone->SetOnGetCell(nullptr, [](void*, CArea2* area, unsigned, unsigned, std::string& text,
                                                CColour8& colour, bool& selected, std::vector<COrvelImage>& icons) {
                    SCellTexts::GetCell(nullptr, area, s_column, s_row, text, colour, selected, icons);
                });
                const CRect cell = grid->GetCellRect(column, static_cast<int>(row));
                const int height = grid->GetRowHeight() - 1;
                const COrvelImage expected = Content(*alone).Crop(MakeRect(0, 0, cell.GetWidth(), height));
                const int top = static_cast<int>(row) * grid->GetRowHeight();
                const COrvelImage painted = content.Crop(MakeRect(cell.GetLeft(), top, cell.GetWidth(), height));
                EXPECT_TRUE(painted == expected);
                m_root->RemoveArea(alone);
            }
        }
    }
}

} // namespace area_grid_test
