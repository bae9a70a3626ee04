/*
 * Tests the scrollbar's arithmetic and its reactions to press, drag, wheel and paging, by feeding
 * it events directly and reading back position, thumb rectangle, painted pixels and recorded
 * calls. Bar makes a placed bar whose change calls go to the fixture's log, and Take empties that
 * log, so a check sees only the calls since the last Take. The highest position is total minus
 * page, which is 90 for the often used 100 items with a page of 10.
 */
#include "WidgetTestSupport.h"

#include "gui/toolkit/AreaScrollbar.h"

namespace area_scrollbar_test {

class AreaScrollbar : public CWidgetTest {
public:
    CAreaScrollbar* Bar(unsigned width, unsigned height, bool headerMark = false) {
        auto* bar = new CAreaScrollbar(m_root.get(), headerMark);
        bar->SetWidthAndHeight(width, height, false);
        bar->SetOnChange(&m_calls, &SWidgetCalls::Record<6>);
        Place(bar);
        return bar;
    }
    static void Press(CAreaScrollbar& bar, int x, int y) {
        bool handled = false;
        bar.OnMouseDown(CPoint(x, y), mbLeft, handled);
        EXPECT_TRUE(handled);
    }
    static void Release(CAreaScrollbar& bar) {
        bool handled = false;
        bar.OnMouseUp(CPoint(), handled);
        EXPECT_TRUE(handled);
    }
    // Takes hold of the thumb at its top-left pixel and moves to y.
    static unsigned DragTo(CAreaScrollbar& bar, int y) {
        // The thumb is asked for afresh on each drag, since the last one may have moved it;
        // pressing where it used to be would page instead.
        const CRect thumb = bar.CalculateThumb();
        Press(bar, 1, thumb.GetTop());
        bar.OnMouseMove(CPoint(1, y));
        Release(bar);
        return bar.GetScroll();
    }

    SWidgetCalls m_calls;
};

TEST_F(AreaScrollbar, SizeAndDirection) {
    CAreaScrollbar bar(nullptr, false);
    EXPECT_EQ(bar.GetMyClassName(), "CAreaScrollbar");
    EXPECT_EQ(bar.GetWidth(), 40u);
    EXPECT_EQ(bar.GetHeight(), 100u);
    EXPECT_FALSE(bar.GetCopyBackground());
    EXPECT_EQ(bar.GetSize(), 35);
    EXPECT_FALSE(bar.IsHorizontal());
    bar.SetWidthAndHeight(101, 100, false);
    EXPECT_TRUE(bar.IsHorizontal());
    bar.SetWidthAndHeight(100, 100, false);
    EXPECT_FALSE(bar.IsHorizontal());
    CApp::i_retina = true;
    CAreaScrollbar retina(nullptr, false);
    EXPECT_EQ(retina.GetWidth(), 80u);
    EXPECT_EQ(retina.GetHeight(), 100u);
}

TEST_F(AreaScrollbar, SetPullsBackAndTellsOnlyThen) {
    // The highest position is total - page, so 95 with 100 and 10 is stored as 90. A page larger
    // than the total gives 0, not a wrapped unsigned difference, and a page of 0 allows the total
    // itself. A call is made only when Set had to correct its argument: the third row moves the
    // bar from 0 to 90 and stays silent.
    const struct {
        unsigned total, page, position, stored;
        bool told;
    } cases[] = {
        {100, 10, 95, 90, true}, {5, 10, 3, 0, true},  {100, 10, 90, 90, false},
        {0, 0, 0, 0, false},     {5, 10, 0, 0, false}, {100, 0, 100, 100, false},
    };
    CAreaScrollbar* bar = Bar(40, 200);
    for (const auto& c : cases) {
        bar->Set(c.total, c.page, c.position);
        EXPECT_EQ(bar->GetScroll(), c.stored) << c.total << " " << c.page << " " << c.position;
        EXPECT_EQ(m_calls.Take().size(), c.told ? 1u : 0u) << c.total << " " << c.page << " " << c.position;
    }
}

TEST_F(AreaScrollbar, ThumbLengthAndPlace) {
    CAreaScrollbar* bar = Bar(40, 200);
    // In proportion the thumb would be 200 * 10 / 1000 = 2 pixels; it is held at 30. Its top then
    // may not pass 200 - 30 = 170, or its end would stick out of the bar.
    bar->Set(1000, 10, 0);
    EXPECT_EQ(bar->CalculateThumb(), MakeRect(0, 0, 40, 30));
    bar->Set(1000, 10, 990);
    EXPECT_EQ(bar->CalculateThumb().GetHeight(), 30);
    EXPECT_LE(bar->CalculateThumb().GetTop(), 170);
    bar->Set(100, 50, 25);
    EXPECT_EQ(bar->CalculateThumb(), MakeRect(0, 50, 40, 100));
    // Page equal to total: the thumb fills the bar.
    bar->Set(10, 10, 0);
    EXPECT_EQ(bar->CalculateThumb(), MakeRect(0, 0, 40, 200));
    // Horizontal: along x.
    CAreaScrollbar* across = Bar(200, 40);
    across->Set(100, 50, 50);
    EXPECT_EQ(across->CalculateThumb(), MakeRect(100, 0, 100, 40));

    // No items: no thumb, and nothing drawn where it would be.
    bar->SetColourPen(CColour8(0, 250, 0, 255));
    bar->Set(0, 10, 0);
    EXPECT_EQ(bar->CalculateThumb().GetHeight(), 0);
    EXPECT_EQ(Paint(*bar).GetPixel(20u, 15u).GetAlpha(), 0);
    bar->Set(100, 50, 0);
    // The same pixel with items present shows the pen, which proves that the empty reading above
    // came from the missing thumb.
    const CColour8 thumbPixel = Paint(*bar).GetPixel(20u, 15u);
    EXPECT_EQ(thumbPixel.GetGreen(), 250);
    EXPECT_GT(thumbPixel.GetAlpha(), 0);
    // A bar shorter than the smallest thumb keeps it at the start.
    CAreaScrollbar* tiny = Bar(10, 8);
    tiny->Set(100, 10, 50);
    EXPECT_EQ(tiny->CalculateThumb().GetTop(), 0);
    Paint(*tiny);
}

TEST_F(AreaScrollbar, DraggingTheThumb) {
    CAreaScrollbar* bar = Bar(40, 200);
    bar->Set(100, 10, 50);
    EXPECT_EQ(DragTo(*bar, 1), 0u);
    EXPECT_EQ(m_calls.Take(), std::vector<std::string>({"change"}));
    EXPECT_EQ(DragTo(*bar, 199), 90u);
    EXPECT_EQ(DragTo(*bar, 90), 44u);
    // A move without a held thumb does nothing.
    bar->OnMouseMove(CPoint(1, 10));
    EXPECT_EQ(bar->GetScroll(), 44u);
    // Everything is in view: every place is 0.
    bar->Set(10, 10, 0);
    // With page equal to total the highest position is 0, and even y = 400, far outside the bar,
    // may not move it.
    for (int y : {1, 50, 100, 199, 400}) {
        EXPECT_EQ(DragTo(*bar, y), 0u) << y;
        EXPECT_EQ(bar->CalculatePosition(CPoint(0, y)), 0u) << y;
    }
    // Horizontal bars use x.
    CAreaScrollbar* across = Bar(200, 40);
    across->Set(100, 10, 0);
    // The point (199, 1) is at the end by x and at the start by y, and (1, 39) the reverse, so
    // reading the wrong axis would show.
    EXPECT_EQ(across->CalculatePosition(CPoint(199, 1)), 90u);
    EXPECT_EQ(across->CalculatePosition(CPoint(1, 39)), 0u);
}

TEST_F(AreaScrollbar, PressesBesideTheThumbPage) {
    CAreaScrollbar* bar = Bar(40, 200);
    bar->Set(100, 10, 50);
    m_calls.Take();
    const int top = bar->CalculateThumb().GetTop();
    // A press before the thumb goes back one page, 50 - 10 = 40, and one behind it goes forward
    // again; each makes one call.
    Press(*bar, 5, top - 5);
    EXPECT_EQ(bar->GetScroll(), 40u);
    EXPECT_EQ(m_calls.Take().size(), 1u);
    Release(*bar);
    Press(*bar, 5, 199);
    EXPECT_EQ(bar->GetScroll(), 50u);
    EXPECT_EQ(m_calls.Take().size(), 1u);
    Release(*bar);
    // Paging by call is silent and stays within the ends.
    for (int i = 0; i < 8; ++i) {
        bar->PageDown();
    }
    EXPECT_EQ(bar->GetScroll(), 90u);
    for (int i = 0; i < 11; ++i) {
        bar->PageUp();
    }
    EXPECT_EQ(bar->GetScroll(), 0u);
    EXPECT_TRUE(m_calls.Take().empty());
    bar->Set(5, 10, 0);
    bar->PageDown();
    EXPECT_EQ(bar->GetScroll(), 0u);
}

TEST_F(AreaScrollbar, WheelStepsOneItemWhileEnabled) {
    // Only the sign of the delta counts: -3 moves one item forward just as 0 does, and a positive
    // delta moves one back. At an end nothing moves and nothing is called.
    const struct {
        unsigned position;
        int delta;
        bool enabled;
        unsigned after;
    } cases[] = {
        {50, 0, true, 51}, {50, -3, true, 51}, {50, 1, true, 49},  {90, 0, true, 90},
        {0, 2, true, 0},   {50, 0, false, 50}, {50, 1, false, 50},
    };
    CAreaScrollbar* bar = Bar(40, 200);
    for (const auto& c : cases) {
        bar->Set(100, 10, c.position);
        bar->SetEnabled(c.enabled);
        m_calls.Take();
        bar->Wheel(c.delta);
        EXPECT_EQ(bar->GetScroll(), c.after) << c.position << " " << c.delta << " " << c.enabled;
        EXPECT_EQ(m_calls.Take().size(), c.after != c.position ? 1u : 0u) << c.position << " " << c.delta;
    }
    // The bar leaves the wheel to its owner.
    bool handled = false;
    bar->OnMouseWheel(CPoint(5, 5), 1, handled);
    EXPECT_FALSE(handled);
}

TEST_F(AreaScrollbar, DisabledBarPagesDragsAndGreysItsThumb) {
    m_root->SetColourBrush(CColour8(7, 8, 9, 255));
    CAreaScrollbar* bar = Bar(40, 200);
    bar->SetColourPen(CColour8(0, 250, 0, 255));
    bar->Set(100, 10, 50);
    const COrvelImage enabled = Paint(*bar);
    bar->SetEnabled(false);
    const COrvelImage disabled = Paint(*bar);
    const CRect thumb = bar->CalculateThumb();
    // The grey comes from the root's brush; it is absent while the bar is enabled, and its bounds
    // have to be exactly the thumb's once it is disabled.
    EXPECT_EQ(Count(enabled, CColour8(7, 8, 9, 255)), 0u);
    EXPECT_GT(Count(disabled, CColour8(7, 8, 9, 255)), 0u);
    EXPECT_EQ(Extent(disabled, CColour8(7, 8, 9, 255)), thumb);

    // Disabling stops the wheel, as the test above shows, but not the pointer: the page press goes
    // from 50 to 60 and the drag back to 0.
    Press(*bar, 5, 199);
    Release(*bar);
    EXPECT_EQ(bar->GetScroll(), 60u);
    EXPECT_EQ(DragTo(*bar, 1), 0u);
}

TEST_F(AreaScrollbar, GridBarMarksItsEdgesAndTheHeader) {
    const CColour8 pen(0, 0, 250, 255);
    // The mark needs both the header flag and the grid connection; plain lacks the connection and
    // noHeader the flag. With a size of 50 the caption's last row is 49.
    CAreaScrollbar* plain = Bar(35, 300, true);
    CAreaScrollbar* grid = Bar(35, 300, true);
    CAreaScrollbar* noHeader = Bar(35, 300, false);
    for (CAreaScrollbar* bar : {grid, noHeader}) {
        bar->SetConnectToGrid(true);
    }
    for (CAreaScrollbar* bar : {plain, grid, noHeader}) {
        bar->SetSize(50);
        bar->SetColourPen(pen);
        bar->OnResize();
    }
    // The header mark lies inside the frame's left edge, at the caption's
    // bottom row.
    EXPECT_EQ(plain->GetFrameImage().GetPixel(1u, 49u).GetAlpha(), 0);
    EXPECT_EQ(noHeader->GetFrameImage().GetPixel(1u, 49u).GetAlpha(), 0);
    EXPECT_EQ(grid->GetFrameImage().GetPixel(1u, 49u), pen);
    // The edge marks close the corners: the frame's rounded corner pixel is
    // covered at the top and at the bottom.
    EXPECT_EQ(plain->GetFrameImage().GetPixel(0u, 0u).GetAlpha(), 0);
    EXPECT_EQ(grid->GetFrameImage().GetPixel(0u, 0u), pen);
    EXPECT_EQ(grid->GetFrameImage().GetPixel(0u, 299u), pen);
    // Held thumb: the marks switch to the pressed look and back.
    grid->Set(100, 10, 0);
    // Held as a copy, because a reference could end up being compared with itself after the press
    // and release.
    const COrvelImage idle = grid->GetFrameImage();
    Press(*grid, 5, 2);
    Release(*grid);
    EXPECT_EQ(grid->GetFrameImage(), idle);
}

} // namespace area_scrollbar_test
