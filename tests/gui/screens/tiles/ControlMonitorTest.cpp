/*
 * Checks a monitor cell that draws a channel number above its value, from the colours and text it
 * derives to the steps it reports for the mouse wheel. Cells come from the fixture's Cell helper,
 * whose change callback appends to m_steps. Painted output is compared with an image that Expected
 * builds from the cell's own getters, so the getters are checked against the table first. The last
 * test relies on a render count that is shared by all cells.
 */
#include "gui/screens/ScreenTestSupport.h"

#include "base/Contrast.h"
#include "gui/screens/tiles/ControlMonitor.h"

#include <string>
#include <vector>

namespace {

class ControlMonitorTest : public CScreenTest {
protected:
    CControlMonitor* Cell(int width = 100, int height = 40) {
        auto* cell = Place(new CControlMonitor(m_top.get()), 10, 10, width, height);
        // The lambda captures nothing and gets the fixture back through the void pointer, so the
        // owner passed in must be a ControlMonitorTest; the cast does not check it.
        cell->SetOnChange(this, [](void* self, unsigned channel, int delta) {
            static_cast<ControlMonitorTest*>(self)->m_steps.push_back({channel, delta});
        });
        return cell;
    }
    // Leaves the universe at its default, which the equal-item test expects to be -1. The channel
    // counts from zero: 0 is shown as "001".
    static CMonitorItem Item(uint8_t value, uint8_t highlight, uint32_t channel) {
        CMonitorItem item;
        item.value = value;
        item.highlight = highlight;
        item.channel = channel;
        return item;
    }
    // The text as a cell at that place would draw it on its brush.
    COrvelImage Expected(CControlMonitor* cell, const std::string& channel, const std::string& value) {
        const auto w = static_cast<int>(cell->GetWidth());
        const auto h = static_cast<int>(cell->GetHeight());
        COrvelImage image(static_cast<unsigned>(w), static_cast<unsigned>(h), cell->GetColourBrush());
        // The texts are centred at a quarter and three quarters of the height: in a 100 x 40 cell
        // at (50, 10) and (50, 30).
        cell->RenderTextToImage(image, channel, cell->GetChannelColour(), cell->GetFontSize(),
                                CPoint(w / 2, static_cast<int>(h * 0.25f)), 2, 2);
        cell->RenderTextToImage(image, value, cell->GetValueColour(), cell->GetFontSize(),
                                CPoint(w / 2, static_cast<int>(h * 0.75f)), 2, 2);
        return image;
    }

    struct SStep {
        unsigned channel;
        int delta;
    };
    std::vector<SStep> m_steps;
};

struct SColourCase {
    CMonitorItem item;
    std::string channel;
    std::string value;
    CColour8 channel_colour;
    CColour8 value_colour;
};

TEST_F(ControlMonitorTest, NumbersAndColoursFollowTheItem) {
    // The idle grey and green, (48, 48, 48) and (0, 72, 0), are shown lifted
    // the least that reads on the monitor's grey.
    const CColour8 grey = CControlMonitor::ChannelIdle();
    const CColour8 dark = CControlMonitor::ValueIdle();
    for (const CColour8& idle : {grey, dark}) {
        const double ratio = CContrast::Ratio(idle, CControlMonitor::c_colour_background);
        // The lower bound proves the colour readable, the upper one that it was lifted no further
        // than needed.
        EXPECT_GE(ratio, CContrast::c_least_text_ratio);
        EXPECT_LT(ratio, CContrast::c_least_text_ratio + 0.15);
    }
    EXPECT_GT(dark.GetGreen(), 72);
    const CColour8 green(0, 255, 0, 255);
    // A highlight of 100 mixes the channel colour by 100 / 255, about 0.39, but the value colour
    // by one half. The rows with a value above zero expect full green, even with no highlight.
    const SColourCase cases[] = {
        {Item(0, 0, 0), "001", "000", grey, dark},
        {Item(0, 255, 0), "001", "000", CColour8(127, 127, 127, 255), green},
        {Item(0, 100, 41), "042", "000", grey.Interpolate(CColour8(127, 127, 127, 255), 100 / 255.0f),
         dark.Interpolate(green, 0.5f)},
        {Item(1, 0, 511), "512", "001", grey, green},
        {Item(255, 30, 9), "010", "255", grey.Interpolate(CColour8(127, 127, 127, 255), 30 / 255.0f), green},
    };
    CControlMonitor* cell = Cell();
    // The pen keeps the unlifted green; only the text colours are lifted.
    EXPECT_EQ(cell->GetColourPen(), CColour8(0, 72, 0, 255));
    for (const SColourCase& c : cases) {
        cell->SetValue(c.item);
        EXPECT_EQ(cell->GetChannelColour(), c.channel_colour) << c.channel;
        EXPECT_EQ(cell->GetValueColour(), c.value_colour) << c.channel;
        // The crop below reads the screen, so the new item has to be painted first.
        Repaint();
        EXPECT_TRUE(m_screen.Crop(cell->GetRectAbsolute()) == Expected(cell, c.channel, c.value)) << c.channel;
    }
}

TEST_F(ControlMonitorTest, AnEqualItemRepaintsNothing) {
    CControlMonitor* cell = Cell();
    cell->SetValue(Item(10, 20, 30));
    Repaint();
    ASSERT_FALSE(cell->IsInvalid());
    CMonitorItem same = Item(10, 20, 30);
    same.universe = 4;
    cell->SetValue(same);
    EXPECT_FALSE(cell->IsInvalid());
    // An item that differs only in its universe counts as equal and is not stored either, so the
    // old universe remains.
    EXPECT_EQ(cell->GetValue().universe, -1);
    for (const CMonitorItem& other : {Item(11, 20, 30), Item(10, 21, 30), Item(10, 20, 31)}) {
        // Clears the invalid state left by the previous item, so each check answers for its own
        // SetValue.
        Repaint();
        cell->SetValue(other);
        EXPECT_TRUE(cell->IsInvalid());
    }
}

struct SWheelCase {
    bool enabled;
    bool ctrl;
    bool handled;
};

TEST_F(ControlMonitorTest, CtrlWheelOnAnEnabledCellStepsItsChannel) {
    const SWheelCase cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const SWheelCase& c : cases) {
        CControlMonitor* cell = Cell();
        cell->SetValue(Item(0, 0, 17));
        cell->SetEnabled(c.enabled);
        SetCtrl(c.ctrl);
        m_steps.clear();
        // The handler must leave this false when it does not take the wheel, so it is reset for
        // each case.
        bool handled = false;
        cell->OnMouseWheel(CPoint(5, 5), -2, handled);
        EXPECT_EQ(handled, c.handled) << c.enabled << c.ctrl;
        // Asserted, because the element is read just below.
        ASSERT_EQ(m_steps.size(), c.handled ? 1u : 0u);
        if (c.handled) {
            // The channel is reported as the item holds it, counted from zero, and the delta keeps
            // its sign.
            EXPECT_EQ(m_steps[0].channel, 17u);
            EXPECT_EQ(m_steps[0].delta, -2);
        }
        m_top->RemoveArea(cell);
    }
    SetCtrl(false);
}

TEST_F(ControlMonitorTest, NarrowCellsTakeTheSmallerFont) {
    // Widths 25 and 26 lie on either side of the font step.
    for (const auto& [width, size] : {std::pair{25, 9u}, std::pair{26, 10u}, std::pair{100, 10u}}) {
        CControlMonitor* cell = Cell(width, 40);
        EXPECT_EQ(cell->GetFontSize(), size) << width;
        m_top->RemoveArea(cell);
    }
}

TEST_F(ControlMonitorTest, RepaintsRenderNoNumberTwice) {
    std::vector<CControlMonitor*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(Place(new CControlMonitor(m_top.get()), 10 + 110 * i, 300, 100, 40));
        // Four different values and channels, none of them used by the other tests here.
        cells.back()->SetValue(Item(static_cast<uint8_t>(200 + i), 0, 700u + static_cast<unsigned>(i)));
    }
    Repaint();
    // The count is static and includes earlier rendering, so only its change matters.
    const unsigned rendered = CControlMonitor::GetRenderedCount();
    for (CControlMonitor* cell : cells) {
        // Only the highlight changes, and with it the channel's colour: a number already rendered
        // must be reusable in another colour.
        cell->SetValue(Item(cell->GetValue().value, 255, cell->GetValue().channel));
    }
    Repaint();
    m_top->InvalidateRecursive();
    Repaint();
    EXPECT_EQ(CControlMonitor::GetRenderedCount(), rendered);
    // Another cell showing numbers already drawn renders nothing either.
    Place(new CControlMonitor(m_top.get()), 10, 400, 100, 40)->SetValue(Item(201, 0, 700));
    Repaint();
    // Value 201 and channel 700 were first shown by different cells, so numbers are reused singly
    // and not as a pair.
    EXPECT_EQ(CControlMonitor::GetRenderedCount(), rendered);
}

} // namespace
