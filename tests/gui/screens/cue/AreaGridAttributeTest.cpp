// The attribute value grid on its own: column count and widths, the cell
// pictures for values and palette numbers, and the caption's double click.

#include "gui/screens/ScreenTestSupport.h"

#include "app/Arg.h"
#include "gui/screens/cue/AreaGridAttribute.h"
#include "proxy/personality/PrxPersonality.h"

#include <string>

namespace area_grid_attribute_test {

// Draws single cells straight into an image and inspects their pixels, and checks counts, widths
// and selection on a grid placed in the test window. The grid asks the static callback for its
// data; the callback hands out four fields of the fixture, so a test sets those fields first and
// then draws the cell anew. The colours differ from one another and from the image's prefill,
// which lets a plain pixel comparison tell background and palette number apart.
constexpr CColour8 c_brush = CColour8(10, 20, 30, 255);
constexpr CColour8 c_pen = CColour8(200, 200, 200, 255);
constexpr CColour8 c_green = CColour8(0, 255, 0, 255);

class AreaGridAttributeTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        m_grid = Place(new CAreaGridAttribute(m_top.get(), nullptr, true), 0, 0, 800, 400);
        m_grid->SetColourBrush(c_brush);
        m_grid->SetColourPen(c_pen);
        m_grid->SetOnGetArgument(this, &AreaGridAttributeTest::Argument);
        m_grid->SetRows(3);
        m_grid->SetColumns(4);
    }
    void TearDown() override {
        // The flag is static and outlives the test, so it is put back here even when a test has
        // ended early.
        CApp::i_retina = false;
        CScreenTest::TearDown();
    }
    // The grid hands back the pointer given to SetOnGetArgument as self. Column and row are
    // ignored: whichever cell is asked for gets the same data.
    static void Argument(void* self, CArea2* grid, unsigned column, unsigned row, TAttribute& attribute, CArg& value,
                         bool& selected, CPrxPersonality& personality, int& palette) {
        (void)grid;
        (void)column;
        (void)row;
        (void)personality;
        const auto* test = static_cast<const AreaGridAttributeTest*>(self);
        attribute = test->m_attribute;
        value = test->m_value;
        selected = test->m_selected;
        palette = test->m_palette;
    }
    // The cell picture of column 1, row 0, at that size.
    COrvelImage Cell(unsigned width, unsigned height = 30) {
        // The prefill is not the brush, so a pixel that equals c_brush was really painted by
        // CreateIconCell.
        COrvelImage image(width, height, CColour8(1, 2, 3, 255));
        m_grid->CreateIconCell(1, 0, image);
        return image;
    }
    static unsigned Count(const COrvelImage& image, const CColour8& colour) {
        unsigned count = 0;
        for (unsigned y = 0; y < image.GetHeight(); ++y) {
            for (unsigned x = 0; x < image.GetWidth(); ++x) {
                count += image.GetPixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }

    CAreaGridAttribute* m_grid = nullptr;
    TAttribute m_attribute = atDimmer;
    CArg m_value = CArg(0.5f);
    bool m_selected = false;
    int m_palette = -1;
};

TEST_F(AreaGridAttributeTest, ColumnCountIsClampedAndOnlyANewCountRepaints) {
    const struct {
        // 0 is raised to 1 and 40 is cut to 32. The last case has to leave 5 columns, because the
        // check for an unchanged count below asks for 5 again.
        unsigned asked;
        unsigned columns;
    } cases[] = {{0, 1}, {40, 32}, {5, 5}};
    for (const auto& c : cases) {
        m_grid->SetColumns(c.asked);
        EXPECT_EQ(m_grid->GetColumns(), c.columns) << c.asked;
    }
    Repaint();
    ASSERT_FALSE(m_grid->IsInvalid());
    m_grid->SetColumns(5);
    EXPECT_FALSE(m_grid->IsInvalid());
    m_grid->SetColumns(6);
    EXPECT_TRUE(m_grid->IsInvalid());
}

TEST_F(AreaGridAttributeTest, WidthsFollowTheIconSizeAboveFiveHundred) {
    const struct {
        bool retina;
        unsigned width;
        unsigned columns;
        // What remains of the width after one icon size, the attribute columns and 4 more: 800 -
        // 35 - 3 * 34 - 4 = 659, or 519 on retina. With 32 columns at 501 the 31 attribute columns
        // alone need 1054, and the unsigned result must stop at 0 instead of wrapping around.
        unsigned label;     // column 0
        unsigned attribute; // every other column
    } cases[] = {
        {false, 800, 4, 800 - 35 - 102 - 4, 34},
        {true, 800, 4, 800 - 70 - 3 * 69 - 4, 69},
        {false, 501, 32, 0, 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.retina ? " retina" : ""));
        CApp::i_retina = c.retina;
        EXPECT_EQ(CAreaGridAttribute::IconSize(), c.retina ? 70u : 35u);
        m_grid->SetWidth(c.width);
        m_grid->SetColumns(c.columns);
        m_grid->SetWidths();
        EXPECT_EQ(m_grid->GetCustomWidth(0), c.label);
        EXPECT_EQ(m_grid->GetCustomWidth(c.columns - 1), c.attribute);
    }
    // At 500 or less the widths stay as they were.
    CApp::i_retina = false;
    // 77 is no width that SetWidths would give this column (34), so finding it again shows that
    // nothing was recalculated. 500 is the last width still left alone; 501 above was already laid
    // out.
    m_grid->SetCustomWidth(1, 77);
    m_grid->SetWidth(500);
    m_grid->SetWidths();
    EXPECT_EQ(m_grid->GetCustomWidth(1), 77u);
}

TEST_F(AreaGridAttributeTest, CellPictures) {
    // A palette number above 0 is drawn in green; 0 and -1 show the value.
    const struct {
        int palette;
        bool green;
    } palettes[] = {{1, true}, {0, false}, {-1, false}};
    for (const auto& p : palettes) {
        m_palette = p.palette;
        EXPECT_EQ(Count(Cell(34), c_green) > 0, p.green) << p.palette;
    }
    m_palette = -1;

    // A Dimmer is 20 wide in the middle: a column left of it keeps the brush;
    // a Gobo 1 fills the cell inside the margin.
    const unsigned middle = 15;
    COrvelImage dimmer = Cell(34);
    // 20 centred in 34 covers x 7 to 26, so x 4 is outside the Dimmer picture and x 17 is inside
    // it.
    EXPECT_EQ(dimmer.GetPixel(4u, middle), c_brush);
    EXPECT_NE(dimmer.GetPixel(17u, middle), c_brush);
    m_attribute = atGobo1;
    m_value = CArg(std::string("STD_OPEN"));
    EXPECT_NE(Cell(34).GetPixel(4u, middle), c_brush);
    EXPECT_EQ(Cell(34).GetPixel(1u, middle), c_brush);

    // Selected: filled with the dimmed pen.
    m_selected = true;
    EXPECT_EQ(Cell(34).GetPixel(0u, 0u), m_grid->GetColourSelected());
    m_selected = false;

    // Cells narrower than the margins draw no inner picture; width 0 nothing.
    for (unsigned width : {0u, 1u, 3u, 4u}) {
        // Width 0 has no pixel to check; that pass shows that drawing into an empty image returns.
        COrvelImage tiny = Cell(width, 3);
        if (width > 0) {
            EXPECT_EQ(Count(tiny, CColour8(0, 0, 0, 255)), 0u) << width;
        }
    }
}

TEST_F(AreaGridAttributeTest, DoubleClickOnTheCaptionSelectsTheColumn) {
    m_grid->SetWidth(800);
    m_grid->SetColumns(4);
    m_grid->SetWidths();
    Repaint();
    const CRect cell = m_grid->GetCellRect(2, 0);
    const CRect area = m_grid->GetRectAbsolute();
    // The cell supplies the horizontal position, relative to the area inside the frame, hence the
    // added gutter. The vertical one is the middle of the caption, above row 0. The top area takes
    // absolute coordinates.
    const CPoint caption(area.GetLeft() + CAreaGrid::c_frame_gutter + cell.GetLeft() + cell.GetWidth() / 2,
                         area.GetTop() + static_cast<int>(m_grid->GetCaptionHeight()) / 2);
    bool handled = false;
    m_top->MouseDblClick(0, caption, mbLeft, handled);
    const CRect& rect = m_grid->GetSelectionRect();
    // Column 2 alone, over the three rows that SetUp asked for.
    EXPECT_EQ(rect.GetLeft(), 2);
    EXPECT_EQ(rect.GetTop(), 0);
    EXPECT_EQ(rect.GetWidth(), 1u);
    EXPECT_EQ(rect.GetHeight(), 3u);
}

} // namespace area_grid_attribute_test
