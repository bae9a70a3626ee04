/*
 * Lays out children of an 800 x 600 root with ArrangeControls, ArrangeControlsGrid and
 * CalculateSize and compares the resulting rectangles. One table of cases serves both forms of
 * ArrangeControls, on areas and on pointers to rectangles. Each child starts from a known small
 * cell, so a refused call shows as an unchanged rectangle.
 */
#include "Area2TestSupport.h"

#include <memory>

namespace area2_arrange_test {

CRect Cell(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

class Area2Arrange : public CArea2Test {
public:
    void SetUp() override {
        CArea2Test::SetUp();
        m_root = std::make_unique<CArea2>(nullptr, false, 800u, 600u);
    }
    void TearDown() override {
        m_areas.clear();
        m_root.reset();
        CArea2Test::TearDown();
    }
    // Children that start at (1, 1, 2, 2), where a refusal leaves them.
    std::vector<CArea2*> Areas(unsigned count) {
        std::vector<CArea2*> areas;
        for (unsigned k = 0; k < count; ++k) {
            auto* area = new CArea2(m_root.get(), false, 2u, 2u);
            area->SetRect(Cell(1, 1, 2, 2));
            // The children stay in the one root, so every call adds to those of earlier cases. A
            // layout is given its own list, which keeps the cases apart.
            m_root->AddArea(area, false);
            areas.push_back(area);
        }
        return areas;
    }
    static std::vector<CRect> Rects(const std::vector<CArea2*>& areas) {
        std::vector<CRect> rects;
        for (const CArea2* area : areas) {
            rects.push_back(area != nullptr ? area->GetRect() : CRect());
        }
        return rects;
    }

    std::unique_ptr<CArea2> m_root;
    std::vector<CArea2*> m_areas;
};

TEST_F(Area2Arrange, CellsShareTheRectangle) {
    const CRect untouched = Cell(1, 1, 2, 2);
    struct SCase {
        const char* name;
        unsigned count;
        CRect rect;
        unsigned gap;
        TOrientation orientation;
        std::vector<CRect> cells;
    };
    // The gaps come off the length first and the cells share the rest: three cells in 100 with gap
    // 5 leave 90, so 30 each, starting at 0, 35 and 70. In 101 the odd pixel goes to the middle
    // cell, which pushes the third to 71. Orientation 1 sets cells side by side, 0 stacks them.
    const SCase cases[] = {
        {"three in 100", 3, Cell(0, 0, 100, 20), 5, 1, {Cell(0, 0, 30, 20), Cell(35, 0, 30, 20), Cell(70, 0, 30, 20)}},
        {"three in 101", 3, Cell(0, 0, 101, 20), 5, 1, {Cell(0, 0, 30, 20), Cell(35, 0, 31, 20), Cell(71, 0, 30, 20)}},
        {"four, no gap",
         4,
         Cell(0, 0, 100, 10),
         0,
         1,
         {Cell(0, 0, 25, 10), Cell(25, 0, 25, 10), Cell(50, 0, 25, 10), Cell(75, 0, 25, 10)}},
        {"stacked, offset",
         3,
         Cell(10, 20, 50, 101),
         5,
         0,
         {Cell(10, 20, 50, 30), Cell(10, 55, 50, 31), Cell(10, 91, 50, 30)}},
        {"one stacked", 1, Cell(3, 4, 50, 60), 5, 0, {Cell(3, 4, 50, 60)}},
        {"one side by side", 1, Cell(3, 4, 50, 60), 5, 1, {Cell(3, 4, 50, 60)}},
        {"too wide", 2, Cell(0, 0, 4000, 20), 5, 1, {untouched, untouched}},
        {"too low", 2, Cell(0, 0, 100, 5), 5, 1, {untouched, untouched}},
        {"widest allowed", 2, Cell(0, 0, 3839, 20), 1, 1, {Cell(0, 0, 1919, 20), Cell(1920, 0, 1919, 20)}},
    };
    for (const SCase& item : cases) {
        const std::vector<CArea2*> areas = Areas(item.count);
        m_root->ArrangeControls(areas, item.rect, item.gap, item.orientation);
        EXPECT_EQ(Rects(areas), item.cells) << item.name;

        // The form on rectangles gives the same cells, but refuses above 2047.
        std::vector<CRect> rects(item.count, untouched);
        std::vector<CRect*> pointers;
        for (CRect& rect : rects) {
            pointers.push_back(&rect);
        }
        m_root->ArrangeControls(pointers, item.rect, item.gap, item.orientation);
        // The two forms part at width 3839: the areas get (3839 - 1) / 2 = 1919 pixels each, while
        // the rectangles stay as they were.
        if (item.rect.GetWidth() <= 2047) {
            EXPECT_EQ(rects, item.cells) << item.name;
        } else {
            EXPECT_EQ(rects, std::vector<CRect>(item.count, untouched)) << item.name;
        }
    }
}

TEST_F(Area2Arrange, NullEntriesGetNoCellAndBigGapsDoNotCrash) {
    std::vector<CArea2*> areas = Areas(3);
    areas[1] = nullptr;
    m_root->ArrangeControls(areas, Cell(0, 0, 100, 20), 5, 1);
    EXPECT_EQ(areas[0]->GetRect(), Cell(0, 0, 30, 20));
    // The null entry still takes its share of the length: the third cell starts at 70, as with
    // three real areas.
    EXPECT_EQ(areas[2]->GetRect(), Cell(70, 0, 30, 20));
    m_root->ArrangeControls(std::vector<CArea2*>{nullptr}, Cell(0, 0, 100, 20), 5, 0);
    m_root->ArrangeControls(std::vector<CArea2*>{}, Cell(0, 0, 100, 20), 5, 0);
    std::vector<CRect*> none{nullptr, nullptr};
    m_root->ArrangeControls(none, Cell(0, 0, 100, 20), 5, 1);

    // Useless cells, but no crash and no hang.
    std::vector<CRect> rects(3);
    std::vector<CRect*> pointers{&rects[0], &rects[1], &rects[2]};
    // Two gaps of 500 need 1000 pixels where 100 exist; in the next call two gaps come to more
    // than 32 bits hold.
    m_root->ArrangeControls(pointers, Cell(0, 0, 100, 20), 500, 1);
    m_root->ArrangeControls(pointers, Cell(0, 0, 100, 20), 4000000000u, 0);
}

// A bar of 170 cells in a 33-pixel tile: more gaps than length. The cells
// touch and stay inside the rectangle instead of wrapping to millions of
// pixels, which would stall every paint.
TEST_F(Area2Arrange, MoreGapsThanLengthGiveTouchingCellsInside) {
    const struct {
        unsigned count;
        CRect rect;
        unsigned gap;
        TOrientation orientation;
    } cases[] = {
        {170, Cell(5, 0, 33, 20), 1, 1},
        {3, Cell(0, 0, 100, 20), 500, 1},
        {40, Cell(0, 7, 30, 39), 2, 0},
    };
    for (const auto& c : cases) {
        const std::vector<CArea2*> areas = Areas(c.count);
        m_root->ArrangeControls(areas, c.rect, c.gap, c.orientation);
        int covered = 0;
        for (const CArea2* area : areas) {
            const CRect cell = area->GetRect();
            const bool stacked = c.orientation == 0;
            EXPECT_GE(stacked ? cell.GetTop() : cell.GetLeft(), stacked ? c.rect.GetTop() : c.rect.GetLeft())
                << c.count;
            EXPECT_LE(stacked ? cell.GetBottom() : cell.GetRight(), stacked ? c.rect.GetBottom() : c.rect.GetRight())
                << c.count;
            covered += stacked ? cell.GetHeight() : cell.GetWidth();
        }
        // The bounds alone would also pass with every cell empty at one edge. The sum shows that
        // the whole length is given out and none of it goes to gaps.
        EXPECT_EQ(covered, c.orientation == 0 ? c.rect.GetHeight() : c.rect.GetWidth()) << c.count;
    }
}

TEST_F(Area2Arrange, GridFillsRowsOfEight) {
    const std::vector<CArea2*> areas = Areas(66);
    const std::vector<CArea2*> ten(areas.begin(), areas.begin() + 10);
    m_root->ArrangeControlsGrid(ten, Cell(0, 0, 800, 80), 0);
    for (unsigned k = 0; k < 8; ++k) {
        EXPECT_EQ(areas[k]->GetRect(), Cell(100 * static_cast<int>(k), 0, 100, 10)) << k;
    }
    // A row is an eighth of the grid's height even when only two rows are used, 80 / 8 = 10, while
    // the two areas of a short row share the whole width.
    EXPECT_EQ(areas[8]->GetRect(), Cell(0, 10, 400, 10));
    EXPECT_EQ(areas[9]->GetRect(), Cell(400, 10, 400, 10));

    m_root->ArrangeControlsGrid(areas, Cell(0, 0, 800, 80), 0);
    EXPECT_EQ(areas[63]->GetRect(), Cell(700, 70, 100, 10));
    // Eight rows of eight hold 64 areas; the last two get no cell.
    EXPECT_EQ(areas[64]->GetRect(), Cell(1, 1, 2, 2));
    EXPECT_EQ(areas[65]->GetRect(), Cell(1, 1, 2, 2));

    // Refused like the rectangle form.
    m_root->ArrangeControlsGrid(areas, Cell(0, 0, 2048, 80), 0);
    // An accepted call would have made this cell 2048 / 8 = 256 wide.
    EXPECT_EQ(areas[63]->GetRect(), Cell(700, 70, 100, 10));
}

TEST_F(Area2Arrange, DialogSizeDoublesOnRetina) {
    // The flag is static and outlives the fixture, so it is saved here and put back at the end.
    // The first expectation needs it off on entry.
    const bool retina = CApp::i_retina;
    EXPECT_EQ(m_root->CalculateSize(300, 200), CRect(300, 200));
    CApp::i_retina = true;
    EXPECT_EQ(m_root->CalculateSize(300, 200), CRect(600, 400));
    CApp::i_retina = false;
    // On Android a dialog larger than the area is scaled down into it.
    CApp::i_operating_system = osAndroid;
    // The width is twice the root's 800, so both sides are halved. A width of 0 comes back
    // unchanged.
    EXPECT_EQ(m_root->CalculateSize(1600, 600), CRect(800, 300));
    EXPECT_EQ(m_root->CalculateSize(0, 600), CRect(0, 600));
    CApp::i_retina = retina;
}

} // namespace area2_arrange_test
